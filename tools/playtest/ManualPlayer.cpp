#include "ManualPlayer.h"

#include <algorithm>

#include "CarefulPlayer.h"
#include "platform/Forms.h"

namespace playtest {

using namespace zk;

void ManualPlayer::ReadPoliceReport(Session& s) {
  if (!s.t.Click("frmMain", "Label5", 2) || !s.t.IsVisible("frmPolice")) return;  // refused this month
  const GameState& st = s.S();
  for (int k = 1; k <= 9; ++k) {
    strength_[k] = st.PartyStrength[k];
    opposition_[k] = st.PartyOpposition[k];
  }
  favour_ = 100 - st.AmericanOpposition;
}

bool ManualPlayer::Decide(Session& s, int refusals) {
  const GameState& st = s.S();
  // Refused: an island, then the Americans, then the Army's and the Police's funds.
  if (refusals > 0) {
    for (int a : {15, 24, 7, 9})
      if (s.Act(a) && s.Balance() + st.Treasury >= 0) return true;
    return s.Balance() + st.Treasury >= 0;
  }
  ReadPoliceReport(s);
  if (st.MonthsInPower == 1) {
    s.Tax(Landowners, 1);
    s.Tax(Industrialists, 1);
    s.Tax(Businessmen, 1);
    s.Act(20);
  }
  // Bodyguards: two rounds in the first months.
  if (st.PersonalArmy < 10 && st.MonthsInPower <= 3) s.Act(16);
  // The groups, as the police report shows them.
  if (strength_[Guerrillas] >= 12) s.Act(18);
  if (strength_[Prisoners] >= 10) s.Act(20);
  if (opposition_[Army] >= 45) s.Act(8);
  else if (opposition_[Army] < 30) s.Act(7);
  if (opposition_[Police] >= 45) s.Act(10);
  else if (opposition_[Police] < 30) s.Act(9);
  if (favour_ < 40) s.Act(22);
  if (opposition_[Workers] >= 50 || opposition_[Peasants] >= 50) s.Act(17);
  // Money: at least three months of deficit at home.
  auto shortOf = [&](int months) { return s.Balance() < 0 && st.Treasury < -s.Balance() * months; };
  if (shortOf(3) && favour_ > 60) s.Act(24);
  if (shortOf(3)) s.Act(15);
  return true;
}

void ManualPlayer::Answer(Session& s, platform::Form& dialog) {
  auto& forms = s.t.game.forms;
  const GameState& st = s.S();
  const std::string& n = dialog.name;
  if (n == "frmRev" || n == "frmPrRev" || n == "frmGRev") {
    // The dialog shows the rebels' share; the list would show the allies'.
    int ally = 0;
    for (int p = 1; p <= 7; ++p)
      if (!st.InRevolution[p]) ally = std::max(ally, static_cast<int>(st.PartyStrength[p]));
    const bool fight = ally + st.PersonalArmy >= st.RevStrength;
    forms.Click(dialog(fight ? "Command2" : "Command1"));
    return;
  }
  if (n == "frmChoose") return ChooseAlly(s, dialog);
  if (n == "frmMes2") { forms.Click(dialog("Command2")); return; }
  if (n == "frmAFailed") { forms.Click(dialog("Command2")); return; }
  if (n == "frmShow2") {
    // Never grant what angers the Army or the Police.
    const auto& cell = [&](int i) { return dialog("lblPER", i).Caption; };
    const bool angers = std::atoi(cell(35).c_str()) > 0 || std::atoi(cell(36).c_str()) > 0;
    forms.Click(dialog(angers ? "Command3" : "Command1"));
    return;
  }
  if (n == "frmRandom2") {
    const int kind = st.OfferKind;
    bool yes = true;
    if (kind >= 1 && kind <= 5) yes = favour_ < 60;  // the Americans' wishes
    else yes = st.Treasury - st.CompensationAmount > -s.Balance() * 3;
    forms.Click(dialog(yes ? "Command1" : "Command2"));
    return;
  }
  FirstButton(s, dialog);
}

}  // namespace playtest
