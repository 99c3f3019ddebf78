// The intelligence report window.
#include "decisions/frmAIN.h"

#include "frame/Game.h"

namespace zk {

using namespace platform;

namespace {

// Builds the report window in its neutral state: a name box and two small squares per party, a
// legend and an empty paragraph. ArmyIn later widens the squares into bars and writes the
// paragraph, finding the controls by name and party number. Slot 0 of the tables is a filler, so
// that parties 1 to 7 index them directly.
constexpr int kRevolutionTop[8] = {0, 800, 1290, 1800, 2280, 2760, 3240, 3720};
// Each yellow bar starts 160 to 185 twips below its red one, less than the bar size of 195, so the
// pair overlaps slightly.
constexpr int kAttemptTop[8] = {0, 960, 1475, 1965, 2445, 2925, 3405, 3885};
// The name boxes end at 120 + 2115 = 2235, so the bars cover their last 75 twips.
constexpr int kBarLeft = 2160;

TextStyle Narrow(Color color, double size, Align align = Align::Left) { return {color, {"Arial Narrow", size}, align}; }

Control& Square(Form& f, const char* name, int index, int left, int top, Color fill) {
  Control& c = f.Add(ControlKind::Shape, name, index);
  c.Place(left, top, frmAIN::kBarSize, frmAIN::kBarSize);
  c.BackColor = fill;
  c.Transparent = false;
  return c;
}

}  // namespace

frmAIN::frmAIN(Game& game) : Form(game.forms, kName, 10530, 7275) {
  BackColor = colors::Black;
  BorderStyle = Border::FixedSingle;
  AddLabel("Label6", -1, {0, 120, 10530, 555}, Narrow(colors::Yellow, 24, Align::Center),
           "Intelligence Service Report");
  for (int k = 1; k <= 7; ++k) {
    Control& name = AddLabel("Label1", k, {120, 720 + 480 * (k - 1), 2115, 495}, Narrow(colors::White, 18), kParties[k]);
    name.BorderStyle = 1;
    name.WordWrap = false;
  }
  // The bars lie over the names' right edge, as drawn.
  for (int k = 1; k <= 7; ++k) {
    // A party that poses no threat keeps these plain squares, as only matching parties have their
    // bars widened.
    Square(*this, "Rpro", k, kBarLeft, kRevolutionTop[k], colors::Red);
    Square(*this, "APro", k, kBarLeft, kAttemptTop[k], colors::Yellow);
  }
  struct Legend {
    const char* square;
    const char* label;
    int top;
    Color color;
    const char* text;
  };
  const Legend legend[2] = {{"Shape1", "Label2", 4200, colors::Yellow, "Possibility to make an assasination attempt"},
                            {"Shape2", "Label3", 4440, colors::Red, "Possibility to start a Revolution "}};
  for (const Legend& l : legend) {
    Square(*this, l.square, -1, 120, l.top + 15, l.color);
    AddLabel(l.label, -1, {360, l.top, 6000, 255}, Narrow(colors::White, 9.75), l.text).WordWrap = false;
  }
  // ArmyIn looks this label up by name to write its text.
  AddLabel("Label4", -1, {0, 4800, 10515, 2415}, Narrow(colors::White, 18));
}

}  // namespace zk
