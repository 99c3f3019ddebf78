// The program: Qt, the game's screen in its window, and the game itself,
// which opens with the logo window.
#include <QApplication>
#include <QFileInfo>
#include <QIcon>
#include <QTimer>

#include <filesystem>
#include <string>
#include <system_error>

#include "frame/Game.h"
#include "platform/DeferredWavePlayer.h"
#include "platform/ProgramFolder.h"
#include "platform/Random.h"
#include "platform/desktop/FirstFrame.h"
#include "platform/desktop/Pictures.h"
#include "platform/desktop/Fonts.h"
#include "platform/desktop/Heap.h"
#include "platform/desktop/QtDisplay.h"
#include "platform/desktop/QtDocuments.h"
#include "platform/desktop/QtEventLoop.h"
#include "platform/desktop/QtScreen.h"
#include "platform/desktop/QtText.h"
#include "platform/desktop/ScreenView.h"
#include "platform/desktop/SessionBus.h"
#include "platform/desktop/WaveModule.h"

int main(int argc, char** argv) {
  platform::SkipSessionBusLaunch();
  platform::ReturnBigBuffers();
  platform::ReadFontConfigAhead();
  const std::string folder = platform::ProgramFolder::OfData();
  const std::string logoPath = platform::ProgramFolder::ResolveUnder(folder, "\\res\\logo.png");
  // The logo and the fonts load while Qt starts.
  platform::ReadAhead(logoPath);
  QApplication app(argc, argv);
  platform::InstallFonts();
  std::error_code ec;
  const std::string currentDir = std::filesystem::current_path(ec).string();

  platform::QtEventLoop loop;
  platform::ScreenView view(loop);
  view.setWindowTitle(QStringLiteral("Zem Kolvar"));
  platform::QtDisplay display(view);
  platform::QtDocuments documents;
  platform::ClockRandom random;
  platform::DeferredWavePlayer waves;
  zk::Game game(zk::Platform{loop, waves, display, documents, random, folder, currentDir});

  platform::QtScreen screen(game.forms);
  game.forms.SetObserver(&screen);
  loop.SetObserver(&screen);
  view.Embed(screen.Widget());
  platform::ReportFirstFrame(view);
  // The logo's first frame has text: it waits for the fonts read ahead,
  // while anything else may go on until then.
  platform::BeforeFirstPaint(view, platform::AwaitFontConfig);
  // Sound starts once the first frame is up (or a second on, if no frame
  // comes), on a thread of its own; the window's icon is set then too.
  auto startSound = [&waves] {
    waves.Start([] { return platform::LoadWaveModuleBesideExecutable("Zem Kolvar"); });
  };
  platform::AfterFirstFrame(view, [startSound, folder] {
    startSound();
    const QString icon = platform::ToQt(folder) + QStringLiteral("/res/icon.png");
    if (QFileInfo::exists(icon)) QApplication::setWindowIcon(QIcon(icon));
  });
  QTimer::singleShot(1000, &view, startSound);
  display.ShowWindowed();

  game.Start();
  screen.Sync();
  const int result = loop.Quitting() ? 0 : app.exec();
  game.forms.SetObserver(nullptr);
  loop.SetObserver(nullptr);
  return result;
}
