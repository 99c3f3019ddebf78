#include "CarefulPlayer.h"

#include <algorithm>

#include "platform/Forms.h"

namespace playtest {

using namespace zk;

namespace {

constexpr int kMovesPerMonth = 10;
constexpr double kWorthIt = 2.0;

}  // namespace

Forecast& CarefulPlayer::Judge(Session& s) {
  if (!judge_ || of_ != &s.t) {
    judge_ = std::make_unique<Forecast>(s.t);
    of_ = &s.t;
  }
  return *judge_;
}

int CarefulPlayer::BestMove(Session& s, double& gain) {
  Forecast& f = Judge(s);
  const GameState& now = s.S();
  const double base = f.Value(now);
  int best = 0;
  gain = 0;
  auto consider = [&](int move, GameState& after) {
    const double g = f.Value(after) - base;
    if (g > gain) { gain = g; best = move; }
  };
  for (int a = 1; a <= 25; ++a) {
    if (a == 13 || a == 14 || a == 23) continue;
    GameState c = now;
    if (f.Action(c, a)) consider(a, c);
  }
  for (int k = 1; k <= 5; ++k)
    for (int up = 0; up <= 1; ++up) {
      GameState c = now;
      if (Forecast::Tax(c, k, up ? 1 : -1)) consider(100 + 10 * k + up, c);
    }
  return best;
}

bool CarefulPlayer::Take(Session& s, int move) {
  if (move >= 100) return s.Tax((move - 100) / 10, move % 10 ? 1 : -1);
  return s.Act(move);
}

void CarefulPlayer::SackAmbitiousChiefs(Session& s) {
  const GameState& st = s.S();
  auto calm = [](const ChiefTable& t) {
    for (int r = 1; r <= 10; ++r)
      if (!(t[r][zk::Name].IsText() && t[r][zk::Name].Text() == "EMPTY") && t[r][Ambition].Number() < 6) return true;
    return false;
  };
  if (st.PartyStrength[Army] >= 38 && st.ArmyChiefs[0][Ambition].Number() >= 6 && calm(st.ArmyChiefs) &&
      st.PartyOpposition[Army] < 45)
    s.Act(14);
  if (st.PartyStrength[Police] >= 23 && st.PoliceChiefs[0][Ambition].Number() >= 6 && calm(st.PoliceChiefs) &&
      st.PartyOpposition[Police] < 45)
    s.Act(13);
}

void CarefulPlayer::Bank(Session& s) {
  const std::int64_t balance = s.Balance();
  const std::int64_t keep = 40000000 + (balance >= 0 ? 0 : -balance * 12);
  const std::int64_t spare = s.S().Treasury - keep;
  if (spare > 5000000) s.Transfer(static_cast<std::int32_t>(spare));
}

bool CarefulPlayer::Decide(Session& s, int refusals) {
  if (refusals == 0) SackAmbitiousChiefs(s);
  for (int i = 0; i < kMovesPerMonth; ++i) {
    double gain = 0;
    const int move = BestMove(s, gain);
    if (move == 0 || gain < kWorthIt) break;
    if (!Take(s, move)) break;
  }
  if (refusals == 0) Bank(s);
  if (refusals == 0) return true;
  // Refused: anything that brings money, worst first.
  if (s.Balance() + s.S().Treasury >= 0) return true;
  for (int a : {15, 24, 1, 3, 5, 9, 11, 7})
    if (s.Act(a) && s.Balance() + s.S().Treasury >= 0) return true;
  for (int k : {5, 4, 3, 1, 2})
    while (s.Balance() + s.S().Treasury < 0 && s.Tax(k, 1)) {
    }
  return s.Balance() + s.S().Treasury >= 0;
}

void ChooseChief(Session& s, platform::Form& list) {
  const bool army = list.name == "frmArmyC";
  const ChiefTable& t = army ? s.S().ArmyChiefs : s.S().PoliceChiefs;
  int best = 0;
  double bestScore = -1e9;
  for (int r = 1; r <= 10; ++r) {
    if (t[r][zk::Name].IsText() && t[r][zk::Name].Text() == "EMPTY") continue;
    const double score = t[r][Ability].Number() - 4.0 * std::max(0, t[r][Ambition].Number() - 5);
    if (score > bestScore) { bestScore = score; best = r; }
  }
  if (best) s.t.game.forms.Click(list("Label1", best));
  if (list.Visible()) FirstButton(s, list);
}

void FleeOrFight(Session& s, platform::Form& dialog) {
  const GameState& st = s.S();
  int ally = 0;
  for (int p = 1; p <= 7; ++p)
    if (!st.InRevolution[p]) ally = std::max<int>(ally, st.PartyStrength[p]);
  const double fight = BattleOdds(ally + st.PersonalArmy, st.RevStrength);
  double flee = 0.1;
  if (st.ActionDone[25]) {
    int ok = 0;
    for (int d = 1; d <= 30; ++d) ok += st.RevStrength / 10.0 <= d + st.PersonalArmy;
    flee = ok / 30.0;
  }
  s.t.game.forms.Click(dialog(fight >= flee ? "Command2" : "Command1"));
}

void ChooseAlly(Session& s, platform::Form& list) {
  const GameState& st = s.S();
  int button = 0, best = -1;
  for (int i = 1; i <= 6; ++i) {
    platform::Control* c = list.Find("Command1", i);
    if (!c || !c->Visible) continue;
    const int p = st.ButtonParty[i];
    if (p >= 1 && p <= 7 && st.PartyStrength[p] > best) { best = st.PartyStrength[p]; button = i; }
  }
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
  if (n == "frmShow2") {
    GameState yes = s.S(), no = s.S();
    f.Request(yes);
    no.PartyOpposition[no.RequestParty] += 10;
    forms.Click(dialog(f.Value(yes) >= f.Value(no) ? "Command1" : "Command3"));
    return;
  }
  if (n == "frmRandom2") {
    GameState yes = s.S(), no = s.S();
    Forecast::Offer(yes, true);
    Forecast::Offer(no, false);
    forms.Click(dialog(f.Value(yes) >= f.Value(no) ? "Command1" : "Command2"));
    return;
  }
  FirstButton(s, dialog);
}

}  // namespace playtest
