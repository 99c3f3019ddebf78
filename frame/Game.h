// The game: its state record, its forms, and the platform it runs on. Every
// form gets it by reference; nothing of the game is global.
#pragma once

#include <memory>
#include <string>

#include "frame/GameState.h"
#include "frame/Sound.h"
#include "platform/Display.h"
#include "platform/Documents.h"
#include "platform/EventLoop.h"
#include "platform/Forms.h"
#include "platform/KeptFiles.h"
#include "platform/ProgramFolder.h"
#include "platform/Random.h"
#include "platform/WavePlayer.h"

namespace zk {

struct Platform {
  platform::EventLoop& loop;
  platform::WavePlayer& waves;
  platform::Display& display;
  platform::Documents& documents;
  platform::Random& random;
  std::string programFolder;  // where the executable and its data lie
  std::string currentDir;     // the process's current directory
};

class Game {
 public:
  explicit Game(Platform p);
  ~Game();
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  // The form of type T, created (and its Form_Load run) at first use.
  template <class T>
  T& Get() {
    if (platform::Form* f = forms.Find(T::kName)) return static_cast<T&>(*f);
    return static_cast<T&>(forms.Adopt(std::make_unique<T>(*this)));
  }
  template <class T>
  bool IsLoaded() const {
    return forms.IsLoaded(T::kName);
  }

  // A data file's path as the game writes it ("\data\names"), resolved
  // under the program's folder.
  std::string Path(const std::string& gamePath) const { return folder.Resolve(gamePath); }
  // Whether a picture file reads; the file is opened again only once it changed.
  bool PictureReads(const std::string& path);
  // Writes the message window's line.
  void Say(const std::string& text);

  // Opens the first window of the game.
  void Start();

  GameState state;
  platform::Forms forms;
  platform::EventLoop& loop;
  platform::WavePlayer& waves;
  platform::Display& display;
  platform::Documents& documents;
  platform::Random& random;
  platform::ProgramFolder folder;
  std::string currentDir;
  platform::KeptFiles files;  // data files and pictures, read again only when changed
  Sound sound;
};

}  // namespace zk
