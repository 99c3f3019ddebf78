// The game's sound effects.
#include "frame/Sound.h"

#include "frame/Game.h"

namespace zk {

// Flags has no effect here: SND_ASYNC or any other value leads to the same call on game_.waves.
void Sound::PlayWave(const std::string& FileName, int /*Flags*/) { game_.waves.Play(FileName); }

// gamePath is relative to the game's folder; Path builds the full path that PlayWave expects.
void Sound::Play(const char* gamePath) { PlayWave(game_.Path(gamePath), SND_ASYNC); }

void Sound::PlayClick() { Play("\\sound\\click.wav"); }
void Sound::PlayAssasin5() { Play("\\sound\\Assasin5.wav"); }
void Sound::PlayCroud() { Play("\\sound\\croud.wav"); }
void Sound::PlayHeliNo() { Play("\\sound\\heliNo.wav"); }
void Sound::PlayHeliOK() { Play("\\sound\\heliOK.wav"); }
void Sound::PlayTwister() { Play("\\sound\\twister.wav"); }
void Sound::PlayQuake() { Play("\\sound\\quake.wav"); }
void Sound::PlayRev() { Play("\\sound\\rev.wav"); }

}  // namespace zk
