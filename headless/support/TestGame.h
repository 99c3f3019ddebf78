// A whole game on the simulated event loop, headless: for scenario tests, the
// playtest and the benchmarks.
//
//   zk::test::TestGame t;                 // temporary program folder with the built data
//   t.StartReign(zk::Normal);             // loads the main window: a new reign
//   t.Click("frmMain", "Label5", 4);      // "Proceed"
//   t.Advance(3000);                      // the month's second step
//   EXPECT_EQ(t.Message(), "...");
//
// Clicks and typing go through the same gate as the player's: a hidden,
// disabled or blocked form takes nothing, and Click returns false. A modal
// form waits for steps queued with QueueClick / QueueType; when none is left
// the loop throws platform::ScriptExhausted, and a queued step the game does
// not take throws StepNotTaken. A click queued with QueueWaitingClick is
// delivered when a handler lets pending events run.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "frame/Game.h"
#include "platform/Display.h"
#include "platform/Documents.h"
#include "platform/Random.h"
#include "platform/SimulatedLoop.h"
#include "platform/WavePlayer.h"

namespace zk::test {

struct StepNotTaken : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct Fakes {
  platform::SimulatedLoop loop;
  platform::RecordingWavePlayer waves;
  platform::RecordingDisplay display;
  platform::RecordingDocuments documents;
  platform::ScriptedRandom random;
  std::string folder;  // the temporary program folder
};

// A file's whole content, byte for byte; empty when it cannot be read.
std::string FileBytes(const std::string& path);

class TestGame : private Fakes {
 public:
  // The game's current directory is its program folder unless one is given.
  explicit TestGame(const std::string& currentDir = "");
  ~TestGame();

  zk::Game game;
  using Fakes::display;
  using Fakes::documents;
  using Fakes::loop;
  using Fakes::random;
  using Fakes::waves;

  GameState& State() { return game.state; }
  // The program folder, and a data file's full path inside it.
  const std::string& Folder() const { return Fakes::folder; }
  std::string Path(const std::string& gamePath) const { return game.Path(gamePath); }
  void WriteFile(const std::string& gamePath, const std::string& content);
  void RemoveFile(const std::string& gamePath);

  // Loads the message window and the main window as "Start Game" does,
  // without the start menu and the name dialog.
  void StartReign(Difficulty level = Normal);

  platform::Form& Form(const std::string& form);  // fails the test if not loaded
  platform::Control& Ctl(const std::string& form, const std::string& control, int index = -1);
  bool IsLoaded(const std::string& form) const { return game.forms.IsLoaded(form); }
  bool IsVisible(const std::string& form) const;
  bool IsEnabled(const std::string& form) const;
  bool IsModal(const std::string& form) const;
  std::string Caption(const std::string& form, const std::string& control, int index = -1);

  bool Click(const std::string& form, const std::string& control, int index = -1);
  bool Move(const std::string& form, const std::string& control, int index = -1);
  bool ClickForm(const std::string& form);
  bool Type(const std::string& form, const std::string& control, const std::string& text);
  void QueueClick(const std::string& form, const std::string& control, int index = -1);
  void QueueType(const std::string& form, const std::string& control, const std::string& text);
  // A click the player gives while a handler is busy: the next DoEvents
  // delivers it.
  void QueueWaitingClick(const std::string& form, const std::string& control, int index = -1);
  // Queues the reading of a notice (frmNotice) about to open: `seen` gets
  // its text if it stands on top of every window, then "Ok" closes it.
  void QueueReadNotice(std::string& seen);
  void Advance(std::int64_t ms) { loop.Advance(ms); }

  // The message window's line.
  std::string Message();
  // The sound files asked for, by file name ("click.wav"), oldest first.
  std::vector<std::string> Sounds() const;
  void ClearSounds() { waves.played.clear(); }
};

}  // namespace zk::test
