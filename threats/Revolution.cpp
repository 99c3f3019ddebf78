// Coups and party revolutions: whether a chief betrays the president, whether
// a party rises and who joins it, and the outbreak on the revolution dialog.
#include "threats/Threats.h"

#include <cstdint>
#include <string>

#include "frame/Game.h"
#include "frame/ZemKolvar.h"
#include "frame/frmMain.h"
#include "platform/Numbers.h"
#include "threats/frmMes3.h"
#include "threats/frmRev.h"

namespace zk {

using platform::Digits;
using platform::Sat;

namespace {

// Others join a revolution above this opposition.
constexpr int kJoinOpposition = 55;

// Strong and angry enough for a scan's limits.
bool AboveLimits(i16 opposition, i16 strength, u8 oppLimit, u8 strLimit) {
  return strength >= strLimit && opposition > oppLimit;
}

const char kArmyBetrayal[] = "Mr.President, Army chief betrayed you and he is trying to seize power!";
const char kPoliceBetrayal[] = "Mr.President, Police chief betrayed you and he is trying to seize power!";

void CopyRevTable(GameState& s) {
  for (int p = Workers; p <= Police; ++p) {
    s.RevTable[p][0] = s.PartyOpposition[p];
    s.RevTable[p][1] = s.PartyStrength[p];
  }
}

// One chief's roll: a coup on 1 or 2 of a die that shrinks as his ambition
// and the level grow.
bool ChiefRises(Game& game, int ambition) {
  int sides = 17 - (ambition + game.state.DifficultyLevel);
  if (sides < 1) sides = 1;  // beyond any sane ambition: the coup is certain
  game.random.Reseed();
  return game.random.Die(sides) <= 2;
}

// The separator before joiner p. The usual rule looks at the parties after
// p (the Army and the Police for those two): with one of them outside the
// revolution it is " the " for the first joiner and " and " for the others.
// With all of them inside, the list reads as an enumeration: " the " first,
// " and " before the last joiner, ", " between.
std::string Separator(const GameState& s, int p, int count) {
  const int from = p <= Landowners ? p + 1 : Army;
  bool someoneOut = false;
  for (int q = from; q <= Police; ++q)
    if (s.InRevolution[q] == 0) someoneOut = true;
  if (count == 1) return " the ";
  if (someoneOut) return " and ";
  bool lastJoiner = true;
  for (int q = p + 1; q <= Police; ++q)
    if (q != s.RevStarter && s.InRevolution[q] != 0) lastJoiner = false;
  return lastJoiner ? " and " : ", ";
}

}  // namespace

bool MayBetray(const GameState& s, ChiefPost post) {
  const bool army = post == ArmyChiefPost;
  const int strength = s.PartyStrength[army ? Army : Police];
  const ChiefTable& chiefs = army ? s.ArmyChiefs : s.PoliceChiefs;
  return s.MonthsInPower >= kCoupFromMonth && strength >= (army ? kArmyCoupStrength : kPoliceCoupStrength) &&
         chiefs[0][Ambition].Number() >= kCoupAmbition;
}

bool MayRise(const GameState& s, int p) {
  return AboveLimits(s.PartyOpposition[p], s.PartyStrength[p], kRiseOpposition, kRiseStrength) && s.RevCooldown[p] == 0;
}

void frmMain::Drakovis() {
  s_.CoupChief = 0;
  // A chief who rises: the betrayal is told first; its "Ooops!" starts the revolution.
  auto coup = [this](Party party, ChiefPost post, const char* betrayal) {
    s_.RevStarter = party;
    s_.InRevolution[party] = 1;
    frmMes3& news = game_.Get<frmMes3>();
    news.Label1.Caption = betrayal;
    news.Show();
    s_.CoupChief = post;
  };
  if (MayBetray(s_, ArmyChiefPost) && ChiefRises(game_, s_.ArmyChiefs[0][Ambition].Number())) {
    coup(Army, ArmyChiefPost, kArmyBetrayal);
    return;
  }
  if (MayBetray(s_, PoliceChiefPost) && ChiefRises(game_, s_.PoliceChiefs[0][Ambition].Number())) {
    coup(Police, PoliceChiefPost, kPoliceBetrayal);
    return;
  }
  Revolution();
}

void frmMain::Revolution() {
  OppLimit = kRiseOpposition;
  StrLimit = kRiseStrength;
  CopyRevTable(s_);
  platform::Random& random = game_.random;

  int starter = 0;
  for (int p = Workers; p <= Police && starter == 0; ++p) {
    const i16 opposition = s_.RevTable[p][0];
    if (!AboveLimits(opposition, s_.RevTable[p][1], OppLimit, StrLimit)) continue;
    random.Reseed();
    if (random.Die(12) < opposition / 10.0 && s_.RevCooldown[p] == 0) starter = p;
  }
  if (starter == 0) {
    AssasinThink();
    return;
  }

  s_.RevStarter = static_cast<u8>(starter);
  s_.InRevolution[starter] = 1;
  for (int q = Workers; q <= Police; ++q) {
    const i16 opposition = s_.RevTable[q][0];
    if (q == starter || opposition <= kJoinOpposition) continue;
    random.Reseed();
    if (random.Die(10) < opposition / 10.0 && s_.RevCooldown[q] == 0) s_.InRevolution[q] = 1;
  }
  RevolutionStart();
}

void frmMain::RevolutionStart() {
  game_.sound.PlayCroud();
  s_.Revolutions = Sat<u8>(static_cast<std::int64_t>(s_.Revolutions) + 1);
  game_.Get<ZemKolvar>().SetRed(true);
  CopyRevTable(s_);

  const int starter = s_.RevStarter;
  const std::string starterName = starter >= Workers && starter <= Police ? PartyName(starter) : "";
  std::string joiners = " ";
  int count = 0;
  for (int p = Workers; p <= Police; ++p) {
    if (p == starter || s_.InRevolution[p] == 0) continue;
    ++count;
    joiners += Separator(s_, p, count) + PartyName(p);
  }

  std::int64_t rebels = s_.RevStrength;
  for (int p = Workers; p <= Police; ++p)
    if (s_.InRevolution[p] != 0) rebels += s_.RevTable[p][1];
  s_.RevStrength = Sat<i16>(rebels);
  s_.TotalStrength = StrengthSum(s_, true);
  s_.RevPercent = RebelShare(rebels, FullStrength(s_, true));

  frmRev& dialog = game_.Get<frmRev>();
  if (count == 0) {
    dialog.Label2.Caption = "Mr.President, the " + starterName + " started a war against you! Their strength is at " +
                            Digits(s_.RevPercent) + "% what do you want to do?";
  } else {
    dialog.Label2.Caption = "Revolution started by the " + starterName + ", but they were joined by" + joiners + "!" +
                            " Revolutioner's strength is at " + Digits(s_.RevPercent) + "% what do you want to do?";
  }
  dialog.Show(true);
}

}  // namespace zk
