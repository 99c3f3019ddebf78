#include "ManualPlayer.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "CarefulPlayer.h"
#include "platform/Forms.h"

namespace playtest {

using namespace zk;

namespace {

// A number as a screen writes it: "-15,630,952", "45%", "Guerrillas' strength is 12".
std::int64_t Shown(const std::string& text) {
  std::string digits;
  for (char c : text)
    if ((c >= '0' && c <= '9') || (c == '-' && digits.empty())) digits += c;
  return std::atoll(digits.c_str());
}

// The ambition at the end of a chief's line: "... 7/4".
int AmbitionOf(const std::string& line) { return std::atoi(line.substr(line.rfind('/') + 1).c_str()); }

// The row (1..10) of the ablest candidate whose ambition is 5 or less; else
// the least ambitious one.
int CandidateRow(Session& s, const std::string& list) {
  int best = 0, bestAbility = -1, calmest = 0, leastAmbition = 99;
  for (int r = 1; r <= 10; ++r) {
    if (s.t.Caption(list, "Label1", r).find("EMPTY") != std::string::npos) continue;
    const int ability = std::atoi(s.t.Caption(list, "Label1", r + 11).c_str());
    const int ambition = std::atoi(s.t.Caption(list, "Label1", r + 22).c_str());
    if (ambition <= 5 && ability > bestAbility) { best = r; bestAbility = ability; }
    if (ambition < leastAmbition) { calmest = r; leastAmbition = ambition; }
  }
  return best ? best : calmest;
}

}  // namespace

void ManualPlayer::ReadPoliceReport(Session& s) {
  if (!s.t.Click("frmMain", "Label5", 2) || !s.t.IsVisible("frmPolice")) return;  // refused this month
  for (int k = 1; k <= 9; ++k) {
    strength_[k] = static_cast<int>(Shown(s.t.Caption("frmPolice", "lblPER", 9 + k)));
    opposition_[k] = static_cast<int>(Shown(s.t.Caption("frmPolice", "lblPER", 29 + k)));
  }
  favour_ = static_cast<int>(Shown(s.t.Caption("frmPolice", "lblAF")));
  policeAmbition_ = AmbitionOf(s.t.Caption("frmPolice", "Label10"));
}

bool ManualPlayer::Decide(Session& s, int refusals) {
  const GameState& st = s.S();
  // Refused: an island, the Americans, the Army's funds, and Proceed again.
  if (refusals > 0) {
    for (int a : {15, 24, 7}) s.Act(a);
    return true;
  }
  if (st.MonthsInPower == 1) {
    s.Tax(Landowners, 1);
    s.Tax(Industrialists, 1);
    s.Tax(Businessmen, 1);
  }
  // The money first, before any action: three months of the balance's deficit.
  s.t.Click("frmMain", "Label5", 1);
  const std::int64_t balance = Shown(s.t.Caption("frmTaxes", "lblbalance"));
  const std::int64_t money = Shown(s.t.Caption("frmTaxes", "Label22"));
  if (balance < 0 && money < -balance * 3) s.Act(favour_ > 60 ? 24 : 15);
  if (st.MonthsInPower == 1) s.Act(20);
  if (st.PersonalArmy < 10) s.Act(16);
  // The army screen.
  s.t.Click("frmMain", "Label5", 3);
  const bool attack = Shown(s.t.Caption("frmArmy", "Label3")) >= 12;
  const bool sackArmyChief = AmbitionOf(s.t.Caption("frmArmy", "Label1")) >= 6;
  if (attack) s.Act(18);
  if (sackArmyChief) s.Act(14);
  // The groups, as the last police report showed them.
  ReadPoliceReport(s);
  if (policeAmbition_ >= 6) s.Act(13);
  if (strength_[Prisoners] >= 10) s.Act(20);
  if (opposition_[Army] >= 45) s.Act(8);
  else if (opposition_[Army] < 30) s.Act(7);
  if (strength_[Police] <= 22 || opposition_[Police] >= 45) s.Act(10);
  if (opposition_[Workers] >= 50 || opposition_[Peasants] >= 50) s.Act(17);
  if (favour_ < 40) s.Act(22);
  return true;
}

void ManualPlayer::Answer(Session& s, platform::Form& dialog) {
  auto& forms = s.t.game.forms;
  const GameState& st = s.S();
  const std::string n = dialog.name;  // a click may unload the dialog
  if (n == "frmArmyC" || n == "frmPolc") {
    const int row = CandidateRow(s, n);
    const int ambition = row ? std::atoi(s.t.Caption(n, "Label1", row + 22).c_str()) : 0;
    if (row) forms.Click(dialog("Label1", row));
    if (dialog.Visible()) FirstButton(s, dialog);
    else if (n == "frmPolc") policeAmbition_ = ambition;
    return;
  }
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
