// zk_formshot: the game's screen after a few steps, as a PNG file, drawn
// offscreen on the simulated loop with the data of the program's folder.
//
//   zk_formshot out.png logo | start | reign [step...]
//   steps: click:FORM:CONTROL[:INDEX]  move:FORM:CONTROL:INDEX  clickform:FORM
//          type:FORM:CONTROL:TEXT  advance:MS  police-chief-select  army-chief-select
//          topten (the game over of the reign; the shipped table is left as it was)
//          newspaper:FILE (a front page of images/, e.g. newsa1.bmp)
//
// A step that opens a modal window hands it the steps that follow; when they
// run out the window is drawn as it waits.
#include <QApplication>
#include <QImage>
#include <QStringList>

#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/DesktopGame.h"
#include "frame/ChiefList.h"
#include "frame/Game.h"
#include "frame/ZemKolvar.h"
#include "frame/frmMain.h"
#include "frame/frmlogo.h"
#include "platform/SimulatedLoop.h"
#include "platform/desktop/QtScreen.h"
#include "threats/frmNewspaper.h"

namespace {

// The game as the program sets it up, with no window: the screen is drawn
// offscreen, and nothing is played or opened.
struct Shot {
  explicit Shot(zk::DesktopProcess& process) : desktop(process, zk::DesktopGame::Kind::Shot) {}
  zk::DesktopGame desktop;
  platform::SimulatedLoop& loop = desktop.Simulated();
  zk::Game& game = desktop.game;
};

[[noreturn]] void Fail(const std::string& message) {
  std::fprintf(stderr, "zk_formshot: %s\n", message.c_str());
  std::exit(1);
}

platform::Form& FormNamed(Shot& s, const std::string& name) {
  platform::Form* f = s.game.forms.Find(name);
  if (!f) Fail("no form " + name + " is loaded");
  return *f;
}

platform::Control& ControlNamed(Shot& s, const QStringList& parts, int at) {
  platform::Form& f = FormNamed(s, parts[at].toStdString());
  const int index = parts.size() > at + 2 ? parts[at + 2].toInt() : -1;
  platform::Control* c = f.Find(parts[at + 1].toStdString(), index);
  if (!c) Fail(f.name + " has no control " + parts[at + 1].toStdString() + (index < 0 ? "" : "(" + std::to_string(index) + ")"));
  return *c;
}

void Report(bool taken, const QString& step) {
  if (!taken) std::fprintf(stderr, "zk_formshot: %s was not taken (no input there now)\n", qPrintable(step));
}

std::function<void()> StepOf(Shot& s, const QString& step) {
  const QStringList parts = step.split(QLatin1Char(':'));
  const QString verb = parts[0];
  auto need = [&](int n) {
    if (parts.size() < n) Fail("step " + step.toStdString() + " needs " + std::to_string(n - 1) + " arguments");
  };
  if (verb == "click") {
    need(3);
    return [&s, parts, step] { Report(s.game.forms.Click(ControlNamed(s, parts, 1)), step); };
  }
  if (verb == "move") {
    need(3);
    return [&s, parts, step] { Report(s.game.forms.MouseMove(ControlNamed(s, parts, 1)), step); };
  }
  if (verb == "clickform") {
    need(2);
    return [&s, parts, step] { Report(s.game.forms.ClickForm(FormNamed(s, parts[1].toStdString())), step); };
  }
  if (verb == "type") {
    need(4);
    return [&s, parts, step] {
      platform::Control& c = ControlNamed(s, QStringList{parts[0], parts[1], parts[2]}, 1);
      Report(s.game.forms.Type(c, parts.mid(3).join(QLatin1Char(':')).toStdString()), step);
    };
  }
  if (verb == "advance") {
    need(2);
    return [&s, parts] { s.loop.Advance(parts[1].toLongLong()); };
  }
  if (verb == "police-chief-select" || verb == "army-chief-select") {
    const bool police = verb.startsWith(QLatin1String("police"));
    return [&s, police] {
      zk::ChiefList& list = police ? static_cast<zk::ChiefList&>(s.game.Get<zk::frmPolc>())
                                   : static_cast<zk::ChiefList&>(s.game.Get<zk::frmArmyC>());
      list.Fill(true);
      list.Show();
    };
  }
  if (verb == "newspaper") {
    need(2);
    return [&s, parts] { zk::frmNewspaper::Open(s.game, "\\images\\" + parts[1].toStdString(), false); };
  }
  if (verb == "topten") {
    return [&s] {
      const std::string path = s.game.Path("\\Data\\Top");
      std::ifstream in(path, std::ios::binary);
      const std::string shipped((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      s.game.Get<zk::frmMain>().TopTen();
      if (in) std::ofstream(path, std::ios::binary) << shipped;
      else std::remove(path.c_str());
    };
  }
  Fail("unknown step " + step.toStdString());
}

void Begin(Shot& s, const QString& start) {
  if (start == "logo") {
    s.desktop.Start();
  } else if (start == "start") {
    s.desktop.Start();
    s.game.forms.ClickForm(s.game.Get<zk::frmlogo>());
  } else if (start == "reign") {
    s.game.state.DifficultyLevel = zk::Normal;
    zk::ZemKolvar& messages = s.game.Get<zk::ZemKolvar>();
    messages.Show();
    messages.Enabled = false;
    s.game.Get<zk::frmMain>().Show();
  } else {
    Fail("the first step is logo, start or reign, not " + start.toStdString());
  }
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  zk::DesktopProcess process(argc, argv);
  const QStringList args = QApplication::arguments();
  if (args.size() < 3) {
    std::fprintf(stderr,
                 "usage: zk_formshot OUT.png logo|start|reign [click:FORM:CONTROL[:INDEX]] [move:FORM:CONTROL:INDEX]\n"
                 "       [clickform:FORM] [type:FORM:CONTROL:TEXT] [advance:MS] [police-chief-select] [army-chief-select]\n"
                 "       [newspaper:FILE] [topten]\n");
    return 2;
  }

  auto shot = std::make_unique<Shot>(process);
  Shot& s = *shot;
  platform::QtScreen& screen = s.desktop.screen;

  // Every step is queued as well: a modal window that opens takes the next ones.
  std::vector<std::function<void()>> steps;
  for (int i = 3; i < args.size(); ++i) steps.push_back(StepOf(s, args[i]));
  auto done = std::make_shared<std::vector<bool>>(steps.size(), false);
  auto run = [&steps, done](std::size_t i) {
    if ((*done)[i]) return;
    (*done)[i] = true;
    steps[i]();
  };
  for (std::size_t i = 0; i < steps.size(); ++i) s.loop.Queue(args[static_cast<int>(i) + 3].toStdString(), [run, i] { run(i); });
  try {
    Begin(s, args[2]);
    for (std::size_t i = 0; i < steps.size(); ++i) run(i);
  } catch (const platform::ScriptExhausted& e) {
    // A modal window waits for the player: drawn as it stands.
    std::printf("%s\n", e.what());
  } catch (const std::exception& e) {
    Fail(e.what());
  }

  screen.Sync();
  QApplication::processEvents();
  const QImage image = screen.Widget()->grab().toImage();
  if (!image.save(args[1])) Fail("cannot write " + args[1].toStdString());
  for (platform::Form* f : s.game.forms.InZOrder())
    if (f->Visible())
      std::printf("%s%s%s\n", f->name.c_str(), f->Modal() ? " (modal)" : "", f->Enabled ? "" : " (disabled)");
  if (!s.game.state.PresidentName.empty()) std::printf("president: %s\n", s.game.state.PresidentName.c_str());
  std::printf("message: %s\n", s.game.forms.IsLoaded(zk::ZemKolvar::kName)
                                   ? static_cast<zk::ZemKolvar*>(s.game.forms.Find(zk::ZemKolvar::kName))->Text().c_str()
                                   : "");
  return 0;
}
