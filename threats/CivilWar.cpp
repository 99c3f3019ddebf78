// Help in a revolution and the civil-war battle: the list of parties to ask,
// their terms and prices, the battle on Timer3 and the beaten chief's
// replacement.
#include "threats/CivilWar.h"

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <string>

#include "decisions/Effects.h"
#include "frame/Game.h"
#include "frame/ZemKolvar.h"
#include "frame/frmMain.h"
#include "platform/Numbers.h"
#include "platform/Random.h"
#include "threats/frmChoose.h"
#include "threats/frmMes2.h"

namespace zk {

using platform::Digits;
using platform::Sat;

namespace {

// Indexed by party, so the empty first entry keeps the Workers at 1. The blank at the end of each
// text separates it from the percentage added in Choose.
const char* const kButtonTexts[8] = {"",
                                     "Workers Strength at ",
                                     "Peasants Strength at ",
                                     "Businessmen Strength at ",
                                     "Industrialists Strength at ",
                                     "Landowners Strength at ",
                                     "Army Strength at ",
                                     "Police Strength at "};

// What a beaten party loses in strength, by party.
constexpr int kStrengthLoss[8] = {0, 8, 8, 5, 7, 7, 10, 5};
constexpr u8 kRevCooldownMonths = 5;
constexpr int kOppositionDrop = 10;

constexpr i32 kIndustrialistsPrice = 50000000;
constexpr i32 kLandownersPrice = 25000000;

// The list window grows by this much for every party it offers.
constexpr int kButtonRowHeight = 830;

// Two further values of CoupChief besides the posts. A won battle against a chief's coup changes
// the post into one of these, the next tick of Timer3 reads it and replaces the chief, and then
// the field goes back to 0.
constexpr u8 kArmyChiefBeaten = 11;
constexpr u8 kPoliceChiefBeaten = 22;

const char kWon[] = "You win! Revolutioneries' leaders were arrested and executed!";
const char kLost[] =
    "Your army lost the battle! Revolutioneries found you hiding in the basement of your mansion. You were executed "
    "immediately!";

// The sum is formed in the wider type and only then brought back by Sat, so it cannot overflow on
// the way. The overload for i32 does the same in 64 bits.
void AddTo(i16& v, double by) { v = Sat<i16>(static_cast<double>(v) + by); }
void AddTo(i32& v, std::int64_t by) { v = Sat<i32>(static_cast<std::int64_t>(v) + by); }

// Marks the actions as already done, so a price can use them up without the player having chosen
// them.
void Lock(GameState& s, std::initializer_list<int> actions) {
  for (int a : actions) s.ActionDone[a] = 1;
}

// A sum paid from the Swiss account when it holds enough, else from the
// treasury, which may then fall below zero.
void Pay(GameState& s, i32 sum) {
  // The sum is never split between the two accounts. With 20,000,000 in Switzerland and a price of
  // 25,000,000 the Swiss account stays as it is and the treasury pays everything.
  if (s.SwissBankAccount >= sum) AddTo(s.SwissBankAccount, -static_cast<std::int64_t>(sum));
  else AddTo(s.Treasury, -static_cast<std::int64_t>(sum));
}

// The people killed among `people`: a whole number from lo% to hi% of them.
i32 DrawDead(i32 people, double loPercent, double hiPercent, platform::Random& random) {
  // A negative number of people counts as none, which gives the range 0 to 0. For 1,000 people and
  // 0.2% to 1.1% the hundredth is 10 and the draw runs from 2 to 11.
  const double hundredth = static_cast<double>(people > 0 ? people : 0) / 100;
  const i32 lo = Sat<i32>(hundredth * loPercent);
  const i32 hi = Sat<i32>(hundredth * hiPercent);
  random.Reseed();
  return random.Range(lo, hi);
}

}  // namespace


void ApplyTerms(GameState& s, const TermsFile& terms) {
  for (int k = Workers; k <= Guerrillas; ++k) AddTo(s.PartyStrength[k], terms.Strength(k));
  // The Prisoners' strength changes only while there are prisoners, but their opposition in the
  // next loop changes in either case.
  if (s.PartyPopulation[Party::Prisoners] > 0) AddTo(s.PartyStrength[Party::Prisoners], terms.Strength(Party::Prisoners));
  for (int k = Workers; k <= Party::Prisoners; ++k) AddTo(s.PartyOpposition[k], terms.Opposition(k));
  AddTo(s.AmericanOpposition, terms.Americans());
}

// What the ally asks is taken from the state at once: expenses and incomes move, sums are paid,
// and the related actions are locked so they cannot be chosen as well. A number outside the seven
// parties, such as the 0 of a fight without an ally, costs nothing.
void PayPrice(GameState& s, int ally) {
  i32* e = s.Expenses.data();
  switch (ally) {
    case Workers:
      for (int line : {Education, HealthCare, Unemployment}) e[line] = RaisedBy(e[line], 40);
      Lock(s, {1, 2, 3, 4, 11, 12});
      break;
    case Peasants:
      s.IncomePerPerson[Peasants] = RaisedBy(s.IncomePerPerson[Peasants], 10);
      s.IncomePerPerson[Landowners] = LoweredBy(s.IncomePerPerson[Landowners], 10);
      break;
    case Businessmen:
      e[Allowances] = RaisedBy(e[Allowances], 50);
      Lock(s, {5, 6});
      e[PoliceLine] = LoweredBy(e[PoliceLine], 20);
      Lock(s, {9, 10});
      break;
    case Industrialists:
      Pay(s, kIndustrialistsPrice);
      break;
    case Landowners:
      Pay(s, kLandownersPrice);
      e[StateExpenses] = RaisedBy(e[StateExpenses], 50);
      // Set together with the field below, because 1 alone is also what a declared war on
      // Hermosita leaves here.
      s.WarState = 1;  // the month's attack on the guerrillas
      s.AttackingGuerrillas = 1;
      Lock(s, {18});
      break;
    case Army:
      e[ArmyLine] = RaisedBy(e[ArmyLine], 50);
      Lock(s, {7, 8});
      e[PoliceLine] = LoweredBy(e[PoliceLine], 20);
      Lock(s, {9, 10});
      break;
    case Police:
      e[ArmyLine] = LoweredBy(e[ArmyLine], 40);
      Lock(s, {7, 8});
      e[PoliceLine] = RaisedBy(e[PoliceLine], 40);
      Lock(s, {9, 10});
      break;
    default:
      break;
  }
}

// The stronger side throws the larger die. Equal strengths count for the rebels, so at 40 against
// 40 the president has 10 sides and they have 15.
BattleDice DiceOfBattle(const GameState& s) {
  if (s.OwnStrength > s.RevStrength) return {15, 10};
  return {10, 15};
}

// The rolls are added to the stored strengths, so this may run only once per battle and the dice
// must be chosen before it. A tie is won by the president: 40 + 7 against 42 + 5 is a victory.
bool Battle(GameState& s, int ownRoll, int rebelRoll) {
  AddTo(s.OwnStrength, ownRoll);
  AddTo(s.RevStrength, rebelRoll);
  return s.OwnStrength >= s.RevStrength;
}

// Uses the marks of the rebels and leaves them standing. The first loop has to come before
// MassRevolution is cleared, since it decides there whether the parties get a cooldown: after a
// mass revolution they get none.
void PunishRebels(GameState& s, platform::Random& random) {
  for (int p = Workers; p <= Police; ++p) {
    if (s.InRevolution[p] != 1) continue;
    AddTo(s.PartyStrength[p], -kStrengthLoss[p]);
    if (s.MassRevolution != 1) s.RevCooldown[p] = kRevCooldownMonths;
  }
  s.MassRevolution = 0;
  for (int p = Workers; p <= Police; ++p)
    if (s.InRevolution[p] == 1) AddTo(s.PartyOpposition[p], -kOppositionDrop);
  // Soldiers and policemen are not shot: their leaders are.
  for (int p = Workers; p <= Landowners; ++p) {
    if (s.InRevolution[p] != 1) continue;
    const i32 dead = DrawDead(s.PartyPopulation[p], 0.2, 1.1, random);
    AddTo(s.Victims, dead);
    AddTo(s.PartyPopulation[p], -static_cast<std::int64_t>(dead));
  }
  // The personal army pays for the victory too: 20% to 30% of its members die and its strength
  // falls by a hundredth of the dead. Of 1,000 members 200 to 300 die, which costs 2 to 3 points.
  if (s.PersonalArmy > 0) {
    const i32 dead = DrawDead(s.PersonalArmyMembers, 20, 30, random);
    s.PersonalArmy = Sat<i16>(s.PersonalArmy - static_cast<double>(dead) / 100);
    AddTo(s.Victims, dead);
    AddTo(s.PersonalArmyMembers, -static_cast<std::int64_t>(dead));
  }
}

namespace {
std::string TermsName(int p) { return "Actions\\R" + Digits(p); }
}  // namespace

// Returns null when the file cannot be read and then fills `lost` with a message naming the party,
// the file and the reason. On success `lost` is not touched, so the caller should pass it in
// empty.
std::shared_ptr<const TermsFile> ReadTerms(Game& game, int p, std::string& lost) {
  const std::string name = TermsName(p);
  std::string why;
  std::shared_ptr<const TermsFile> terms = game.files.Read<TermsFile>(game.Path("\\" + name), &why);
  if (!terms)
    lost = std::string("Mr.President, the terms of the ") + PartyName(p) + " are lost (" + name + " " + why + ").";
  return terms;
}

// The way into the battle without an ally. The own strength must be set before StartCivilWar,
// which announces it, and the battle later adds its roll to the same field.
void FightAlone(Game& game, const std::string& lost) {
  game.forms.Unload(frmMes2::kName);
  game.forms.Unload(frmChoose::kName);
  game.state.AllyParty = 0;
  game.state.OwnStrength = game.state.PersonalArmy;
  StartCivilWar(game, lost);
}

// Only announces the battle and starts Timer3; the dice are thrown when the timer ticks. A
// non-empty `lost` is put on a line of its own before the strengths.
void StartCivilWar(Game& game, const std::string& lost) {
  const GameState& s = game.state;
  game.sound.PlayRev();
  frmMain& main = game.Get<frmMain>();
  main.Show();
  game.Say((lost.empty() ? "" : lost + "\n") + "Your strength is " + Digits(s.OwnStrength) +
           "! Revolutioneries' strength is " + Digits(s.RevStrength) + "! A small civil war starts.");
  main.Timer3.SetInterval(frmMain::kTimer3Ms);
}

void frmMain::Choose() {
  // Comes first because the captions below read the percentages of the personal army and the
  // parties.
  ShareStrengths(s_);
  game_.forms.Unload(frmChoose::kName);  // the list always starts from its design
  frmChoose& list = game_.Get<frmChoose>();
  list.Label1.Caption = "Mr.President, your personal army Strength is at " + Digits(s_.PersonalArmyPercent) +
                        "% but you can ask help from one of the following parties";
  // Counts the buttons from 1, without gaps, while p runs over the parties. If the Workers and
  // Peasants rebel, button 1 belongs to the Businessmen, and ButtonParty is what leads from the
  // button back to party 3.
  int i = 0;
  for (int p = Workers; p <= Police && i < frmChoose::kButtons; ++p) {
    if (s_.InRevolution[p] != 0) continue;
    ++i;
    platform::Control& button = *list.Command1[i];
    const double share = std::round(static_cast<double>(s_.StrengthPercent[p]));
    button.Caption = kButtonTexts[p] + platform::FormatThousands(static_cast<std::int64_t>(share)) + "%";
    list.Height += kButtonRowHeight;
    button.Visible = true;
    s_.ButtonParty[i] = static_cast<u8>(p);
  }
  list.Offer();
}

// One tick fights the battle. In a coup that is won the timer keeps running, and a second tick
// replaces the beaten chief and ends the episode; in an ordinary revolution the first tick does
// everything.
void frmMain::Timer3_Timer() {
  if (s_.CoupChief == kArmyChiefBeaten || s_.CoupChief == kPoliceChiefBeaten) {
    // Stopped before DoEvents lets other events run: CoupChief still holds the beaten value there,
    // so another tick would replace the chief again.
    Timer3.SetInterval(0);
    if (s_.CoupChief == kArmyChiefBeaten) NewArmyChief();
    else NewPoliceChief();
    game_.loop.DoEvents();
    EndEpisode();
    s_.CoupChief = 0;
    return;
  }
  const bool coup = s_.CoupChief == ArmyChiefPost || s_.CoupChief == PoliceChiefPost;
  if (!coup) Timer3.SetInterval(0);  // a coup's timer ticks again for the chief

  // Chosen from the strengths before the rolls are added, and the own die is thrown before the
  // rebels', each after a reseed.
  const BattleDice dice = DiceOfBattle(s_);
  game_.Get<ZemKolvar>().SetRed(false);
  game_.random.Reseed();
  const int ownRoll = game_.random.Die(dice.own);
  game_.random.Reseed();
  const int rebelRoll = game_.random.Die(dice.rebels);
  if (!Battle(s_, ownRoll, rebelRoll)) {
    game_.Say(kLost);
    s_.PresidentDead = 1;
    Timer4.SetInterval(kTimer4AfterVerdictMs);
    // Needed for a lost coup, whose timer was left running above; another tick would fight the
    // battle again after the president's death.
    Timer3.SetInterval(0);
    return;
  }
  game_.Say(kWon);
  PunishRebels(s_, game_.random);
  EndOfTurn2();
  s_.PoliceFailed = 0;
  // In a coup the end of the episode is left to the next tick, after the new chief is in office.
  if (s_.CoupChief == ArmyChiefPost) {
    s_.CoupChief = kArmyChiefBeaten;
  } else if (s_.CoupChief == PoliceChiefPost) {
    s_.CoupChief = kPoliceChiefBeaten;
  } else {
    EndEpisode();
  }
}

}  // namespace zk
