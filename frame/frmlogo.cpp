// The logo window.
#include "frame/frmlogo.h"

#include "frame/Game.h"
#include "frame/Module1.h"
#include "frame/frmStart.h"

namespace zk {

using namespace platform;

frmlogo::frmlogo(Game& game) : Form(game.forms, kName, 11985, 8985), game_(game) {
  Caption = "Zem Kolvar";
  Picture = game.Path("\\res\\logo.png");
  AddLabel("Label3", -1, {11520, 8760, 495, 255}, {colors::White, {"Arial Narrow", 8.25, true}}, "v.2.1.1").WordWrap =
      false;
  // The handler sits on the form itself, so a click on the picture is enough and no button is
  // needed.
  Click = [this] { Form_Click(); };
}

void frmlogo::Form_Click() {
  game_.sound.PlayWave(game_.Path("\\sound\\quake.wav"), Sound::SND_ASYNC);
  game_.sound.PlayClick();
  // The display mode is set before the start menu is shown; the menu's Quit button restores it.
  Module1::SetDisplayMode(game_);
  game_.Get<frmStart>().Show();
  Hide();
  game_.forms.Unload(kName);
}

}  // namespace zk
