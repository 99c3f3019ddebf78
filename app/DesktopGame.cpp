// The game on the desktop.
#include "app/DesktopGame.h"

#include <QFileInfo>
#include <QIcon>
#include <QTimer>

#include <filesystem>
#include <system_error>

#include "platform/Display.h"
#include "platform/Documents.h"
#include "platform/ProgramFolder.h"
#include "platform/Random.h"
#include "platform/SimulatedLoop.h"
#include "platform/desktop/FirstFrame.h"
#include "platform/desktop/Fonts.h"
#include "platform/desktop/Heap.h"
#include "platform/desktop/Pictures.h"
#include "platform/desktop/QtDisplay.h"
#include "platform/desktop/QtDocuments.h"
#include "platform/desktop/QtEventLoop.h"
#include "platform/desktop/QtText.h"
#include "platform/desktop/ScreenView.h"
#include "platform/desktop/SessionBus.h"
#include "platform/desktop/WaveModule.h"

namespace zk {

namespace {

// Sets up the process ahead of Qt, picks the platform's pieces by kind and joins them to the game
// and its screen. A DesktopProcess must exist first, since the game takes its data folder from it
// and widgets need a QApplication. ShowWindow then hangs sound and icon on the first frame, Start
// opens the game, and Run goes on into Qt's loop. StartSound raises soundStarted_, the flag that
// AwaitSound waits for.
constexpr const char* kTitle = "Zem Kolvar";
constexpr const char* kLogo = "\\res\\logo.png";  // the first window's picture
// Sound starts this long after the window opens if no first frame comes.
constexpr int kSoundAtTheLatestMs = 1000;

// The error_code form does not throw: a current directory that cannot be read gives an empty
// string.
std::string CurrentDir() {
  std::error_code ec;
  return std::filesystem::current_path(ec).string();
}

}  // namespace

DesktopProcess::BeforeQt::BeforeQt() {
  platform::SkipSessionBusLaunch();
  platform::ReturnBigBuffers();
  platform::ReadFontConfigAhead();
  dataFolder = platform::ProgramFolder::OfData();
  // The logo and the fonts load while Qt starts.
  platform::ReadAhead(platform::ProgramFolder::ResolveUnder(dataFolder, kLogo));
}

// before_ is declared ahead of app_, so its constructor has finished when Qt starts. The fonts
// wait for the body, where the QApplication exists. argc stays a reference because QApplication
// keeps it.
DesktopProcess::DesktopProcess(int& argc, char** argv) : app_(argc, argv) { platform::InstallFonts(); }

namespace {

std::unique_ptr<platform::EventLoop> MakeLoop(DesktopGame::Kind kind) {
  if (kind == DesktopGame::Kind::Program) return std::make_unique<platform::QtEventLoop>();
  return std::make_unique<platform::SimulatedLoop>();
}

}  // namespace

// Members are built in the order the header declares them, so the loop is there for the view, the
// view for the display, and all of them for the game. qtLoop_ is null on the simulated loop, and
// view_ is null for a Shot.
DesktopGame::DesktopGame(DesktopProcess& process, Kind kind)
    : loop_(MakeLoop(kind)),
      qtLoop_(dynamic_cast<platform::QtEventLoop*>(loop_.get())),
      view_(kind == Kind::Shot ? nullptr : std::make_unique<platform::ScreenView>(*loop_)),
      display_(view_ ? std::unique_ptr<platform::Display>(std::make_unique<platform::QtDisplay>(*view_))
                     : std::make_unique<platform::RecordingDisplay>()),
      documents_(kind == Kind::Shot
                     ? std::unique_ptr<platform::Documents>(std::make_unique<platform::RecordingDocuments>())
                     : std::make_unique<platform::QtDocuments>()),
      random_(kind == Kind::Shot ? std::unique_ptr<platform::Random>(std::make_unique<platform::ScriptedRandom>())
                                 : std::make_unique<platform::ClockRandom>()),
      game(Platform{*loop_, waves_, *display_, *documents_, *random_, process.DataFolder(), CurrentDir()}),
      screen(game.forms) {
  game.forms.SetObserver(&screen);
  if (qtLoop_) qtLoop_->SetObserver(&screen);
  if (view_) {
    view_->setWindowTitle(QString::fromLatin1(kTitle));
    view_->Embed(screen.Widget());
  } else {
    // No first frame to hurry: a shot draws all at once.
    platform::AwaitFontConfig();
    platform::LoadPicture(game.Path(kLogo));
  }
}

// The screen is destroyed before the game and the loop, so both must let go of it first.
DesktopGame::~DesktopGame() {
  game.forms.SetObserver(nullptr);
  if (qtLoop_) qtLoop_->SetObserver(nullptr);
}

// The cast is unchecked: a Program game holds a Qt loop and must not call this.
platform::SimulatedLoop& DesktopGame::Simulated() { return static_cast<platform::SimulatedLoop&>(*loop_); }

void DesktopGame::StartSound() {
  soundStarted_ = true;
  waves_.Start([] { return platform::LoadWaveModuleBesideExecutable(kTitle); });
}

// Needs a view, so not for a Shot. The hooks go in before the window is shown, or the first frame
// could pass them by.
void DesktopGame::ShowWindow() {
  platform::ScreenView& view = *view_;
  platform::ReportFirstFrame(view);
  // The logo's first frame has text: it waits for the fonts read ahead,
  // while anything else may go on until then.
  platform::BeforeFirstPaint(view, platform::AwaitFontConfig);
  // Sound starts on a thread of its own once the first frame is up.
  const std::string folder = game.folder.Root();
  platform::AfterFirstFrame(view, [this, folder] {
    StartSound();
    const QString icon = platform::ToQt(folder) + QStringLiteral("/res/icon.png");
    if (QFileInfo::exists(icon)) QApplication::setWindowIcon(QIcon(icon));
  });
  // With the view as its context, the timer is dropped if the view goes first.
  QTimer::singleShot(kSoundAtTheLatestMs, &view, [this] { StartSound(); });
  static_cast<platform::QtDisplay&>(*display_).ShowWindowed();
}

// Call ShowWindow first: its hooks and timer are what start the sound, and without them this loop
// would not end.
bool DesktopGame::AwaitSound() {
  while (!soundStarted_) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  return waves_.WaitReady();
}

void DesktopGame::Start() {
  game.Start();
  screen.Sync();
}

int DesktopGame::Run() {
  Start();
  // A quit during Start would be lost on exec, which would then run on, so it is checked here.
  return loop_->Quitting() ? 0 : QApplication::exec();
}

}  // namespace zk
