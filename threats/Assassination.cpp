// Assassination attempts: a party's attempt announced and its blow a few
// seconds later, and the C.I.A.'s, which never fails.
#include "threats/Threats.h"

#include <cstdint>

#include "frame/Game.h"
#include "frame/ZemKolvar.h"
#include "frame/frmMain.h"
#include "platform/Numbers.h"
#include "threats/frmAFailed.h"
#include "threats/frmMes.h"
#include "threats/frmUSA.h"

namespace zk {

using platform::Sat;

namespace {

struct Attempt {
  std::uint8_t strength;
  const char* announcement;
};
constexpr Attempt kAttempt[8] = {
    {0, ""},
    {6, " Assasination attempt by some of the Workers!"},
    {5, " Assasination attempt by some of the Peasants!"},
    {7, " Assasination attempt by some of the Bussinesmen!"},
    {9, " Assasination attempt by some of the Industrialists!"},
    {8, " Assasination attempt by some of the Landowners!"},
    {9, " Assasination attempt by some of the Army!"},
    {10, " Assasination attempt by some of the Police!"},
};

constexpr std::uint8_t kCooldownMonths = 5;
// Death by a party's attempt: four blanks after "Y O U". The C.I.A.'s has
// three (frame/Delayed.cpp); the two stay apart on purpose.
const char kDead[] = " Y O U    A R E   D E A D ! ";

}  // namespace

bool MaySendAssassins(const GameState& s, int p) {
  return s.PartyStrength[p] <= kAttemptStrength && s.PartyOpposition[p] >= kAttemptOpposition && s.AssasinCooldown[p] == 0;
}

void frmMain::ShowCia() { game_.Get<frmUSA>().Show(); }

void frmMain::AssasinThink() {
  OppLimit = kAttemptOpposition;
  StrLimit = kAttemptStrength;
  for (int p = Workers; p <= Police; ++p) {
    if (!MaySendAssassins(s_, p)) continue;
    game_.random.Reseed();
    if (game_.random.Range(6, 15) >= s_.PartyOpposition[p] / 10.0) continue;

    // Only the attacker of this attempt is ever marked.
    for (auto& row : s_.AttemptStrength) row[1] = 0;
    s_.AttemptStrength[p][1] = kAttempt[p].strength;
    s_.Tmp = static_cast<i16>(p);
    frmMes& announcement = game_.Get<frmMes>();
    announcement.Label1.Caption = kAttempt[p].announcement;
    announcement.Show();
    s_.AssasinCooldown[p] = kCooldownMonths;
    return;
  }
  RandomEvents();
}

void frmMain::AssasinTry() {
  s_.AssassinationAttempts = Sat<u8>(s_.AssassinationAttempts + 1);
  // The attacker as the announcement left it; anything else attacks with 0.
  const int p = s_.Tmp;
  const bool known = p >= 0 && p < static_cast<int>(s_.AttemptStrength.size());
  const int attack = known ? s_.AttemptStrength[p][1] : 0;
  SurvivalRange = Sat<i16>(s_.PersonalArmy * 2.5 - (attack + s_.AssassinationAttempts));
  s_.PartyAttempts = Sat<u8>(s_.PartyAttempts + 1);
  game_.random.Reseed();
  SurvivalRoll = static_cast<i16>(platform::Die(game_.random.Draw(), SurvivalRange));

  if (SurvivalRoll <= 2) {
    game_.Say(kDead);
    s_.PresidentDead = 1;
    if (known) s_.AttemptStrength[p][1] = 0;
    Timer4.SetInterval(kTimer4AfterBlowMs);
    return;
  }
  game_.Get<ZemKolvar>().Clear();
  game_.Get<frmAFailed>().Ask();
}

}  // namespace zk
