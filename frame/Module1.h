// Switching the screen to the game's 800 x 600 mode and back.
#pragma once

namespace zk {

class Game;

namespace Module1 {
void SetDisplayMode(Game& game);
void RestoreDisplayMode(Game& game);
}  // namespace Module1

}  // namespace zk
