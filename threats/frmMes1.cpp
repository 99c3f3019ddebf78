// The execution message after a failed assassination.
#include "threats/frmMes1.h"

#include "frame/Game.h"
#include "frame/frmMain.h"

namespace zk {

using namespace platform;

// Shows the caption set by frmAFailed, which has already applied the executions' effects. The
// button only ends the month.
frmMes1::frmMes1(Game& game)
    : Form(game.forms, kName, 5955, 2895),
      Label1(AddLabel("Label1", -1, {120, 120, 5715, 2040}, {colors::Yellow, {"Arial Narrow", 21.75}, Align::Center})),
      game_(game) {
  BackColor = colors::Black;
  AddButton("Command1", -1, {2370, 2280, 1215, 495}, "Ok", colors::Yellow, {"Arial Narrow", 18}).Click = [this] {
    Command1_Click();
  };
}

void frmMes1::Command1_Click() {
  game_.sound.PlayClick();
  Hide();
  frmMain& main = game_.Get<frmMain>();
  // The same two calls in the same order as after "Let them live", so both answers close the month
  // alike.
  main.EndEpisode();
  main.EndOfTurn2();
}

}  // namespace zk
