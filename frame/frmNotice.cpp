// A notice to read before going on.
#include "frame/frmNotice.h"

#include "frame/Game.h"

namespace zk {

using namespace platform;

frmNotice::frmNotice(Game& game)
    : Form(game.forms, kName, 6000, 1800),
      Label1(AddLabel("Label1", -1, {240, 150, 5520, 900}, {colors::White, {"Arial Narrow", 18}, Align::Center})),
      game_(game) {
  BackColor = colors::Black;
  BorderStyle = Border::FixedSingle;
  AddButton("Command1", -1, {2392, 1170, 1215, 495}, "Ok", colors::Yellow, {"Arial Narrow", 18}).Click = [this] {
    Command1_Click();
  };
}

// The text is set before Show(true), which does not return until the notice is closed; text set
// afterwards would come too late to be read.
void frmNotice::Tell(const std::string& text) {
  Label1.Caption = text;
  Show(true);
}

// Hiding the form closes the notice, which lets the waiting Tell return.
void frmNotice::Command1_Click() {
  game_.sound.PlayClick();
  Hide();
}

}  // namespace zk
