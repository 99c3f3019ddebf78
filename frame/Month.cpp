// The monthly turn: the first half on "Proceed", the month's threat or event
// three seconds later, and the second half that closes the month.
#include "frame/Game.h"
#include "frame/frmMain.h"
#include "platform/Numbers.h"

namespace zk {

using platform::Sat;

namespace {
const char kCantProceed[] =
    "Mr.President, we can't proceed to next month, because we can't cover our expenses! Please pay more attention "
    "to our finacial status.";
}  // namespace

void frmMain::EndOfTurn() {
  s_.RevStarter = 0;
  for (int p = 0; p <= 7; ++p) s_.InRevolution[p] = 0;
  s_.RevStrength = 0;
  s_.RevPercent = 0;
  s_.OwnStrength = 0;
  s_.Expenses[PersonalArmyLine] = Sat<i32>(static_cast<std::int64_t>(s_.PersonalArmyMembers) * 5500);
  s_.TotalPopulation = PopulationTotal(s_);
  ComputeTaxIncome(s_);
  std::int64_t expenses = 0;
  for (i32 e : s_.Expenses) expenses += e;
  s_.TotalExpenses = Sat<i32>(expenses);

  const std::int64_t balance = static_cast<std::int64_t>(s_.TotalTaxIncome) - s_.TotalExpenses;
  if (balance < 0 && s_.Treasury < -balance) {
    game_.Say(kCantProceed);
    return;
  }
  s_.MonthsInPower = Sat<i16>(static_cast<std::int64_t>(s_.MonthsInPower) + 1);
  game_.Say("You are in power for " + platform::Digits(s_.MonthsInPower) + " months");
  s_.Treasury = Sat<i32>(s_.Treasury + balance);
  s_.AidAsked = 0;
  Enabled = false;

  s_.PoliceFailed = 0;
  const int ability = s_.PoliceChiefs[0][Ability].Number();
  if (ability <= 8) {
    game_.random.Reseed();
    if (game_.random.Die(9) > ability) s_.PoliceFailed = 1;
  }
  WasAtWar = s_.WarState != 0 ? 1 : 0;
  for (int a = 1; a <= 23; ++a) s_.ActionDone[a] = 0;
  s_.Popularity = PopularityRule(s_);
  zk::FixNum(s_);
  if (s_.AidWait > 0) --s_.AidWait;
  if (s_.AttackingGuerrillas == 1 && s_.WarState != 0) {
    s_.WarState = 0;
    s_.AttackingGuerrillas = 0;
    s_.Expenses[StateExpenses] = Sat<i32>((static_cast<std::int64_t>(s_.DifficultyLevel) + 3) * s_.TotalPopulation);
  }
  const int drift = WasAtWar == 1 ? 2 : 1;
  s_.PartyOpposition[Workers] = Sat<i16>(s_.PartyOpposition[Workers] + 2 * drift);
  s_.PartyOpposition[Peasants] = Sat<i16>(s_.PartyOpposition[Peasants] + 2 * drift);
  s_.PartyOpposition[Businessmen] = Sat<i16>(s_.PartyOpposition[Businessmen] + drift);
  Timer1.SetInterval(kTimer1Ms);
}

void frmMain::Timer1_Timer() {
  Timer1.SetInterval(0);
  if (s_.AmericanOpposition > 70) {
    ShowCia();
  } else if (s_.WarState != 0) {
    CheckVictory();
  } else if (s_.PartyStrength[Party::Prisoners] >= 12) {
    Prisoners();
  } else if (s_.PartyStrength[Guerrillas] >= 15) {
    Guerillas();
  } else {
    Drakovis();  // coup, revolution, attempt, random events
  }
}

void frmMain::EndOfTurn2() {
  for (int p = 1; p <= 7; ++p) {
    if (s_.AssasinCooldown[p] > 0) --s_.AssasinCooldown[p];
    if (s_.RevCooldown[p] > 0) --s_.RevCooldown[p];
  }
  if (s_.PartyStrength[Party::Prisoners] < 12 && s_.PartyPopulation[Party::Prisoners] > 0)
    s_.PartyStrength[Party::Prisoners] = Sat<i16>(s_.PartyStrength[Party::Prisoners] + 1);

  const i16 w = s_.PartyOpposition[Workers];
  const i16 p = s_.PartyOpposition[Peasants];
  s_.PartyPopulation[Workers] = Sat<i32>(static_cast<std::int64_t>(s_.PartyPopulation[Workers]) - w);
  s_.PartyPopulation[Peasants] = Sat<i32>(static_cast<std::int64_t>(s_.PartyPopulation[Peasants]) - p);
  s_.PartyPopulation[Guerrillas] = Sat<i32>(static_cast<std::int64_t>(s_.PartyPopulation[Guerrillas]) + w + p);

  std::int64_t g = static_cast<std::int64_t>(platform::RoundHalfEven((static_cast<double>(w) + p) / 50.0));
  if (g < 1) g = 1;
  s_.PartyStrength[Guerrillas] = Sat<i16>(s_.PartyStrength[Guerrillas] + g + 1);
  if (s_.PartyPopulation[Party::Prisoners] == 0) s_.PartyStrength[Guerrillas] = Sat<i16>(s_.PartyStrength[Guerrillas] + 1);

  for (int k = 1; k <= 7; ++k) {
    if (s_.PartyOpposition[k] >= 51)
      s_.PartyStrength[k] = Sat<i16>(s_.PartyStrength[k] + s_.PartyOpposition[k] / 10.0 * 0.2);
  }
  s_.Popularity = PopularityRule(s_);
  const std::int64_t r = 100 - static_cast<std::int64_t>(s_.Popularity);
  int feedback = 0;
  if (r >= 80) feedback += 1;
  if (r >= 100) feedback += 2;
  if (r >= 120) feedback += 3;
  if (r >= 140) feedback += 4;
  if (feedback)
    for (int k = 1; k <= 7; ++k) s_.PartyOpposition[k] = Sat<i16>(s_.PartyOpposition[k] + feedback);
  zk::FixNum(s_);
}

}  // namespace zk
