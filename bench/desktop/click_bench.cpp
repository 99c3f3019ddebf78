// Click to rendered frame in the game's real renderer (Qt offscreen), against
// a bare Qt button. The game is set up as the program sets it up, with the
// current directory a folder of many entries (made here unless one is given).
//
//   zk_click_bench [--clicks N] [--entries N | --folder DIR]
#include <QApplication>
#include <QEvent>
#include <QPushButton>
#include <QTest>
#include <QWidget>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <system_error>
#include <vector>

#include "app/DesktopGame.h"
#include "frame/Game.h"
#include "frame/ZemKolvar.h"
#include "frame/frmMain.h"
#include "frame/frmlogo.h"
#include "platform/desktop/QtScreen.h"
#include "platform/desktop/ScreenView.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Counts paint events that reach `window`'s widgets.
class PaintCounter : public QObject {
 public:
  explicit PaintCounter(QWidget& window) : window_(window) { qApp->installEventFilter(this); }
  ~PaintCounter() override { qApp->removeEventFilter(this); }
  int paints = 0;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && watched->isWidgetType() && static_cast<QWidget*>(watched)->window() == &window_)
      ++paints;
    return false;
  }

 private:
  QWidget& window_;
};

// Moves the pointer onto `at` in `target`, clicks there, and runs the loop
// until the window has painted; milliseconds, or -1 when nothing was drawn.
double ClickToFrame(QWidget* target, QPoint at, PaintCounter& counter) {
  const int before = counter.paints;
  const auto start = Clock::now();
  QTest::mouseMove(target, at);
  QTest::mouseClick(target, Qt::LeftButton, {}, at);
  for (int i = 0; i < 100 && counter.paints == before; ++i) QCoreApplication::processEvents();
  if (counter.paints == before) return -1;
  QCoreApplication::processEvents();  // whatever the same frame still queued
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

struct Figures {
  double p50 = 0, p99 = 0, max = 0;
  int missed = 0;
};

Figures Measure(int clicks, const std::function<double(int)>& click) {
  for (int i = 0; i < 20; ++i) click(i);  // warm-up
  std::vector<double> ms;
  Figures f;
  for (int i = 0; i < clicks; ++i) {
    const double t = click(i);
    if (t < 0) ++f.missed;
    else ms.push_back(t);
  }
  if (ms.empty()) return f;
  std::sort(ms.begin(), ms.end());
  auto at = [&](double q) { return ms[std::min(ms.size() - 1, static_cast<std::size_t>(q * ms.size()))]; };
  f.p50 = at(0.50);
  f.p99 = at(0.99);
  f.max = ms.back();
  return f;
}

void Print(const char* what, const Figures& f) {
  std::printf("  %-34s p50 %6.2f ms  p99 %6.2f ms  max %6.2f ms%s\n", what, f.p50, f.p99, f.max,
              f.missed ? "  (some clicks drew nothing)" : "");
}

std::string MakeCrowdedFolder(int entries) {
  const fs::path dir = fs::temp_directory_path() / ("zk-click-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  for (int i = 0; i < entries; ++i) std::ofstream(dir / ("entry" + std::to_string(i) + ".txt")) << i;
  return dir.string();
}

std::size_t CountEntries(const std::string& dir) {
  std::error_code ec;
  std::size_t n = 0;
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) ++n;
  return n;
}

// A control's centre in the view's viewport, where the pointer clicks it.
QPoint InView(platform::ScreenView& view, platform::QtScreen& screen, const platform::Control& c) {
  QWidget* w = screen.WidgetOf(c);
  const QPoint onScreen = w->mapTo(screen.Widget(), w->rect().center());
  return view.mapFromScene(QPointF(onScreen));
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  int clicks = 400, entries = 1461;
  std::string folder;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string a = argv[i];
    if (a == "--clicks") clicks = std::max(10, std::atoi(argv[i + 1]));
    else if (a == "--entries") entries = std::atoi(argv[i + 1]);
    else if (a == "--folder") folder = argv[i + 1];
  }
  const bool made = folder.empty();
  if (made) folder = MakeCrowdedFolder(entries);
  std::error_code ec;
  fs::current_path(folder, ec);

  zk::DesktopProcess process(argc, argv);
  std::printf("click to rendered frame, Qt offscreen, %d clicks, started from a folder of %zu entries\n", clicks,
              CountEntries(folder));

  {
    zk::DesktopGame desktop(process);
    desktop.ShowWindow();
    desktop.Start();
    desktop.AwaitSound();
    zk::Game& game = desktop.game;
    platform::ScreenView& view = desktop.View();
    platform::QtScreen& screen = desktop.screen;
    // From the logo to a reign as "Start Game" leaves it: the message window
    // and the menu.
    game.forms.Unload(zk::frmlogo::kName);
    game.state.DifficultyLevel = zk::Normal;
    zk::ZemKolvar& messages = game.Get<zk::ZemKolvar>();
    messages.Show();
    messages.Enabled = false;
    zk::frmMain& menu = game.Get<zk::frmMain>();
    menu.Show();
    screen.Sync();
    QCoreApplication::processEvents();
    PaintCounter counter(view);

    const QPoint financial = InView(view, screen, *menu.Label5[1]);
    Print("menu \"Financial\": the budget opens", Measure(clicks, [&](int) {
            return ClickToFrame(view.viewport(), financial, counter);
          }));
    platform::Form& taxes = *game.forms.Find("frmTaxes");
    const QPoint raise = InView(view, screen, *taxes.Find("Command1"));
    const QPoint lower = InView(view, screen, *taxes.Find("Command2"));
    Print("budget: a tax rate up, then down", Measure(clicks, [&](int i) {
            return ClickToFrame(view.viewport(), i % 2 ? lower : raise, counter);
          }));
  }

  {
    QWidget window;
    window.resize(800, 600);
    QPushButton button(QStringLiteral("Click"), &window);
    button.setGeometry(300, 250, 200, 100);
    int n = 0;
    QObject::connect(&button, &QPushButton::clicked, [&] { button.setText(QString::number(++n)); });
    window.show();
    QCoreApplication::processEvents();
    PaintCounter counter(window);
    const QPoint centre = button.rect().center();
    Print("reference: a bare Qt button", Measure(clicks, [&](int) {
            return ClickToFrame(&button, centre, counter);
          }));
  }
  if (made) fs::remove_all(folder, ec);
  return 0;
}
