// The moment the window's first frame has been painted.
#include "platform/desktop/FirstFrame.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace platform {

namespace {

// Watches every paint until one lands in the window. What must come first
// runs then; the rest once the loop comes back, when that frame has gone to
// the screen. Each runs in the order it was asked for.
class FirstPaint : public QObject {
 public:
  // The filter sits on the application, not the window, because a child widget's paint event goes
  // to the child and a filter on the window would miss it.
  explicit FirstPaint(QWidget& window) : window_(&window) { QCoreApplication::instance()->installEventFilter(this); }

  // A window has one watcher while its paint is awaited, so requests from different callers keep
  // their order. Once that paint has come the watcher is off the list, and a later call starts a
  // new one that waits for the next paint.
  static FirstPaint& Of(QWidget& window) {
    for (FirstPaint* w : watching)
      if (w->window_ == &window) return *w;
    return *watching.emplace_back(new FirstPaint(window));
  }
  void Add(std::function<void()> then) { then_.push_back(std::move(then)); }
  void AddFirst(std::function<void()> first) { first_.push_back(std::move(first)); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Paint || !watched->isWidgetType()) return false;
    if (!window_ || static_cast<QWidget*>(watched)->window() != window_) return false;
    // The filter and the list entry go before any callback runs: a paint caused by a callback does
    // not come back in here, and a request made by one goes to a new watcher instead of growing
    // the vector being walked.
    QCoreApplication::instance()->removeEventFilter(this);
    std::erase(watching, this);
    for (auto& first : first_) first();
    QTimer::singleShot(0, this, [this] {
      for (auto& then : then_) then();
      deleteLater();
    });
    return false;
  }

 private:
  static inline std::vector<FirstPaint*> watching;
  QPointer<QWidget> window_;
  std::vector<std::function<void()>> first_;
  std::vector<std::function<void()>> then_;
};

// The kernel's line reads like "VmHWM:   51200 kB"; strtol starts after the six characters of the
// label, skips the blanks and stops at the unit, giving 51200. Without such a line the result is
// -1.
long PeakRssKib() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmHWM:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
  return -1;
}

// A library is mapped in several pieces, each with a line of its own, so the set counts its path
// once.
std::size_t SharedObjects() {
  std::ifstream maps("/proc/self/maps");
  std::set<std::string> files;
  std::string line;
  while (std::getline(maps, line)) {
    const auto slash = line.find('/');
    if (slash == std::string::npos) continue;
    const std::string file = line.substr(slash);
    if (file.find(".so") != std::string::npos) files.insert(file);
  }
  return files.size();
}

}  // namespace

void AfterFirstFrame(QWidget& window, std::function<void()> then) { FirstPaint::Of(window).Add(std::move(then)); }

void BeforeFirstPaint(QWidget& window, std::function<void()> first) {
  FirstPaint::Of(window).AddFirst(std::move(first));
}

void ReportFirstFrame(QWidget& window) {
  const char* mode = std::getenv("ZK_FIRST_FRAME");
  if (!mode || !*mode) return;
  const bool exit = std::strcmp(mode, "exit") == 0;
  AfterFirstFrame(window, [exit] {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    const long long ns = static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
    std::fprintf(stderr, "first-frame %lld rss-kib %ld libraries %zu\n", ns, PeakRssKib(), SharedObjects());
    // _exit flushes no stdio buffers and runs no destructors, so the line has to be out before it.
    std::fflush(stderr);
    if (exit) _exit(0);
  });
}

}  // namespace platform
