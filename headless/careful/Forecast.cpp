/*
 * Plays actions, tax steps, requests and offers on a state given by reference, using the game's
 * own rule functions, and scores the result. The constructor reads the effect files once, and
 * Action and Request then look them up by number. Callers pass a copy they can discard, apply one
 * change and compare Value before and after.
 */
#include "Forecast.h"

#include <algorithm>
#include <string>

#include "careful/CarefulChoices.h"
#include "decisions/Actions.h"
#include "decisions/Budget.h"
#include "decisions/Requests.h"
#include "frame/ChiefList.h"
#include "frame/Month.h"
#include "platform/Numbers.h"
#include "support/TestGame.h"
#include "threats/CivilWar.h"
#include "threats/Threats.h"
#include "threats/Wars.h"

namespace zk::careful {

namespace {

// How much each party's anger weighs: the strong ones make revolutions.
constexpr double kAnger[10] = {0, 1.0, 1.0, 0.6, 0.6, 0.7, 1.6, 1.0, 0, 0};

}  // namespace

Forecast::Forecast(test::TestGame& t) {
  // Action 23 gets no file, so its entry stays empty and Action refuses it.
  for (int a = 1; a <= 25; ++a)
    if (a != 23) actions_[a] = EffectFile::Read(t.Path("\\Actions\\" + std::to_string(a)));
  for (int r = 1; r <= 7; ++r) requests_[r] = EffectFile::Read(t.Path("\\Actions\\M" + std::to_string(r)));
}

// The order is the game's: the choice must be accepted before its effects are applied, then a
// sacked chief is replaced and the Americans answer.
bool Forecast::Action(GameState& s, int a) const {
  if (a < 1 || a > 25 || !actions_[a]) return false;
  if (ChooseAction(s, a) != Refusal::None) return false;
  const ActionAftermath next = TakeAction(s, *actions_[a], a);
  if (next.appoint != 0) {
    const auto post = static_cast<ChiefPost>(next.appoint);
    const int row = ChiefToChoose(post == PoliceChiefPost ? s.PoliceChiefs : s.ArmyChiefs);
    // By now the action has already changed s, so after a false result the state must be thrown
    // away.
    if (row == 0) return false;
    AppointChief(s, post, row);
  }
  if (next.askAmericans) AidAnswer(s);
  return true;
}

// The budget screen opens (or stands open) and the button is pressed.
bool Forecast::Tax(GameState& s, int k, int step) {
  // The review comes before the step, so s may differ even when the step is refused.
  ReviewBudget(s);
  if (!StepTax(s, k, step)) return false;
  ReviewTaxes(s);
  return true;
}

// A type outside 1 to 7, or one whose file was not read, leaves the state as it was.
void Forecast::Request(GameState& s) const {
  const int type = s.RequestType;
  if (type >= 1 && type <= 7 && requests_[type]) GrantPartyRequest(s, *requests_[type]);
}

void Forecast::Offer(GameState& s, bool accept) {
  if (accept) TakeOffer(s);
  else TurnDownOffer(s);
}

// Penalties grow with the square of the excess: opposition 45 in party 6 is 10 over, costing 1.6 *
// 100 = 160. A party that may rise or send assassins costs a further 400 times its weight.
double Forecast::Value(const GameState& s) const {
  double v = 0;
  for (int p = 1; p <= 7; ++p) {
    const double over = s.PartyOpposition[p] - 35.0;
    if (over > 0) v -= kAnger[p] * over * over;
    if (MayRise(s, p) || MaySendAssassins(s, p)) v -= kAnger[p] * 400;
  }
  const double am = s.AmericanOpposition - (kCiaOpposition - 20.0);
  if (am > 0) v -= 4 * am * am;
  if (CiaStrikes(s)) v -= 100000;
  // Guerrillas and prisoners weigh from a few points below their uprising.
  const int g = s.PartyStrength[Guerrillas] - (kGuerrillasRising - 5);
  // At the rising threshold itself g is 5, which costs 150 * 25 = 3750.
  if (g > 0) v -= 150.0 * g * g;
  // With no prisoners their strength is ignored.
  const int pr = s.PartyPopulation[Prisoners] > 0 ? s.PartyStrength[Prisoners] - (kPrisonersRising - 4) : 0;
  if (pr > 0) v -= 150.0 * pr * pr;
  // Money: months of treasury left at this balance, and the balance itself.
  const double balance = static_cast<double>(BalanceOf(s)) / 1e6;
  const double treasury = s.Treasury / 1e6;
  v += 8 * balance + 0.2 * std::min(treasury, 200.0);
  // A treasury of 10 million at -5 million a month lasts 2 months, which costs 60 * 2 * 2 = 240.
  // The test also keeps the division away from a zero balance.
  if (balance < 0) {
    const double months = treasury / -balance;
    if (months < 4) v -= 60 * (4 - months) * (4 - months);
  }
  if (treasury < 0) v -= 2000;
  v += 6 * std::min<int>(s.PersonalArmy, 15);
  return v;
}

std::int64_t BalanceOf(const GameState& s) { return NextBalance(s); }

// Plays every pair of dice once and returns the share won.
double BattleOdds(int own, int rebels) {
  GameState battle;
  battle.OwnStrength = platform::Sat<i16>(own);
  battle.RevStrength = platform::Sat<i16>(rebels);
  const BattleDice dice = DiceOfBattle(battle);
  int wins = 0;
  for (int a = 1; a <= dice.own; ++a)
    for (int b = 1; b <= dice.rebels; ++b) {
      // Both strengths are set again so that each battle starts from the same figures, whatever
      // the last one left.
      battle.OwnStrength = platform::Sat<i16>(own);
      battle.RevStrength = platform::Sat<i16>(rebels);
      wins += Battle(battle, a, b);
    }
  return static_cast<double>(wins) / (dice.own * dice.rebels);
}

}  // namespace zk::careful
