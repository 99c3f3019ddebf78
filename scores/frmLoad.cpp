// The load window.
#include "scores/frmLoad.h"

#include "frame/Game.h"

namespace zk {

using namespace platform;

// Builds the load window from the same slot rows as the save window. Picking an option stores the
// slot in the game's record, where LoadGame looks for it when "Load" is pressed.
frmLoad::frmLoad(Game& game) : Form(game.forms, kName, 3615, 4245), game_(game) {
  BackColor = colors::Black;
  rows = AddSlotRows(*this, "Load Game", colors::Yellow, "Load");
  for (int n = 1; n <= 5; ++n) rows.options[n - 1]->Click = [this, n] { Option_Click(n); };
  (*this)("Command1").Click = [this] { Command1_Click(); };
  (*this)("Command2").Click = [this] { Command2_Click(); };
}

void frmLoad::Option_Click(int n) {
  game_.sound.PlayClick();
  game_.state.SaveSlot = static_cast<u8>(n);
  ChooseOption(rows, n);
}

void frmLoad::Command1_Click() {
  game_.sound.PlayClick();
  if (game_.state.SaveSlot < 1 || game_.state.SaveSlot > 5) {
    game_.Say("Mr.President, choose a slot first.");
    return;
  }
  // The result is not needed: LoadGame reports a failure itself, and the window closes either way.
  LoadGame(game_);
  Hide();
  game_.forms.Unload(kName);
}

void frmLoad::Command2_Click() {
  game_.sound.PlayClick();
  Hide();
  game_.forms.Unload(kName);
}

}  // namespace zk
