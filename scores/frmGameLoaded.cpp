// The loaded-game window.
#include "scores/frmGameLoaded.h"

#include "frame/Game.h"
#include "scores/frmHistory.h"

namespace zk {

using namespace platform;

// Builds the window that LoadGame shows after a successful load: a title over seven figure lines
// from AddFigureLines. LoadGame calls Fill before Show, and Fill overwrites the value labels with
// ReignFigures.
frmGameLoaded::frmGameLoaded(Game& game) : Form(game.forms, kName, 8745, 4005) {
  BackColor = colors::Black;
  AddLabel("Label1", -1, {0, 0, 8775, 495}, {colors::Yellow, {"Arial Narrow", 20.25}, Align::Center}, "Game Loaded ")
      .WordWrap = false;
  values = AddFigureLines(*this, 480, 480, 18);
}

void frmGameLoaded::Fill(const GameState& s) {
  const std::array<std::string, 7> figures = ReignFigures(s);
  for (int i = 0; i < 7; ++i) values[i]->Caption = figures[i];
}

}  // namespace zk
