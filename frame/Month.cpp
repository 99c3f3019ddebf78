// The monthly turn: the first half on "Proceed", the month's threat or event
// three seconds later, and the second half that closes the month.
#include "frame/Month.h"

#include "frame/Game.h"
#include "frame/frmMain.h"
#include "platform/Numbers.h"

namespace zk {

using platform::Sat;

namespace {
const char kCantProceed[] =
    "Mr.President, we can't proceed to next month, because we can't cover our expenses! Please pay more attention "
    "to our finacial status.";

i32 PersonalArmyPay(const GameState& s) {
  return Sat<i32>(static_cast<std::int64_t>(s.PersonalArmyMembers) * kPersonalArmyManPay);
}
}  // namespace

// The personal army's pay must be in its line before ExpensesTotal adds the ten lines up.
void SettleFigures(GameState& s) {
  s.Expenses[PersonalArmyLine] = PersonalArmyPay(s);
  s.TotalPopulation = PopulationTotal(s);
  ComputeTaxIncome(s);
  s.TotalExpenses = ExpensesTotal(s.Expenses);
}

std::int64_t Balance(const GameState& s) { return static_cast<std::int64_t>(s.TotalTaxIncome) - s.TotalExpenses; }

// The figures that SettleFigures would store, read off the state as it stands.
std::int64_t NextBalance(const GameState& s) {
  // Works on a copy, so asking for the next balance leaves the stored lines and totals alone.
  std::array<i32, 10> lines = s.Expenses;
  lines[PersonalArmyLine] = PersonalArmyPay(s);
  return static_cast<std::int64_t>(TaxIncomeTotal(s)) - ExpensesTotal(lines);
}

// A deficit that the treasury meets exactly still passes: a balance of -3000000 needs a treasury
// of at least 3000000.
bool Covers(const GameState& s, std::int64_t balance) { return balance >= 0 || s.Treasury >= -balance; }

bool CiaStrikes(const GameState& s) { return s.AmericanOpposition > kCiaOpposition; }
bool PrisonersRise(const GameState& s) { return s.PartyStrength[Party::Prisoners] >= kPrisonersRising; }
bool GuerrillasRise(const GameState& s) { return s.PartyStrength[Guerrillas] >= kGuerrillasRising; }

void frmMain::EndOfTurn() {
  s_.RevStarter = 0;
  for (int p = 0; p <= 7; ++p) s_.InRevolution[p] = 0;
  s_.RevStrength = 0;
  s_.RevPercent = 0;
  s_.OwnStrength = 0;
  SettleFigures(s_);
  const std::int64_t balance = Balance(s_);
  // A refused month stops here: the month count, the treasury and the month's marks stay as they
  // were, but the revolution values are already cleared and the figures settled.
  if (!Covers(s_, balance)) {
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
  // An ability of 9 or 10 cannot fail, since the die ends at 9. At 6 a roll of 7, 8 or 9 fails,
  // three in nine.
  if (ability <= 8) {
    game_.random.Reseed();
    if (game_.random.Die(9) > ability) s_.PoliceFailed = 1;
  }
  // Kept before the guerrilla war is closed below, so that its last month still counts as war for
  // the drift in opposition.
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
  // The timer is stopped first, so the month's threat comes once per turn.
  Timer1.SetInterval(0);
  if (CiaStrikes(s_)) {
    ShowCia();
  } else if (s_.WarState != 0) {
    CheckVictory();
  } else if (PrisonersRise(s_)) {
    Prisoners();
  } else if (GuerrillasRise(s_)) {
    Guerillas();
  } else {
    Drakovis();  // coup, revolution, attempt, random events
  }
}

void SecondHalf(GameState& s) {
  // The tests against 0 keep the unsigned counters from wrapping to 255.
  for (int p = 1; p <= 7; ++p) {
    if (s.AssasinCooldown[p] > 0) --s.AssasinCooldown[p];
    if (s.RevCooldown[p] > 0) --s.RevCooldown[p];
  }
  if (s.PartyStrength[Party::Prisoners] < kPrisonersRising && s.PartyPopulation[Party::Prisoners] > 0)
    s.PartyStrength[Party::Prisoners] = Sat<i16>(s.PartyStrength[Party::Prisoners] + 1);

  // The opposition figures serve as head counts: those who leave the workers and peasants join the
  // guerrillas, so the move itself neither adds nor loses people.
  const i16 w = s.PartyOpposition[Workers];
  const i16 p = s.PartyOpposition[Peasants];
  s.PartyPopulation[Workers] = Sat<i32>(static_cast<std::int64_t>(s.PartyPopulation[Workers]) - w);
  s.PartyPopulation[Peasants] = Sat<i32>(static_cast<std::int64_t>(s.PartyPopulation[Peasants]) - p);
  s.PartyPopulation[Guerrillas] = Sat<i32>(static_cast<std::int64_t>(s.PartyPopulation[Guerrillas]) + w + p);

  // With oppositions of 50 and 45 the quotient 1.9 rounds to 2, and the guerrillas gain 3. The
  // floor of 1 lets them grow by 2 even when both groups are content.
  std::int64_t g = static_cast<std::int64_t>(platform::RoundHalfEven((static_cast<double>(w) + p) / 50.0));
  if (g < 1) g = 1;
  s.PartyStrength[Guerrillas] = Sat<i16>(s.PartyStrength[Guerrillas] + g + 1);
  if (s.PartyPopulation[Party::Prisoners] == 0) s.PartyStrength[Guerrillas] = Sat<i16>(s.PartyStrength[Guerrillas] + 1);

  for (int k = 1; k <= 7; ++k) {
    // The gain is a fiftieth of the opposition, rounded together with the strength: 60 adds 1.2
    // and so 1, 80 adds 1.6 and so 2.
    if (s.PartyOpposition[k] >= 51)
      s.PartyStrength[k] = Sat<i16>(s.PartyStrength[k] + s.PartyOpposition[k] / 10.0 * 0.2);
  }
  s.Popularity = PopularityRule(s);
  const std::int64_t r = 100 - static_cast<std::int64_t>(s.Popularity);
  int feedback = 0;
  // The steps add up: a popularity of -20 makes r 120 and the feedback 1 + 2 + 3 = 6, and from 140
  // on it is 10. The popularity stored above does not include this rise.
  if (r >= 80) feedback += 1;
  if (r >= 100) feedback += 2;
  if (r >= 120) feedback += 3;
  if (r >= 140) feedback += 4;
  if (feedback)
    for (int k = 1; k <= 7; ++k) s.PartyOpposition[k] = Sat<i16>(s.PartyOpposition[k] + feedback);
  FixNum(s);
}

void frmMain::EndOfTurn2() { SecondHalf(s_); }

}  // namespace zk
