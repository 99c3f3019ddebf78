// The guerrillas' and the prisoners' uprisings: the rebels' strength, who
// joins them, the strengths they shift, the rebels killed, and the dialog.
#include <cstdint>
#include <initializer_list>
#include <string>

#include "frame/Game.h"
#include "frame/ZemKolvar.h"
#include "frame/frmMain.h"
#include "platform/Numbers.h"
#include "threats/frmGRev.h"
#include "threats/frmPrRev.h"

namespace zk {

using platform::Sat;

namespace {

// What every uprising gives the five classes in strength, joined or not.
constexpr int kClassGain[6] = {0, 8, 8, 5, 7, 7};
constexpr int kJoinerOpposition = 5;
constexpr int kGuerrillaLossInOwnUprising = 8;
constexpr int kGuerrillaLossInPrisonUprising = 5;

// The overall opposition index over five.
i16 OppositionTerm(const GameState& s) {
  double sum = 0;
  for (int k = 1; k <= 9; ++k) sum += static_cast<double>(s.PartyPopulation[k]) / 100.0 * s.PartyOpposition[k];
  return Sat<i16>(platform::SafeQuotient(sum, s.TotalPopulation) * 100.0 / 5.0);
}

double LevelFactor(const GameState& s) {
  switch (s.DifficultyLevel) {
    case Easy:
      return 1.2;
    case Hard:
      return 1.5;
    default:
      return 1.3;
  }
}

void Raise(i16& v, std::int64_t by) { v = Sat<i16>(static_cast<std::int64_t>(v) + by); }

// Rebels of group k die in proportion to the group's strength plus 5; never
// more of them than there are.
void KillRebels(GameState& s, int k) {
  std::int64_t killed =
      Sat<i32>(static_cast<double>(s.PartyPopulation[k]) / 100.0 * (static_cast<double>(s.PartyStrength[k]) + 5));
  if (killed > s.PartyPopulation[k]) killed = s.PartyPopulation[k];
  if (killed < 0) killed = 0;
  s.PartyPopulation[k] = Sat<i32>(static_cast<std::int64_t>(s.PartyPopulation[k]) - killed);
  s.Victims = Sat<i32>(static_cast<std::int64_t>(s.Victims) + killed);
}

// The steps both uprisings share up to the rebels' share of the strength:
// counted as a revolution, joiners marked, strengths and oppositions
// raised. Returns the share, taken of the total before the classes gain.
i16 RiseUp(GameState& s, std::int64_t rebels, std::initializer_list<int> joiners) {
  s.RevStrength = Sat<i16>(rebels);
  for (int p : joiners) s.InRevolution[p] = 1;
  const std::int64_t total = FullStrength(s, true);
  s.TotalStrength = Sat<i16>(total);
  for (int p = Workers; p <= Landowners; ++p) Raise(s.PartyStrength[p], kClassGain[p]);
  for (int p : joiners) Raise(s.PartyOpposition[p], kJoinerOpposition);
  return RebelShare(rebels, total);
}

void Count(GameState& s) {
  s.Revolutions = Sat<u8>(static_cast<std::int64_t>(s.Revolutions) + 1);
  s.MassRevolution = 1;
}

std::string StrengthText(i16 share) {
  return "Revolutionaries total strength is at " + platform::Digits(share) + "%! What do you want to do?";
}

}  // namespace

void frmMain::Guerillas() {
  Count(s_);
  const i16 m = OppositionTerm(s_);
  const i16 rebels = Sat<i16>((static_cast<double>(s_.PartyStrength[Guerrillas]) + m) * LevelFactor(s_));
  const i16 share = RiseUp(s_, rebels, {Workers, Peasants, Businessmen, Industrialists, Landowners});
  Raise(s_.PartyStrength[Guerrillas], -kGuerrillaLossInOwnUprising);
  KillRebels(s_, Guerrillas);

  game_.Get<ZemKolvar>().SetRed(true);
  game_.sound.PlayCroud();
  frmGRev& dialog = game_.Get<frmGRev>();
  dialog.Show();
  dialog.Label3.Caption = StrengthText(share);
}

void frmMain::Prisoners() {
  Count(s_);
  const i16 m = OppositionTerm(s_);
  // The guerrillas join the escaped prisoners with all their strength.
  const i16 prisoners = Sat<i16>((static_cast<double>(s_.PartyStrength[Party::Prisoners]) + m) * LevelFactor(s_));
  const i16 share =
      RiseUp(s_, static_cast<std::int64_t>(prisoners) + s_.PartyStrength[Guerrillas], {Workers, Peasants});
  Raise(s_.PartyStrength[Guerrillas], -kGuerrillaLossInPrisonUprising);
  s_.PartyStrength[Party::Prisoners] = 1;
  KillRebels(s_, Guerrillas);
  KillRebels(s_, Party::Prisoners);

  game_.Get<ZemKolvar>().SetRed(true);
  game_.sound.PlayCroud();
  frmPrRev& dialog = game_.Get<frmPrRev>();
  dialog.Show();
  dialog.Label3.Caption = StrengthText(share);
}

}  // namespace zk
