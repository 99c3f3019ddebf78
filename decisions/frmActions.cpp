// The action list and its refusals.
#include "decisions/frmActions.h"

#include "decisions/Actions.h"
#include "frame/Game.h"
#include "frame/frmMain.h"
#include "platform/Numbers.h"

namespace zk {

using namespace platform;

namespace {

// Shows the actions as a grid of buttons and decides whether a clicked one may go ahead. The
// button's index is the action number throughout: it picks the table row, goes through the click
// handler to the check and ends up in the state's ActionIndex. A refusal is turned into a message
// and ends the click; otherwise control passes to the main form.
enum ActionColumn { Hidden, LeftColumn, RightColumn };
struct ActionButton {
  const char* caption;
  ActionColumn column;
  int top;
};
// The position in this table is the action number, so rows must not be reordered or removed. Rows
// 0 and 23 are hidden placeholders that keep the numbering intact. Screen order is set by the top
// value alone: 14 stands above 13.
const ActionButton kButtons[26] = {
    {"", Hidden, 0},
    {"Decrease  Education  expenses", LeftColumn, 0},
    {"Increase  Education expenses", LeftColumn, 600},
    {"Decrease  Health  expenses", LeftColumn, 1200},
    {"Increase  Health  expenses", LeftColumn, 1800},
    {"Decrease  Allowances", LeftColumn, 2400},
    {"Increase  Allowances", LeftColumn, 3000},
    {"Decrease  Army  funds", LeftColumn, 3600},
    {"Increase  Army  funds", LeftColumn, 4200},
    {"Decrease  Police  funds", LeftColumn, 4800},
    {"Increase  Police  funds", LeftColumn, 5400},
    {"Decrease Unemployment Benefits", LeftColumn, 6000},
    {"Increase Unemployment Benefits", LeftColumn, 6600},
    {"Sack Police Chief !", RightColumn, 600},
    {"Sack Army Chief !", RightColumn, 0},
    {"Sell an island for 150.000.000$!", RightColumn, 1200},
    {"Increase your Personal Army.", RightColumn, 1800},
    {"Run a Personal Campaing!", RightColumn, 2400},
    {"Attack the Guerillas!", RightColumn, 3000},
    {"Execute all the Prisoners!", RightColumn, 4800},
    {"Release all the Prisoners!", RightColumn, 5400},
    {"Arrest your enemies!", RightColumn, 6000},
    {"Kiss Americans ass!", RightColumn, 6600},
    {"", Hidden, 0},
    {"Ask Americans for an aid!", RightColumn, 3600},
    {"Buy an escape helicopter!", RightColumn, 4200},
};

constexpr int kAttackGuerrillas = 18;
constexpr int kSellIsland = 15;
constexpr int kAskAid = 24;
constexpr int kHelicopter = 25;

}  // namespace

void frmMain::OpenActions() { game_.Get<frmActions>().Show(); }

frmActions::frmActions(Game& game) : Form(game.forms, kName, 11625, 7230), game_(game) {
  BackColor = colors::Black;
  BorderStyle = Border::FixedSingle;
  for (int i = 0; i < 26; ++i) {
    const ActionButton& b = kButtons[i];
    Control& c = AddButton("Command1", i, {b.column == RightColumn ? 5880 : 120, b.top, 5655, 600}, b.caption,
                           colors::Yellow, {"Arial Narrow", 18});
    c.Visible = b.column != Hidden;
    // The index is captured by value, because the loop variable is gone by the time a click
    // arrives.
    c.Click = [this, i] { Command1_Click(i); };
  }
}

Refusal ChooseAction(GameState& s, int action) {
  // Only a war against someone other than the guerrillas is refused here. If the Army is already
  // after them, the click goes on to the ActionDone test, which a granted request of type 7 has
  // set for action 18.
  if (s.WarState != 0 && s.AttackingGuerrillas == 0 && action == kAttackGuerrillas) return Refusal::ArmyAtWar;
  if (s.IslandsSold >= 3 && action == kSellIsland) return Refusal::IslandsSold;
  // The two refusals above return first and leave the earlier ActionIndex standing; the ones below
  // come after the change.
  s.ActionIndex = static_cast<i16>(action);
  // Actions 24 and 25 are exempt, as they have their own tests: aid depends on the months left in
  // AidWait, whatever its ActionDone mark says, and the helicopter has its own wording.
  if (s.ActionDone[action] == 1 && action < kAskAid) return Refusal::DoneThisMonth;
  if (action == kAskAid && s.AidWait > 0) return Refusal::AidTooEarly;
  if (action == kHelicopter && s.ActionDone[kHelicopter] == 1) return Refusal::HelicopterOwned;
  return Refusal::None;
}

std::string RefusalText(Refusal refusal, const GameState& s) {
  switch (refusal) {
    case Refusal::ArmyAtWar:
      return "Mr.President, the Army is busy right now. We are in war in case you didn't notice! . . .";
    case Refusal::IslandsSold:
      return "Once we had three beautiful islands, but you sold them all!";
    case Refusal::DoneThisMonth:
      return "Mr.President, you have already done that! You can try again next month.";
    case Refusal::AidTooEarly:
      // The wait is read from the state when the text is made: an AidWait of 3 gives "Try again in
      // 3 months."
      return "Mr.President, it's too early to ask for another aid. Try again in " + Digits(s.AidWait) + " months.";
    case Refusal::HelicopterOwned:
      return "But Mr.President, you already have one!";
    // Nothing to say: this leaves the switch and returns the empty text.
    case Refusal::None:
      break;
  }
  return "";
}

void frmActions::Refuse(const std::string& text) {
  Hide();
  game_.Say(text);
}

void frmActions::Command1_Click(int Index) {
  game_.sound.PlayClick();
  const Refusal refusal = ChooseAction(game_.state, Index);
  if (refusal != Refusal::None) {
    Refuse(RefusalText(refusal, game_.state));
    return;
  }
  Hide();
  // ShowAction is given no number; ChooseAction has already put it in ActionIndex.
  game_.Get<frmMain>().ShowAction();
}

}  // namespace zk
