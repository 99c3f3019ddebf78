// The war result window.
#include "threats/frmWAR.h"

#include "frame/Game.h"

namespace zk {

using namespace platform;

// Builds a black window with one centred white label, created without text for the war's result.
frmWAR::frmWAR(Game& game)
    : Form(game.forms, kName, 6945, 2115),
      Label1(AddLabel("Label1", -1, {120, 120, 6735, 1935}, {colors::White, {"Arial Narrow", 20.25}, Align::Center})) {
  BackColor = colors::Black;
}

}  // namespace zk
