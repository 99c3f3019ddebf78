/*
 * Turns the choices of zk::careful into inputs on a Session. Decide spends a month's moves by
 * forecast and, when the month was refused, raises money until the state pays; Answer picks a
 * button by the dialog's name. Both share one Forecast, which Judge builds on first use.
 */
#include "CarefulPlayer.h"

#include "careful/CarefulChoices.h"
#include "platform/Forms.h"

namespace playtest {

using namespace zk::careful;

// The forecast is bound to one game and is rebuilt when the session's game is another object.
Forecast& CarefulPlayer::Judge(Session& s) {
  if (!judge_ || of_ != &s.t) {
    judge_ = std::make_unique<Forecast>(s.t);
    of_ = &s.t;
  }
  return *judge_;
}

bool TakeMove(Session& s, int move) {
  if (IsTaxMove(move)) return s.Tax(TaxParty(move), TaxRaise(move) ? 1 : -1);
  return s.Act(move);
}

bool CarefulPlayer::Decide(Session& s, int refusals) {
  // Sacking and banking belong to a month's first try; a retry after a refusal leaves them out.
  if (refusals == 0) {
    if (SackArmyChief(s.S())) s.Act(14);
    if (SackPoliceChief(s.S())) s.Act(13);
  }
  for (int i = 0; i < kMovesPerMonth; ++i) {
    double gain = 0;
    // Chosen afresh after each move, since the last one changed the state. A refused move ends the
    // loop.
    const int move = BestMove(Judge(s), s.S(), gain);
    if (move == 0 || gain < kWorthIt) break;
    if (!TakeMove(s, move)) break;
  }
  if (refusals == 0) {
    if (const std::int32_t spare = ToBank(s.S())) s.Transfer(spare);
    return true;
  }
  // Refused: anything that brings money, worst first.
  if (Pays(s.S())) return true;
  for (int a : kMoneyActions)
    if (s.Act(a) && Pays(s.S())) return true;
  // Each tax is raised step by step until the state pays or the game refuses, then the next is
  // tried.
  for (int k : kMoneyTaxes)
    while (!Pays(s.S()) && s.Tax(k, 1)) {
    }
  // False makes PlayOn end the reign as locked.
  return Pays(s.S());
}

void ChooseChief(Session& s, platform::Form& list) {
  const int best = ChiefToChoose(list.name == "frmArmyC" ? s.S().ArmyChiefs : s.S().PoliceChiefs);
  if (best) s.t.game.forms.Click(list("Label1", best));
  // Still open when no chief suited or the click did not close it, so the common fallback answers.
  if (list.Visible()) FirstButton(s, list);
}

void FleeOrFight(Session& s, platform::Form& dialog) {
  s.t.game.forms.Click(dialog(Fight(s.S()) ? "Command2" : "Command1"));
}

void ChooseAlly(Session& s, platform::Form& list) {
  // Only buttons that exist and are visible are offered as allies; 0 means none was found.
  const int button = StrongestAlly(s.S(), [&](int i) {
    platform::Control* c = list.Find("Command1", i);
    return c && c->Visible;
  });
  if (button) s.t.game.forms.Click(list("Command1", button));
  else FirstButton(s, list);
}

void CarefulPlayer::Answer(Session& s, platform::Form& dialog) {
  auto& forms = s.t.game.forms;
  const std::string& n = dialog.name;
  Forecast& f = Judge(s);
  if (n == "frmPolc" || n == "frmArmyC") return ChooseChief(s, dialog);
  if (n == "frmRev" || n == "frmPrRev" || n == "frmGRev") return FleeOrFight(s, dialog);
  if (n == "frmChoose") return ChooseAlly(s, dialog);
  if (n == "frmMes2") { forms.Click(dialog("Command2")); return; }
  if (n == "frmAFailed") { forms.Click(dialog("Command2")); return; }
  if (n == "frmShow2") { forms.Click(dialog(GrantRequest(f, s.S()) ? "Command1" : "Command3")); return; }
  if (n == "frmRandom2") { forms.Click(dialog(AcceptOffer(f, s.S()) ? "Command1" : "Command2")); return; }
  FirstButton(s, dialog);
}

}  // namespace playtest
