// The About box.
#include "scores/frmAbout.h"

#include "frame/Game.h"

namespace zk {

using namespace platform;

namespace {
// Builds the About box from a picture, a credits style shared by its labels, and one click handler
// for each clickable part. The form, the picture and the four labels each have their own handler,
// but every handler goes straight to Close(), so a click has the same effect wherever it lands.
// Nothing here reads or changes the game's record.
TextStyle Credits(double points, Align align = Align::Left) { return {colors::White, {"Arial Narrow", points}, align}; }
}  // namespace

frmAbout::frmAbout(Game& game) : Form(game.forms, kName, 5775, 2880), game_(game) {
  BackColor = colors::Black;
  BorderStyle = Border::FixedSingle;

  Control& picture = Add(ControlKind::Image, "Image1");
  picture.Place(0, 0, 1200, 1185);
  picture.Picture = game.Path("\\res\\about.png");
  picture.Click = [this] { Image1_Click(); };

  AddLabel("Label2", -1, {1440, 720, 4215, 255}, Credits(9.75), "Zem Kolvar: a small country, a big chair.")
      .Click = [this] { Label2_Click(); };
  AddLabel("Label3", -1, {1440, 960, 4215, 255}, Credits(9.75), "Game, pictures and sounds by the Zem Kolvar team.")
      .Click = [this] { Label3_Click(); };
  AddLabel("Label4", -1, {0, 1440, 5775, 1095}, Credits(9.75, Align::Center),
           "Zem Kolvar is satire. Its country, parties and people are invented, and any likeness to real ones "
           "is chance. Play it for laughs, not as a handbook: no real president was harmed.")
      .Click = [this] { Label4_Click(); };
  // Right-aligned short of the border, where the design's place would clip its last letter.
  Control& hint = AddLabel("Label5", -1, {4500, 2640, 1170, 225}, Credits(9, Align::Right), "Click to continue");
  // Kept to a single line, so the hint cannot break in two inside its 1170 wide box.
  hint.WordWrap = false;
  hint.Click = [this] { Label5_Click(); };

  Click = [this] { Form_Click(); };
}

// The one way out that all six click handlers share. It hides the window without unloading it,
// unlike the load and save windows.
void frmAbout::Close() {
  game_.sound.PlayClick();
  Hide();
}

void frmAbout::Form_Click() { Close(); }
void frmAbout::Image1_Click() { Close(); }
void frmAbout::Label2_Click() { Close(); }
void frmAbout::Label3_Click() { Close(); }
void frmAbout::Label4_Click() { Close(); }
void frmAbout::Label5_Click() { Close(); }

}  // namespace zk
