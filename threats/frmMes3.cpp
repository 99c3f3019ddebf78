// The betrayal message.
#include "threats/frmMes3.h"

#include "frame/Game.h"
#include "frame/frmMain.h"

namespace zk {

using namespace platform;

// Shows the news of a betrayal in a label created without text. Its one button hides the window
// and then hands control to frmMain::RevolutionStart, which carries the coup on.
frmMes3::frmMes3(Game& game)
    : Form(game.forms, kName, 6945, 3150),
      Label1(AddLabel("Label1", -1, {105, 120, 6735, 2055}, {colors::White, {"Arial Narrow", 26.25}, Align::Center})),
      game_(game) {
  BackColor = colors::Black;
  AddButton("Command1", -1, {2505, 2175, 1935, 855}, "Ooops!", colors::Yellow, {"Arial Narrow", 26.25}).Click = [this] {
    Command1_Click();
  };
}

void frmMes3::Command1_Click() {
  game_.sound.PlayClick();
  Hide();
  game_.Get<frmMain>().RevolutionStart();
}

}  // namespace zk
