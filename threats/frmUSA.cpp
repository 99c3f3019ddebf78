// The C.I.A. window.
#include "threats/frmUSA.h"

#include "frame/Game.h"
#include "frame/frmMain.h"
#include "platform/Numbers.h"

namespace zk {

using namespace platform;

// Announces the C.I.A.'s attempt; its only button plays the sound, counts the attempt and arms
// frmMain's Timer6.
frmUSA::frmUSA(Game& game) : Form(game.forms, kName, 6945, 3015), game_(game) {
  AddLabel("Label1", -1, {120, 120, 6705, 1755}, {colors::White, {"Arial", 36}, Align::Center},
           "Assasination attempt from C.I.A !");
  AddButton("Command1", -1, {2565, 1980, 1815, 915}, "Shit!", colors::Yellow, {"Arial", 36}).Click = [this] {
    Command1_Click();
  };
}

void frmUSA::Command1_Click() {
  GameState& s = game_.state;
  game_.sound.PlayClick();
  Hide();
  game_.sound.PlayAssasin5();
  // The sum is an int, so 255 + 1 reaches Sat as 256 instead of wrapping to 0.
  s.AssassinationAttempts = Sat<u8>(s.AssassinationAttempts + 1);
  game_.Get<frmMain>().Timer6.SetInterval(frmMain::kTimer6Ms);
}

}  // namespace zk
