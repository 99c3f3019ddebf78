// The offer dialog.
#include "threats/frmRandom2.h"

#include "frame/Game.h"
#include "frame/frmMain.h"
#include "platform/Numbers.h"
#include "threats/frmNewspaper.h"

namespace zk {

using namespace platform;

namespace {

// Puts the month's offer to the president and passes the answer to frmMain: Deal for "Do it!",
// Never for "Never!". OfferText words the offer from its kind and sum alone, without touching the
// state. Both answers hide the dialog and enable the main window again.
const char kAmbassador[] = "Mr. President, we have a message from the ambassador of the United States. ";
const char kNobodyLikesBase[] = " to our country! Nobody is going to like this, especially the Army(Strength -10%)!";

}  // namespace

frmRandom2::frmRandom2(Game& game)
    : Form(game.forms, kName, 6960, 3930),
      Label1(AddLabel("Label1", -1, {120, 120, 6735, 3135}, {colors::White, {"Arial Narrow", 20.25}, Align::Center})),
      game_(game) {
  BackColor = colors::Black;
  const Font font{"Arial Narrow", 20.25};
  AddButton("Command2", -1, {240, 3240, 1335, 615}, "Never!", colors::Yellow, font).Click = [this] { Command2_Click(); };
  AddButton("Command1", -1, {5400, 3240, 1335, 615}, "Do it!", colors::Yellow, font).Click = [this] { Command1_Click(); };
}

// The amount matters only for the two claims; an unknown kind gives an empty text.
std::string frmRandom2::OfferText(int kind, i32 amount) {
  switch (kind) {
    case WarOnHermosita:
      return std::string(kAmbassador) + "He wants us to declare war to Hermosita!";
    case WarOnFeraz:
      return std::string(kAmbassador) + "He wants us to declare war to Feraz!";
    case WarOnDescalza:
      return std::string(kAmbassador) + "He wants us to declare war to Descalza!";
    case NavalBase:
      return std::string(kAmbassador) + "He asks to allow them to build a naval base" + kNobodyLikesBase;
    case AirBase:
      return std::string(kAmbassador) + "He asks to allow them to build an air base" + kNobodyLikesBase;
    case LandownersClaim:
      return "Mr. President, the Landowners wants us to compensate them for damages of " + FormatThousands(amount) +
             " dollars!";
    case IndustrialistsClaim:
      return "Mr. President, the Industrialists wants us to compensate them for damages of " + FormatThousands(amount) +
             " dollars!";
    default:
      return "";
  }
}

void frmRandom2::Command1_Click() {
  Game& game = game_;
  game.sound.PlayClick();
  Hide();
  frmMain& main = game.Get<frmMain>();
  main.Deal();
  // Read after Deal has run, so Deal must leave OfferKind in place for the war page to open.
  const int kind = game.state.OfferKind;
  // The range test relies on the three war offers having consecutive values, 1 to 3. The page
  // opens modeless, so the main window is enabled without waiting for it to close.
  if (kind >= WarOnHermosita && kind <= WarOnDescalza) frmNewspaper::Open(game, "\\images\\newswar.bmp", false);
  main.Enabled = true;
}

void frmRandom2::Command2_Click() {
  game_.sound.PlayClick();
  frmMain& main = game_.Get<frmMain>();
  // Here the main window is enabled before Never runs, not at the end as in "Do it!".
  main.Enabled = true;
  Hide();
  main.Never();
}

}  // namespace zk
