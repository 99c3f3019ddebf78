// The options menu and its six items.
#include "scores/frmOptions.h"

#include "frame/Game.h"
#include "frame/Module1.h"
#include "frame/frmMain.h"
#include "frame/frmStart.h"
#include "scores/frmAbout.h"
#include "scores/frmHistory.h"
#include "scores/frmTop102.h"

namespace zk {

using namespace platform;

namespace {
// Lays out the six menu labels from one table and sends their clicks and mouse moves to shared
// handlers by item index. That index is also the label's place in Label5, so the constructor, the
// highlight and the click switch must agree on these values. Most items hide the menu before they
// open their own window.
enum Item { RestartItem = 0, AboutItem, QuitItem, HelpItem, HistoryItem, TopTenItem };

// The items from the top down; their indices are not in screen order.
struct Place {
  int index;
  int top;
  const char* caption;
};
// Tops are 600 apart in screen order. History, for example, is first at 360 although its index is
// 4.
constexpr Place kPlaces[] = {{HistoryItem, 360, "History"}, {TopTenItem, 960, "Top 10"}, {HelpItem, 1560, "Help"},
                             {RestartItem, 2160, "Restart"}, {AboutItem, 2760, "About"},  {QuitItem, 3360, "Quit"}};

void Colour(Control& item, Color text, Color back) {
  item.ForeColor = text;
  item.BackColor = back;
}
}  // namespace

frmOptions::frmOptions(Game& game) : Form(game.forms, kName, 4200, 4200), game_(game) {
  BackColor = colors::Black;
  for (const Place& p : kPlaces) {
    Control& item = AddLabel("Label5", p.index, {480, p.top, 3135, 495}, {colors::Black, {"Arial", 18}, Align::Center},
                             p.caption);
    // The highlight swaps background colours, so the label has to paint its own background.
    item.Transparent = false;
    item.BackColor = colors::Yellow;
    item.WordWrap = false;
    const int i = p.index;
    item.Click = [this, i] { Label5_Click(i); };
    item.MouseMove = [this, i] { Label5_MouseMove(i); };
    // Stored by item index, not by loop position, since the handlers look labels up that way.
    Label5[i] = &item;
  }
}

// The History item carries the president's name once there is one; with an empty name it keeps its
// caption.
void frmOptions::Form_Load() {
  const std::string& name = game_.state.PresidentName;
  if (!name.empty()) Label5[HistoryItem]->Caption = name;
}

void frmOptions::Label5_Click(int Index) {
  game_.sound.PlayClick();
  switch (Index) {
    case RestartItem:
      Hide();
      game_.state.RestartArmed = 1;
      game_.Get<frmTop102>().GRestart();
      break;
    case AboutItem:
      Hide();
      game_.Get<frmAbout>().Show(true);
      break;
    case QuitItem:
      Module1::RestoreDisplayMode(game_);
      game_.loop.Quit();
      break;
    case HelpItem:
      game_.sound.PlayClick();
      game_.sound.PlayClick();
      OpenHelpManual(game_);
      break;
    case HistoryItem: {
      frmHistory& history = game_.Get<frmHistory>();
      history.Fill(game_.state);
      Hide();
      history.Show();
      break;
    }
    case TopTenItem:
      Hide();
      game_.Get<frmMain>().See();
      break;
    default:
      break;
  }
}

// Puts all six items back to black on yellow before lighting the one under the mouse, so the item
// lit before needs no event of its own. Index must be 0 to 5, as it is used unchecked.
void frmOptions::Label5_MouseMove(int Index) {
  for (Control* item : Label5) Colour(*item, colors::Black, colors::Yellow);
  Colour(*Label5[Index], colors::White, colors::Black);
}

}  // namespace zk
