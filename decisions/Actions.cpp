// Carrying out an action: its file's changes, then its own rule, its mark
// and the strength bookkeeping.
#include "decisions/Actions.h"

#include <memory>
#include <string>

#include "decisions/EffectFile.h"
#include "decisions/Effects.h"
#include "decisions/frmShow.h"
#include "frame/Game.h"
#include "frame/frmMain.h"
#include "platform/Numbers.h"

namespace zk {

using platform::Digits;
using platform::Sat;

namespace {

// Turns the action number in ActionIndex into changes of the game state. ShowAction and MakeAction
// both read the action's file first and stop if it cannot be used; the one fills the preview, the
// other hands the file to TakeAction. TakeAction touches the state alone and returns in
// ActionAftermath what needs the form: a chief to appoint or the Americans to ask. MakeAction does
// those after showing the outcome. Sums that could outgrow a field are worked out in a wider type,
// then narrowed by Sat.
constexpr i32 kIslandPrice = 150000000;
constexpr i32 kCampaignCost = 5000000;
constexpr i32 kHelicopterPrice = 10000000;
constexpr i32 kAid = 50000000;
constexpr u8 kAidWaitMonths = 12;
constexpr i32 kPersonalArmyPay = 7000;
// Aid is refused from this value up: 39 still gets it, 40 does not.
constexpr i16 kAidLimit = 40;

// The action's file, read and checked whole; nullptr, with the refusal on the
// message window, when it cannot be used.
std::shared_ptr<const EffectFile> ReadActionFile(Game& game, int action) {
  // Action 7 gives "Actions\7". The leading backslash is added for the path alone, so the refusal
  // shows the name without it.
  const std::string name = "Actions\\" + Digits(action);
  std::string why;
  std::shared_ptr<const EffectFile> file = game.files.Read<EffectFile>(game.Path("\\" + name), &why);
  if (!file) game.Say("Mr.President, the papers for this action are lost (" + name + " " + why + ").");
  return file;
}

void AttackGuerrillas(GameState& s) {
  s.Expenses[StateExpenses] = RaisedBy(s.Expenses[StateExpenses], 50);
  s.AttackingGuerrillas = 1;
  s.WarState = 1;
  // The force is a percentage: strength 15 makes 20, which kills 400 of 2,000 guerrillas. The army
  // loses 0.8 %, so 80 of 10,000 soldiers, and the victims rise by 480.
  const i16 force = Sat<i16>(s.PartyStrength[Guerrillas] + 5);
  const i32 guerrillasKilled = Sat<i32>(static_cast<double>(s.PartyPopulation[Guerrillas]) / 100 * force);
  s.PartyPopulation[Guerrillas] = Sat<i32>(static_cast<std::int64_t>(s.PartyPopulation[Guerrillas]) - guerrillasKilled);
  const i32 soldiersKilled = Sat<i32>(static_cast<double>(s.PartyPopulation[Army]) / 100 * 0.8);
  s.PartyPopulation[Army] = Sat<i32>(static_cast<std::int64_t>(s.PartyPopulation[Army]) - soldiersKilled);
  s.Victims = Sat<i32>(static_cast<std::int64_t>(s.Victims) + guerrillasKilled);
  s.Victims = Sat<i32>(static_cast<std::int64_t>(s.Victims) + soldiersKilled);
}

void ExecutePrisoners(GameState& s) {
  // The prisoners must be counted as victims before their number is cleared below.
  s.Victims = Sat<i32>(static_cast<std::int64_t>(s.Victims) + s.PartyPopulation[Prisoners]);
  s.Expenses[Prisons] = 0;
  s.PartyStrength[Prisoners] = 0;
  s.PartyPopulation[Prisoners] = 0;
  s.PartyOpposition[Prisoners] = 0;
}

void ArrestEnemies(GameState& s) {
  struct Arrest {
    Party group;
    i32 people;
  };
  const Arrest arrests[] = {{Workers, 10211}, {Peasants, 9789}, {Businessmen, 11}, {Industrialists, 6}, {Landowners, 4}};
  std::int64_t arrested = 0;
  // Summed from the table, here 20,021, so a changed row keeps the prisoners in step with the
  // groups they come from.
  for (const Arrest& a : arrests) arrested += a.people;
  s.PartyPopulation[Prisoners] = Sat<i32>(s.PartyPopulation[Prisoners] + arrested);
  // Worked out afresh from all prisoners, old and new, so it has to follow the line above.
  s.Expenses[Prisons] = Sat<i32>(static_cast<std::int64_t>(s.PartyPopulation[Prisoners]) * kPrisonerKeep);
  for (const Arrest& a : arrests)
    s.PartyPopulation[a.group] = Sat<i32>(static_cast<std::int64_t>(s.PartyPopulation[a.group]) - a.people);
}

// The budget actions 1 to 12: odd numbers lower a line by 10 %, even ones
// raise it; both buttons of the line are done for the month.
void ChangeBudgetLine(GameState& s, int action) {
  static const ExpenseLine kLines[6] = {Education, HealthCare, Allowances, ArmyLine, PoliceLine, Unemployment};
  i32& line = s.Expenses[kLines[(action - 1) / 2]];
  const bool lower = action % 2 == 1;
  line = lower ? LoweredBy(line, 10) : RaisedBy(line, 10);
  // Marks the other button of the pair, so action 7 marks 8; TakeAction marks the action itself.
  s.ActionDone[lower ? action + 1 : action - 1] = 1;
}

}  // namespace

ActionAftermath TakeAction(GameState& s, const EffectFile& file, int action) {
  // The file's changes come first, so the rules below work on the figures they leave.
  ApplyChanges(s, file);
  ActionAftermath next;
  if (action >= 1 && action <= 12) {
    ChangeBudgetLine(s, action);
  } else {
    switch (action) {
      case 13:
        next.appoint = PoliceChiefPost;
        break;
      case 14:
        next.appoint = ArmyChiefPost;
        break;
      case 15:
        s.Treasury = Sat<i32>(static_cast<std::int64_t>(s.Treasury) + kIslandPrice);
        s.IslandsSold = Sat<u8>(s.IslandsSold + 1);
        break;
      case 16:
        s.PersonalArmy = Sat<i16>(s.PersonalArmy + 5);
        s.PersonalArmyMembers = Sat<i32>(static_cast<std::int64_t>(s.PersonalArmyMembers) + 500);
        // The pay is set from the new head count, not added to: going from 500 to 1,000 members
        // makes it 7,000,000.
        s.Expenses[PersonalArmyLine] = Sat<i32>(static_cast<std::int64_t>(s.PersonalArmyMembers) * kPersonalArmyPay);
        break;
      case 17:
        s.Treasury = Sat<i32>(static_cast<std::int64_t>(s.Treasury) - kCampaignCost);
        break;
      case 18:
        AttackGuerrillas(s);
        break;
      case 19:
        ExecutePrisoners(s);
        break;
      case 20:
        ReleasePrisoners(s);
        break;
      case 21:
        ArrestEnemies(s);
        break;
      case 24:
        // Set whatever the answer will be, as AidAnswer is called only after this returns.
        s.AidAsked = 1;
        next.askAmericans = true;
        break;
      case 25:
        s.Treasury = Sat<i32>(static_cast<std::int64_t>(s.Treasury) - kHelicopterPrice);
        break;
      default:  // 22 brings nothing beyond its file
        break;
    }
  }
  // The bounds check guards the index alone; a number outside the table has still had its file
  // applied.
  if (action >= 0 && action < static_cast<int>(s.ActionDone.size())) s.ActionDone[action] = 1;
  FixNum(s);
  return next;
}

// A refusal leaves the treasury and the wait as they were. Both answers are string literals, so
// the pointer stays valid.
const char* AidAnswer(GameState& s) {
  if (s.AmericanOpposition >= kAidLimit) return "Americans say no to your request!";
  s.Treasury = Sat<i32>(static_cast<std::int64_t>(s.Treasury) + kAid);
  s.AidWait = kAidWaitMonths;
  return "Americans will give you an aid of 50.000.000 dollars!";
}

void frmMain::ShowAction() {
  std::shared_ptr<const EffectFile> file = ReadActionFile(game_, s_.ActionIndex);
  if (!file) return;
  frmShow& preview = game_.Get<frmShow>();
  preview.Show();
  preview.Fill(*file);
}

// The chief's appointment and the Americans' answer come after the rest of
// the action: each writes the message line over the outcome.
void frmMain::MakeAction() {
  // The file is asked for again, not taken from the preview, so it can be refused here too; the
  // state is then left unchanged.
  std::shared_ptr<const EffectFile> file = ReadActionFile(game_, s_.ActionIndex);
  if (!file) return;
  const ActionAftermath next = TakeAction(s_, *file, s_.ActionIndex);
  game_.Say(file->Outcome());
  if (next.appoint == PoliceChiefPost) NewPoliceChief();
  if (next.appoint == ArmyChiefPost) NewArmyChief();
  if (next.askAmericans) AmericanAid();
}

// AidAnswer pays out the aid as well as wording the reply, so it must run once for each request.
void frmMain::AmericanAid() { game_.Say(AidAnswer(s_)); }

}  // namespace zk
