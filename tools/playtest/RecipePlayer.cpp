#include "RecipePlayer.h"

#include <algorithm>

#include "careful/CarefulChoices.h"
#include "frame/Month.h"

namespace playtest {

using namespace zk;
using namespace zk::careful;

namespace {

constexpr int kCalmLimit = 38;           // Workers' or Peasants' opposition that calls for the campaign
constexpr int kGuerrillasAttack = 12;    // they rise at 15
constexpr int kPrisonersRelease = 10;    // they riot at 12
constexpr int kChiefsAngry = 45;         // Army or Police opposition that calls for more funds
constexpr int kAmericansAngry = 60;      // their favour below 40%
constexpr int kGuards = 10;              // personal army strength
constexpr int kTaxStepsPerMonth = 3;
constexpr std::int32_t kLowTreasury = 15000000;

// The taxed class with the least opposition whose rate can still rise; 0 for none.
int LeastAngryClass(const GameState& s) {
  int best = 0;
  for (int k = 1; k <= 5; ++k)
    if (s.TaxRate[k] < 9 && (!best || s.PartyOpposition[k] < s.PartyOpposition[best])) best = k;
  return best;
}

// The taxed class with the most opposition whose rate can still fall; 0 for none.
int AngriestClass(const GameState& s) {
  int best = 0;
  for (int k = 1; k <= 5; ++k)
    if (s.TaxRate[k] > 1 && (!best || s.PartyOpposition[k] > s.PartyOpposition[best])) best = k;
  return best;
}

// The balance after one step down of class k's tax.
std::int64_t BalanceLowered(const GameState& s, int k) {
  GameState c = s;
  Forecast::Tax(c, k, -1);
  return BalanceOf(c);
}

// The treasury covers this many months of the balance's deficit.
bool CoversMonths(const GameState& s, std::int64_t balance, int months) { return Covers(s, balance * months); }

}  // namespace

bool RecipePlayer::Take(Session& s, int move) {
  if (std::find(skip.begin(), skip.end(), move) != skip.end() || !TakeMove(s, move)) return false;
  took.push_back(move);
  return true;
}

bool RecipePlayer::Decide(Session& s, int refusals) {
  const GameState& st = s.S();
  took.clear();
  if (refusals > 0) {
    // Refused: an island, the aid, the least angry class's tax, then cuts.
    if (Pays(st)) return true;
    if (st.IslandsSold < 3 && Take(s, 15) && Pays(st)) return true;
    if (st.AmericanOpposition < 40 && st.AidWait == 0 && Take(s, 24) && Pays(st)) return true;
    while (!Pays(st)) {
      const int k = LeastAngryClass(st);
      if (!k || !Take(s, TaxMove(k, true))) break;
    }
    // Still short: the budget lines are cut as the careful player cuts them.
    for (int a : kMoneyActions)
      if (!Pays(st)) Take(s, a);
    return Pays(st);
  }
  if (SackArmyChief(st)) Take(s, 14);
  if (SackPoliceChief(st)) Take(s, 13);
  if (st.PartyStrength[Guerrillas] >= kGuerrillasAttack) Take(s, 18);
  if (st.PartyPopulation[Prisoners] > 0 && st.PartyStrength[Prisoners] >= kPrisonersRelease) Take(s, 20);
  if (st.PartyOpposition[Army] >= kChiefsAngry) Take(s, 8);
  if (st.PartyOpposition[Police] >= kChiefsAngry) Take(s, 10);
  if (st.AmericanOpposition > kAmericansAngry) Take(s, 22);
  if (st.PersonalArmy < kGuards) Take(s, 16);
  if (st.PartyOpposition[Workers] >= kCalmLimit || st.PartyOpposition[Peasants] >= kCalmLimit) {
    // Only a campaign the treasury pays and that leaves the month paid.
    GameState after = st;
    if (Judge(s).Action(after, 17) && after.Treasury >= 0 && Pays(after)) Take(s, 17);
  }
  // The budget balanced on the classes: the least angry pays a deficit, the
  // angriest gets a surplus back.
  for (int i = 0; i < kTaxStepsPerMonth && s.Balance() < 0; ++i) {
    const int k = LeastAngryClass(st);
    if (!k || !Take(s, TaxMove(k, true))) break;
  }
  if (const int k = AngriestClass(st); k && s.Balance() > 0 && BalanceLowered(st, k) >= 0) Take(s, TaxMove(k, false));
  if (st.IslandsSold < 3 && (!CoversMonths(st, s.Balance(), 3) || st.Treasury < kLowTreasury)) Take(s, 15);
  if (st.AmericanOpposition < 40 && st.AidWait == 0) Take(s, 24);
  return true;
}

}  // namespace playtest
