// The game on the desktop, set up once for the program, its desktop
// benchmarks and zk_formshot, so that each runs the program's own start:
// the process, Qt and the fonts, the platform's pieces, the game, its screen
// in the window, and the steps after the first frame.
#pragma once

#include <QApplication>

#include <memory>
#include <string>

#include "frame/Game.h"
#include "platform/DeferredWavePlayer.h"
#include "platform/desktop/QtScreen.h"

namespace platform {
class QtEventLoop;
class ScreenView;
class SimulatedLoop;
}  // namespace platform

namespace zk {

// The process as the game runs it, then Qt. First in main: before Qt, and
// before any thread starts, no session bus is launched, big buffers go back
// to the system, and the font configuration and the logo are read ahead.
class DesktopProcess {
 public:
  DesktopProcess(int& argc, char** argv);
  // Where the game's data lie.
  const std::string& DataFolder() const { return before_.dataFolder; }

 private:
  struct BeforeQt {
    BeforeQt();
    std::string dataFolder;
  };
  BeforeQt before_;
  QApplication app_;
};

class DesktopGame {
 public:
  enum class Kind {
    // The program's own: Qt's loop, the window, sound, the desktop's viewer
    // and draws mixed with the clock.
    Program,
    // The same on the simulated loop, which the caller drives.
    Months,
    // The simulated loop and no window: nothing is played, shown or opened,
    // and the draws come from a fixed seed, so a shot repeats.
    Shot,
  };

  explicit DesktopGame(DesktopProcess& process, Kind kind = Kind::Program);
  ~DesktopGame();
  DesktopGame(const DesktopGame&) = delete;
  DesktopGame& operator=(const DesktopGame&) = delete;

  // Opens the window as the program does: the first frame waits for the
  // fonts read ahead; sound starts after it (or a second on, if no frame
  // comes), and the window's icon is set then too.
  void ShowWindow();
  // Lets events run until the sound has started, then waits for its
  // player; true when there is one.
  bool AwaitSound();
  // Opens the game's first window, the logo.
  void Start();
  // The game from its first window until it ends; the program's exit code.
  int Run();

  platform::EventLoop& Loop() { return *loop_; }
  platform::SimulatedLoop& Simulated();  // Months and Shot
  platform::ScreenView& View() { return *view_; }  // Program and Months

 private:
  void StartSound();

  std::unique_ptr<platform::EventLoop> loop_;
  platform::QtEventLoop* qtLoop_ = nullptr;
  std::unique_ptr<platform::ScreenView> view_;
  std::unique_ptr<platform::Display> display_;
  std::unique_ptr<platform::Documents> documents_;
  std::unique_ptr<platform::Random> random_;
  platform::DeferredWavePlayer waves_;
  bool soundStarted_ = false;

 public:
  Game game;
  platform::QtScreen screen;
};

}  // namespace zk
