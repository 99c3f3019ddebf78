// The start menu.
#include "frame/frmStart.h"

#include "frame/Game.h"
#include "frame/Module1.h"
#include "frame/ZemKolvar.h"
#include "frame/frmMain.h"
#include "frame/frmName.h"
#include "frame/frmNotice.h"
#include "platform/ProgramFolder.h"

namespace zk {

using namespace platform;

namespace {
// Command2_Click indexes this table with DifficultyLevel, so the order must follow the numeric
// values of Easy, Normal and Hard.
const char* const kLevelCaptions[3] = {"Level Easy", "Level Normal", "Level Hard"};
}

frmStart::frmStart(Game& game) : Form(game.forms, kName, 12000, 9000), game_(game) {
  BackColor = colors::Black;
  AddLabel("Label1", -1, {0, 720, 12015, 1575}, {colors::Yellow, {"Arial Narrow", 72}, Align::Center}, "Zem Kolvar");
  AddLabel("Label2", -1, {0, 2280, 12015, 375}, {colors::White, {"Arial Narrow", 18}, Align::Center},
           "Come be the bastard!");
  struct Button {
    const char* name;
    int top;
    const char* caption;
    void (frmStart::*click)();
  };
  // Each top lies 720 below the last, so buttons 615 high leave gaps of 105; a new row needs the
  // same step.
  const Button buttons[] = {{"Command2", 3960, "Level Normal", &frmStart::Command2_Click},
                            {"Command1", 4680, "Start Game", &frmStart::Command1_Click},
                            {"Command5", 5400, "How To Play", &frmStart::Command5_Click},
                            {"Command3", 6120, "Quit Game", &frmStart::Command3_Click}};
  for (const Button& b : buttons) {
    Control& c = AddButton(b.name, -1, {4800, b.top, 2655, 615}, b.caption, colors::Yellow, {"Arial Narrow", 18});
    // The member pointer is copied because b refers into a local array that is gone by the time a
    // button is clicked.
    auto click = b.click;
    c.Click = [this, click] { (this->*click)(); };
  }
}

// This matches the caption "Level Normal" that the constructor gives Command2; a different default
// needs both changed.
void frmStart::Form_Load() { game_.state.DifficultyLevel = Normal; }

void frmStart::Command2_Click() {
  game_.sound.PlayClick();
  u8& level = game_.state.DifficultyLevel;
  // The level cycles Normal, Hard, Easy and back to Normal, so three clicks return to the start.
  level = level == Normal ? Hard : (level == Hard ? Easy : Normal);
  (*this)("Command2").Caption = kLevelCaptions[level];
}

void frmStart::Command1_Click() {
  game_.sound.PlayClick();
  Hide();
  ZemKolvar& messages = game_.Get<ZemKolvar>();
  messages.Show();
  // The message window is only a backdrop, so it is disabled to keep it from taking input.
  messages.Enabled = false;
  game_.Get<frmMain>().Show();
  // The name dialog below holds this routine until it is closed, so the windows just shown are
  // synced and pending events handled first.
  game_.forms.Sync();
  game_.loop.DoEvents();
  game_.Get<frmName>().Show(true);
}

void frmStart::Command5_Click() {
  game_.sound.PlayClick();
  game_.sound.PlayClick();
  OpenHelpManual(game_);
}

void frmStart::Command3_Click() {
  game_.sound.PlayClick();
  // This undoes the SetDisplayMode made when the logo was clicked, and comes before the loop is
  // told to quit.
  Module1::RestoreDisplayMode(game_);
  game_.loop.Quit();
}

// Two failures are told apart: a missing file is reported without trying to open it, and a file
// that is there but cannot be opened gets its own message.
void OpenHelpManual(Game& game) {
  std::string path = game.Path("\\Data\\Manual.htm");
  // The message window may be hidden or covered here: the notice stands on top.
  if (!FileExists(path)) {
    game.Get<frmNotice>().Tell("Mr.President, the help manual (Data\\Manual.htm) is missing.");
    return;
  }
  if (!game.documents.Open(path))
    game.Get<frmNotice>().Tell("Mr.President, no program on this computer could open the help manual.");
}

}  // namespace zk
