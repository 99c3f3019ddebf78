// Switching the screen to the game's 800 x 600 mode and back.
#include "frame/Module1.h"

#include "frame/Game.h"

namespace zk::Module1 {

using namespace platform;

void SetDisplayMode(Game& game) {
  GameState& s = game.state;
  if (s.DisplayModeSet != 0) return;
  s.SavedDisplayMode = game.display.Current();
  // A second copy takes the changes, so the saved mode stays as it was found for
  // RestoreDisplayMode.
  DisplayMode work = game.display.Current();
  work.fields = kDmBitsPerPel | kDmPelsWidth | kDmPelsHeight | kDmDisplayFrequency;
  work.pelsWidth = 800;
  work.pelsHeight = 600;
  work.bitsPerPel = 32;
  game.display.Change(work, kCdsFullscreen);
}

void RestoreDisplayMode(Game& game) {
  GameState& s = game.state;
  game.display.Change(DisplayMode{}, 0);
  game.display.Change(s.SavedDisplayMode, 0);
  // Packs the height into the upper 16 bits and the width into the lower: 1024 x 768 gives 768 *
  // 65536 + 1024 = 50332672.
  s.DisplayChangeParam = static_cast<i32>(s.SavedDisplayMode.pelsHeight * 65536u + s.SavedDisplayMode.pelsWidth);
  game.display.BroadcastDisplayChange(s.SavedDisplayMode.bitsPerPel, s.DisplayChangeParam);
}

}  // namespace zk::Module1
