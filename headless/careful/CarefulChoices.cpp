#include "CarefulChoices.h"

#include <algorithm>

namespace zk::careful {

namespace {

bool Empty(const ChiefRow& row) { return row[Name].IsText() && row[Name].Text() == "EMPTY"; }

bool CalmCandidate(const ChiefTable& t) {
  for (int r = 1; r <= 10; ++r)
    if (!Empty(t[r]) && t[r][Ambition].Number() < 6) return true;
  return false;
}

}  // namespace

int BestMove(const Forecast& f, const GameState& now, double& gain) {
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
      if (Forecast::Tax(c, k, up ? 1 : -1)) consider(TaxMove(k, up), c);
    }
  return best;
}

bool SackArmyChief(const GameState& s) {
  return s.PartyStrength[Army] >= 38 && s.ArmyChiefs[0][Ambition].Number() >= 6 && CalmCandidate(s.ArmyChiefs) &&
         s.PartyOpposition[Army] < 45;
}

bool SackPoliceChief(const GameState& s) {
  return s.PartyStrength[Police] >= 23 && s.PoliceChiefs[0][Ambition].Number() >= 6 && CalmCandidate(s.PoliceChiefs) &&
         s.PartyOpposition[Police] < 45;
}

std::int32_t ToBank(const GameState& s) {
  const std::int64_t balance = BalanceOf(s);
  const std::int64_t keep = 40000000 + (balance >= 0 ? 0 : -balance * 12);
  const std::int64_t spare = s.Treasury - keep;
  return spare > 5000000 ? static_cast<std::int32_t>(spare) : 0;
}

bool Pays(const GameState& s) { return BalanceOf(s) + s.Treasury >= 0; }

int ChiefToChoose(const ChiefTable& t) {
  int best = 0;
  double bestScore = -1e9;
  for (int r = 1; r <= 10; ++r) {
    if (Empty(t[r])) continue;
    const double score = t[r][Ability].Number() - 4.0 * std::max(0, t[r][Ambition].Number() - 5);
    if (score > bestScore) { bestScore = score; best = r; }
  }
  return best;
}

bool Fight(const GameState& s) {
  int ally = 0;
  for (int p = 1; p <= 7; ++p)
    if (!s.InRevolution[p]) ally = std::max<int>(ally, s.PartyStrength[p]);
  const double fight = BattleOdds(ally + s.PersonalArmy, s.RevStrength);
  double flee = 0.1;
  if (s.ActionDone[25]) {
    int ok = 0;
    for (int d = 1; d <= 30; ++d) ok += s.RevStrength / 10.0 <= d + s.PersonalArmy;
    flee = ok / 30.0;
  }
  return fight >= flee;
}

int StrongestAlly(const GameState& s, const std::function<bool(int)>& offered) {
  int button = 0, best = -1;
  for (int i = 1; i <= 6; ++i) {
    if (!offered(i)) continue;
    const int p = s.ButtonParty[i];
    if (p >= 1 && p <= 7 && s.PartyStrength[p] > best) { best = s.PartyStrength[p]; button = i; }
  }
  return button;
}

bool GrantRequest(const Forecast& f, const GameState& s) {
  GameState yes = s, no = s;
  f.Request(yes);
  no.PartyOpposition[no.RequestParty] += 10;
  return f.Value(yes) >= f.Value(no);
}

bool AcceptOffer(const Forecast& f, const GameState& s) {
  GameState yes = s, no = s;
  Forecast::Offer(yes, true);
  Forecast::Offer(no, false);
  return f.Value(yes) >= f.Value(no);
}

}  // namespace zk::careful
