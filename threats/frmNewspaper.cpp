// The newspaper window.
#include "threats/frmNewspaper.h"

#include "frame/Game.h"
#include "frame/frmMain.h"

namespace zk {

using namespace platform;

frmNewspaper::frmNewspaper(Game& game) : Form(game.forms, kName, 6600, 7425), game_(game) {
  BackColor = colors::Black;
  AddButton("Command1", -1, {2400, 6720, 1455, 615}, "Oh!", colors::Yellow, {"Arial Narrow", 20.25}).Click = [this] {
    Command1_Click();
  };
}

void frmNewspaper::Open(Game& game, const std::string& gamePath, bool modal) {
  frmNewspaper& page = game.Get<frmNewspaper>();
  const std::string path = game.Path(gamePath);
  if (game.PictureReads(path)) {
    page.Picture = path;
  } else {
    page.Picture.clear();
    game.Say("Mr.President, today's newspaper is missing (" + gamePath.substr(1) + " cannot be read).");
  }
  // A modal page may be unloaded by its own "Oh!" before Show returns.
  page.Show(modal);
}

void frmNewspaper::Command1_Click() {
  Game& game = game_;
  game.sound.PlayClick();
  Hide();
  game.forms.Unload(kName);  // this window lives on until the click is handled
  frmMain& main = game.Get<frmMain>();
  if (game.state.ChiefKilled == ArmyChiefPost) main.NewArmyChief();
  else if (game.state.ChiefKilled == PoliceChiefPost) main.NewPoliceChief();
  main.EndEpisode();
}

}  // namespace zk
