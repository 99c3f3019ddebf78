/*
 * Weighs the options open to a president by trying each on a copy of the state and comparing what
 * Forecast::Value says of the results. Moves, requests and offers are judged this way, while
 * sackings, banking, appointments and the choice to fight or flee follow direct rules on the
 * state's figures. The caller's state is never changed: each routine only returns a choice, which
 * the caller must carry out.
 */
#include "CarefulChoices.h"

#include <algorithm>

#include "decisions/Requests.h"
#include "frame/Month.h"
#include "platform/Numbers.h"
#include "threats/FleeOrFight.h"
#include "threats/Threats.h"
#include "threats/Wars.h"

namespace zk::careful {

namespace {

// The player's own figures: the money kept in the treasury beyond a year of
// deficit, and the least sum worth a trip to the bank.
constexpr std::int64_t kReserve = 40'000'000;
constexpr int kYear = 12;
// This comes to 5,000,000.
constexpr std::int64_t kLeastTransfer = kReserve / 8;

// A chief is sacked a little before his men are strong enough for a coup.
constexpr int kSackMargin = 2;

// Row 0 is the serving chief, so only rows 1 to 10 are searched for an unused candidate below the
// coup ambition.
bool CalmCandidate(const ChiefTable& t) {
  for (int r = 1; r <= 10; ++r)
    if (!UsedRow(t[r]) && t[r][Ambition].Number() < kCoupAmbition) return true;
  return false;
}

// All four conditions must hold: men within two points of coup strength, an ambitious chief, a
// calm successor, and opposition among the men still under 45.
bool WorthTheSack(const GameState& s, Party men, int coupStrength, const ChiefTable& chiefs) {
  return s.PartyStrength[men] >= coupStrength - kSackMargin && chiefs[0][Ambition].Number() >= kCoupAmbition &&
         CalmCandidate(chiefs) && s.PartyOpposition[men] < 45;
}

// A declared war: its month pays the doubled state expenses once, then it
// ends, won or lost by the odds of its dice.
double ValueOfWar(const Forecast& f, const GameState& atWar) {
  // Every pair of rolls is counted once, so the odds are exact rather than sampled.
  const WarDice dice = DiceOfWar(atWar);
  int wins = 0;
  for (int a = 1; a <= dice.army; ++a)
    for (int e = 1; e <= dice.enemy; ++e) wins += WarWon(atWar, a, e);
  const double odds = static_cast<double>(wins) / (dice.army * dice.enemy);
  double value = 0;
  for (bool won : {true, false}) {
    GameState after = atWar;
    EndWar(after, won);
    // Takes the war month's extra cost from the treasury: with a balance of 3 million after the
    // war and -5 million during it, 8 million is deducted.
    after.Treasury = platform::Sat<i32>(after.Treasury - (BalanceOf(after) - BalanceOf(atWar)));
    value += (won ? odds : 1 - odds) * f.Value(after);
  }
  return value;
}

}  // namespace

// Only a strictly positive gain replaces the best so far, so ties keep the earlier move, and 0
// with a gain of 0 means that nothing helps.
int BestMove(const Forecast& f, const GameState& now, double& gain) {
  const double base = f.Value(now);
  int best = 0;
  gain = 0;
  auto consider = [&](int move, GameState& after) {
    const double g = f.Value(after) - base;
    if (g > gain) { gain = g; best = move; }
  };
  GameState c;  // one copy, assigned afresh for each move
  for (int a = 1; a <= 25; ++a) {
    if (a == 13 || a == 14 || a == 23) continue;
    // The copy must be renewed even after a refusal, because Forecast::Action can return false
    // with the state already changed.
    c = now;
    if (f.Action(c, a)) consider(a, c);
  }
  for (int k = 1; k <= 5; ++k)
    for (int up = 0; up <= 1; ++up) {
      c = now;
      if (Forecast::Tax(c, k, up ? 1 : -1)) consider(TaxMove(k, up), c);
    }
  return best;
}

bool SackArmyChief(const GameState& s) { return WorthTheSack(s, Army, kArmyCoupStrength, s.ArmyChiefs); }

bool SackPoliceChief(const GameState& s) { return WorthTheSack(s, Police, kPoliceCoupStrength, s.PoliceChiefs); }

// With a balance of -2 million the reserve is 40 + 12 * 2 = 64 million. A treasury of 70 million
// then sends 6 million, while 68 million sends nothing, as 4 million is below the least transfer.
std::int32_t ToBank(const GameState& s) {
  const std::int64_t balance = BalanceOf(s);
  const std::int64_t keep = kReserve + (balance >= 0 ? 0 : -balance * kYear);
  const std::int64_t spare = s.Treasury - keep;
  return spare > kLeastTransfer ? static_cast<std::int32_t>(spare) : 0;
}

bool Pays(const GameState& s) { return Covers(s, BalanceOf(s)); }

// Ambition costs four points of ability for each step from kCoupAmbition upwards: ability 80 with
// ambition four above that limit scores 80 - 4 * 5 = 60.
int ChiefToChoose(const ChiefTable& t) {
  int best = 0;
  double bestScore = -1e9;
  for (int r = 1; r <= 10; ++r) {
    if (UsedRow(t[r])) continue;
    const double score = t[r][Ability].Number() - 4.0 * std::max(0, t[r][Ambition].Number() - kCoupAmbition + 1);
    if (score > bestScore) { bestScore = score; best = r; }
  }
  return best;
}

// The ally is the strongest party outside the revolution, with the personal army added. Flight
// odds are the share of die faces that escape, and a tie goes to fighting.
bool Fight(const GameState& s) {
  int ally = 0;
  for (int p = 1; p <= 7; ++p)
    if (!s.InRevolution[p]) ally = std::max<int>(ally, s.PartyStrength[p]);
  const double fight = BattleOdds(ally + s.PersonalArmy, s.RevStrength);
  const int sides = FlightDie(s);
  int out = 0;
  for (int d = 1; d <= sides; ++d) out += Escapes(s, d);
  return fight >= static_cast<double>(out) / sides;
}

// Starting from -1 lets an ally of strength 0 be chosen; equal strengths keep the lower button.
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
  RefusePartyRequest(no);
  return f.Value(yes) >= f.Value(no);
}

bool AcceptOffer(const Forecast& f, const GameState& s) {
  GameState yes = s, no = s;
  Forecast::Offer(yes, true);
  Forecast::Offer(no, false);
  // An accepted offer may leave a war declared, whose outcome is still open, so it is valued over
  // both results.
  const double accepted = yes.WarState != 0 ? ValueOfWar(f, yes) : f.Value(yes);
  return accepted >= f.Value(no);
}

}  // namespace zk::careful
