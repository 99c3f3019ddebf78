// The message window.
#include "frame/ZemKolvar.h"

#include "frame/Game.h"

namespace zk {

using namespace platform;

// The Form base is built first, so AddLabel can already create the control that the reference
// Label1 is bound to.
ZemKolvar::ZemKolvar(Game& game)
    : Form(game.forms, kName, 12000, 9000),
      Label1(AddLabel("Label1", -1, {2400, 3840, 7335, 2775}, {colors::White, {"Arial Narrow", 18}, Align::Center})) {
  Caption = "Zem Kolvar";
  Maximized = true;
  BackColor = colors::Black;
}

}  // namespace zk
