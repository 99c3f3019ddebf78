// Wars with the neighbours, judged a month after they are declared, and the
// answers to the offers of the month's random events.
#include "threats/Wars.h"

#include <cstdint>
#include <string>

#include "frame/Game.h"
#include "frame/Month.h"
#include "frame/ZemKolvar.h"
#include "frame/frmMain.h"
#include "platform/Numbers.h"
#include "threats/frmRandom2.h"
#include "threats/frmWAR.h"

namespace zk {

using platform::Sat;

namespace {

// How much of the Army's strength the serving chief brings to the front,
// by his ability 1 to 10.
constexpr double kAbilityFactor[11] = {0, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1, 1.1, 1.2, 1.3};

// Indexed by OfferKind in TakeOffer, so the three war kinds must keep the values 1 to 3 in this
// order.
const char* const kNeighbours[4] = {"", "Hermosita", "Feraz", "Descalza"};

const char kDefeat[] = "Mr.President, war is over. Unfortunately we have been defeated! Nobody is going to like this!";
const char kVictory[] = "Mr.President, war is over. Our Army returns glorius from the battle!";

i16 EnemyStrength(const GameState& s) {
  switch (s.WarState) {
    case Hermosita:
      return s.HermositaStrength;
    case Feraz:
      return s.FerazStrength;
    case Descalza:
      return s.DescalzaStrength;
    default:
      return 0;
  }
}

// An ability outside 1 to 10 has no factor and brings nothing to the front. Otherwise an Army of
// 60 under a chief of ability 3 counts as 36, and ability 7 brings exactly its own strength.
i16 ArmyAtWar(const GameState& s) {
  const int ability = s.ArmyChiefs[0][Ability].Number();
  if (ability < 1 || ability > 10) return 0;
  return Sat<i16>(static_cast<double>(s.PartyStrength[Army]) * kAbilityFactor[ability]);
}

void Raise(i16& v, int by) { v = Sat<i16>(static_cast<std::int64_t>(v) + by); }

// The Army's dead, a share in percent of its men.
void BuryArmyDead(GameState& s, double percent) {
  // Of 20000 men, 1.5 percent are 300 dead. The same number leaves the Army and joins the Victims,
  // so the two stay in step.
  const i32 dead = Sat<i32>(static_cast<double>(s.PartyPopulation[Army]) / 100 * percent);
  s.PartyPopulation[Army] = Sat<i32>(static_cast<std::int64_t>(s.PartyPopulation[Army]) - dead);
  s.Victims = Sat<i32>(static_cast<std::int64_t>(s.Victims) + dead);
}

}  // namespace

// The larger die goes to the stronger side, and equal strengths count for the enemy. The weaker
// side can still win by its roll.
WarDice DiceOfWar(const GameState& s) {
  if (ArmyAtWar(s) > EnemyStrength(s)) return {15, 10};
  return {10, 15};
}

bool WarWon(const GameState& s, int armyRoll, int enemyRoll) {
  // Copies, so the rolls decide the war without changing the strengths in the record. A tie is
  // lost: 36 with a roll of 9 against 40 with a 5 makes 45 on both sides, a defeat.
  i16 army = ArmyAtWar(s), enemy = EnemyStrength(s);
  Raise(army, armyRoll);
  Raise(enemy, enemyRoll);
  return army > enemy;
}

// Clears WarState, on which EnemyStrength depends, so the dice and the verdict must be taken
// before this call.
void EndWar(GameState& s, bool won) {
  s.WarState = 0;
  // Sets the state expenses afresh instead of halving what TakeOffer doubled: at level 2 with
  // 1,000,000 people they become 5,000,000. The product is formed in 64 bits.
  s.Expenses[StateExpenses] = Sat<i32>((static_cast<std::int64_t>(s.DifficultyLevel) + 3) * s.TotalPopulation);
  if (won) {
    Raise(s.PartyOpposition[Army], -10);
    Raise(s.AmericanOpposition, -10);
    BuryArmyDead(s, 1.5);
    return;
  }
  for (Party p : {Workers, Peasants, Businessmen, Industrialists, Landowners, Police}) Raise(s.PartyOpposition[p], 5);
  Raise(s.PartyOpposition[Army], 15);
  const i16 before = s.PartyStrength[Army];
  // A fifth of the strength is lost: 50 becomes 40.
  s.PartyStrength[Army] = Sat<i16>(before - static_cast<double>(before) / 100 * 20);
  Raise(s.AmericanOpposition, 20);
  BuryArmyDead(s, 3);
  FixNum(s);
}

// Order matters: the dice come from the strengths before any roll, WarWon judges while WarState
// still names the enemy, and EndWar then applies the result.
void frmMain::CheckVictory() {
  const WarDice dice = DiceOfWar(s_);
  game_.Get<ZemKolvar>().SetRed(false);
  game_.random.Reseed();
  const int armyRoll = game_.random.Die(dice.army);
  s_.Tmp = static_cast<i16>(armyRoll);
  game_.random.Reseed();
  const int enemyRoll = game_.random.Die(dice.enemy);
  s_.Tmp = static_cast<i16>(enemyRoll);
  const bool won = WarWon(s_, armyRoll, enemyRoll);
  EndWar(s_, won);

  frmWAR& war = game_.Get<frmWAR>();
  war.Label1.Caption = won ? kVictory : kDefeat;
  war.Show();
  EndOfTurn2();
  EndEpisode();
}

// Applies the accepted offer and returns the line to tell the president, which is empty for a kind
// not listed. FixNum and SecondHalf run in every case, so the month goes on even then.
std::string TakeOffer(GameState& s) {
  std::string said;
  switch (s.OfferKind) {
    case WarOnHermosita:
    case WarOnFeraz:
    case WarOnDescalza:
      s.Expenses[StateExpenses] = Sat<i32>(static_cast<std::int64_t>(s.Expenses[StateExpenses]) * 2);
      s.WarState = s.OfferKind;
      Raise(s.AmericanOpposition, -10);
      said = std::string("We declared war to ") + kNeighbours[s.OfferKind] + "!";
      break;
    case NavalBase:
    case AirBase: {
      s.UsaBases = Sat<u8>(static_cast<std::int64_t>(s.UsaBases) + 1);
      // Opposition added to parties 1 to 7, with a filler at 0. The Army takes a foreign base
      // worst, at 10.
      const int anger[8] = {0, 5, 4, 3, 2, 1, 10, 2};
      for (int p = Workers; p <= Police; ++p) Raise(s.PartyOpposition[p], anger[p]);
      // The Army loses a tenth of its strength to the foreign base.
      const i16 strength = s.PartyStrength[Army];
      // An Army of 50 goes down to 45.
      s.PartyStrength[Army] = Sat<i16>(strength - static_cast<double>(strength) / 100 * 10);
      Raise(s.AmericanOpposition, -10);
      // The army screen shows the base.
      (s.OfferKind == NavalBase ? s.UsaNavalBase : s.UsaAirBase) = 1;
      said = "We now have " + platform::Digits(s.UsaBases) + " USA bases in our country!";
      break;
    }
    case LandownersClaim:
    case IndustrialistsClaim:
      s.Treasury = Sat<i32>(static_cast<std::int64_t>(s.Treasury) - s.CompensationAmount);
      said = platform::FormatThousands(s.CompensationAmount) + " dollars have been paid to the " +
             (s.OfferKind == LandownersClaim ? "Landowners!" : "Industrialists!");
      break;
    default:
      break;
  }
  FixNum(s);
  SecondHalf(s);
  return said;
}

// Refusing a claim angers only the class that made it; refusing a war or a base angers the
// Americans.
void TurnDownOffer(GameState& s) {
  switch (s.OfferKind) {
    case LandownersClaim:
      Raise(s.PartyOpposition[Landowners], 30);
      break;
    case IndustrialistsClaim:
      Raise(s.PartyOpposition[Industrialists], 30);
      break;
    default:
      // The range test relies on the war and base kinds being consecutive, from WarOnHermosita to
      // AirBase.
      if (s.OfferKind >= WarOnHermosita && s.OfferKind <= AirBase) Raise(s.AmericanOpposition, 30);
      break;
  }
  FixNum(s);
  SecondHalf(s);
}

// The month's second half has already run inside TakeOffer, so only the message and the end of the
// episode are left.
void frmMain::Deal() {
  const std::string said = TakeOffer(s_);
  if (!said.empty()) game_.Say(said);
  EndEpisode();
}

void frmMain::Never() {
  TurnDownOffer(s_);
  EndEpisode();
}

}  // namespace zk
