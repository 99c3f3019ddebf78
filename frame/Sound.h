// The game's sound effects: each routine plays one wave of the sound folder.
#pragma once

#include <string>

namespace zk {

class Game;

class Sound {
 public:
  explicit Sound(Game& game) : game_(game) {}
  // Plays a wave file (a full path) at once; a new sound cuts off the last.
  void PlayWave(const std::string& FileName, int Flags);
  void PlayClick();
  void PlayAssasin5();
  void PlayCroud();
  void PlayHeliNo();
  void PlayHeliOK();
  void PlayTwister();
  void PlayQuake();
  void PlayRev();

  static constexpr int SND_ASYNC = 1;

 private:
  void Play(const char* gamePath);
  Game& game_;
};

}  // namespace zk
