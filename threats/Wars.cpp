// Wars with the neighbours, judged a month after they are declared, and the
// answers to the offers of the month's random events.
#include <cstdint>
#include <string>

#include "frame/Game.h"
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

i16 ArmyAtWar(const GameState& s) {
  const int ability = s.ArmyChiefs[0][Ability].Number();
  if (ability < 1 || ability > 10) return 0;
  return Sat<i16>(static_cast<double>(s.PartyStrength[Army]) * kAbilityFactor[ability]);
}

void Raise(i16& v, int by) { v = Sat<i16>(static_cast<std::int64_t>(v) + by); }

// The Army's dead, a share in percent of its men.
void BuryArmyDead(GameState& s, double percent) {
  const i32 dead = Sat<i32>(static_cast<double>(s.PartyPopulation[Army]) / 100 * percent);
  s.PartyPopulation[Army] = Sat<i32>(static_cast<std::int64_t>(s.PartyPopulation[Army]) - dead);
  s.Victims = Sat<i32>(static_cast<std::int64_t>(s.Victims) + dead);
}

}  // namespace

void frmMain::CheckVictory() {
  i16 enemy = EnemyStrength(s_);
  i16 army = ArmyAtWar(s_);
  s_.WarState = 0;
  s_.Expenses[StateExpenses] = Sat<i32>((static_cast<std::int64_t>(s_.DifficultyLevel) + 3) * s_.TotalPopulation);
  const bool stronger = army > enemy;
  const int armySides = stronger ? 15 : 10;
  const int enemySides = stronger ? 10 : 15;
  game_.Get<ZemKolvar>().SetRed(false);

  game_.random.Reseed();
  s_.Tmp = static_cast<i16>(game_.random.Die(armySides));
  Raise(army, s_.Tmp);
  game_.random.Reseed();
  s_.Tmp = static_cast<i16>(game_.random.Die(enemySides));
  Raise(enemy, s_.Tmp);

  frmWAR& war = game_.Get<frmWAR>();
  if (army > enemy) {
    war.Label1.Caption = kVictory;
    war.Show();
    Raise(s_.PartyOpposition[Army], -10);
    Raise(s_.AmericanOpposition, -10);
    BuryArmyDead(s_, 1.5);
  } else {
    war.Label1.Caption = kDefeat;
    war.Show();
    for (Party p : {Workers, Peasants, Businessmen, Industrialists, Landowners, Police}) Raise(s_.PartyOpposition[p], 5);
    Raise(s_.PartyOpposition[Army], 15);
    const i16 before = s_.PartyStrength[Army];
    s_.PartyStrength[Army] = Sat<i16>(before - static_cast<double>(before) / 100 * 20);
    Raise(s_.AmericanOpposition, 20);
    BuryArmyDead(s_, 3);
    FixNum();
  }
  EndOfTurn2();
  EndEpisode();
}

void frmMain::Deal() {
  switch (s_.OfferKind) {
    case WarOnHermosita:
    case WarOnFeraz:
    case WarOnDescalza:
      s_.Expenses[StateExpenses] = Sat<i32>(static_cast<std::int64_t>(s_.Expenses[StateExpenses]) * 2);
      s_.WarState = s_.OfferKind;
      Raise(s_.AmericanOpposition, -10);
      game_.Say(std::string("We declared war to ") + kNeighbours[s_.OfferKind] + "!");
      break;
    case NavalBase:
    case AirBase: {
      s_.UsaBases = Sat<u8>(static_cast<std::int64_t>(s_.UsaBases) + 1);
      const int anger[8] = {0, 5, 4, 3, 2, 1, 10, 2};
      for (int p = Workers; p <= Police; ++p) Raise(s_.PartyOpposition[p], anger[p]);
      // The Army loses a tenth of its strength to the foreign base.
      const i16 strength = s_.PartyStrength[Army];
      s_.PartyStrength[Army] = Sat<i16>(strength - static_cast<double>(strength) / 100 * 10);
      Raise(s_.AmericanOpposition, -10);
      game_.Say("We now have " + platform::Digits(s_.UsaBases) + " USA bases in our country!");
      break;
    }
    case LandownersClaim:
    case IndustrialistsClaim:
      s_.Treasury = Sat<i32>(static_cast<std::int64_t>(s_.Treasury) - s_.CompensationAmount);
      game_.Say(platform::FormatThousands(s_.CompensationAmount) + " dollars have been paid to the " +
                (s_.OfferKind == LandownersClaim ? "Landowners!" : "Industrialists!"));
      break;
    default:
      break;
  }
  FixNum();
  EndEpisode();
  EndOfTurn2();
}

void frmMain::Never() {
  switch (s_.OfferKind) {
    case LandownersClaim:
      Raise(s_.PartyOpposition[Landowners], 30);
      break;
    case IndustrialistsClaim:
      Raise(s_.PartyOpposition[Industrialists], 30);
      break;
    default:
      if (s_.OfferKind >= WarOnHermosita && s_.OfferKind <= AirBase) Raise(s_.AmericanOpposition, 30);
      break;
  }
  FixNum();
  EndEpisode();
  EndOfTurn2();
}

}  // namespace zk
