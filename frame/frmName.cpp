// The name dialog of a new reign.
#include "frame/frmName.h"

#include "frame/Game.h"

namespace zk {

using namespace platform;

frmName::frmName(Game& game) : Form(game.forms, kName, 7455, 3180), game_(game) {
  BackColor = colors::Black;
  AddLabel("Label3", -1, {840, 0, 5775, 1815}, {colors::White, {"Arial Narrow", 24}, Align::Center},
           "Please enter your name so the history will know who this bastard is!");
  // Command3_Click finds this box by the name "Text1", so a rename has to be made in both places.
  Control& box = Add(ControlKind::TextBox, "Text1");
  box.Place(840, 1800, 5775, 630);
  box.BackColor = colors::Yellow;
  box.Alignment = Align::Center;
  box.font = {"Arial Narrow", 24, false};
  AddButton("Command3", -1, {3360, 2520, 975, 615}, "OK", colors::Yellow, {"Arial Narrow", 18}).Click = [this] { Command3_Click(); };
}

// The name is taken as typed, an empty one included. It is read before the form is unloaded,
// because it lives in this form's own text box.
void frmName::Command3_Click() {
  game_.state.PresidentName = (*this)("Text1").Caption;
  Hide();
  game_.forms.Unload(kName);
  game_.sound.PlayClick();
}

}  // namespace zk
