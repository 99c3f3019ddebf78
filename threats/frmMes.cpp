// The attempt's announcement.
#include "threats/frmMes.h"

#include <algorithm>
#include <string>

#include "frame/Game.h"
#include "frame/frmMain.h"

namespace zk {

using namespace platform;

// Announces an attempt and, on "Ooops!", picks a sound not yet played in this round, starts it and
// arms frmMain's Timer5. The played marks live in the game state, not in the window.
frmMes::frmMes(Game& game)
    : Form(game.forms, kName, 6945, 2715),
      Label1(AddLabel("Label1", -1, {120, 120, 6705, 1755}, {colors::White, {"Arial Narrow", 26.25}, Align::Center})),
      game_(game) {
  AddButton("Command1", -1, {2865, 1980, 1215, 615}, "Ooops!", colors::Yellow, {"Arial Narrow", 18})
      .Click = [this] { Command1_Click(); };
}

void frmMes::Command1_Click() {
  GameState& s = game_.state;
  game_.random.Reseed();
  AssasinSoundNo = static_cast<std::uint8_t>(game_.random.Die(4));

  // Each of the four sounds once in every round of four attempts.
  auto played = s.AssasinSoundPlayed.begin() + 1;
  // The marks must be wiped once all four are set, or the search below would never end. With 3 and
  // 4 played, a roll of 3 steps to 4 and then wraps to 1.
  if (std::all_of(played, played + 4, [](u8 m) { return m == 1; })) std::fill(played, played + 4, u8{0});
  while (s.AssasinSoundPlayed[AssasinSoundNo] == 1) AssasinSoundNo = AssasinSoundNo == 4 ? 1 : AssasinSoundNo + 1;
  s.AssasinSoundPlayed[AssasinSoundNo] = 1;

  game_.sound.PlayClick();
  game_.sound.PlayWave(game_.Path("\\sound\\assasin" + std::to_string(AssasinSoundNo) + ".wav"), Sound::SND_ASYNC);
  game_.Get<frmMain>().Timer5.SetInterval(frmMain::kTimer5Ms);
}

}  // namespace zk
