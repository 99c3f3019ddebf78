// The message window.
#include "frame/ZemKolvar.h"

#include "frame/Game.h"

namespace zk {

using namespace platform;

ZemKolvar::ZemKolvar(Game& game) : Form(game.forms, kName, 12000, 9000), Label1(Add(ControlKind::Label, "Label1")) {
  Caption = "Zem Kolvar";
  Maximized = true;
  BackColor = colors::Black;
  Label1.Place(2400, 3840, 7335, 2775);
  Label1.font = {"Arial Narrow", 18, false};
  Label1.ForeColor = colors::White;
  Label1.Alignment = Align::Center;
  Label1.Transparent = true;
  Label1.WordWrap = true;
}

}  // namespace zk
