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

namespace platform {

namespace {

// Watches every paint until one lands in the window, then hands over once
// the loop comes back: by then that frame has gone to the screen.
class FirstPaint : public QObject {
 public:
  FirstPaint(QWidget& window, std::function<void()> then) : window_(&window), then_(std::move(then)) {
    QCoreApplication::instance()->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Paint || !watched->isWidgetType()) return false;
    if (!window_ || static_cast<QWidget*>(watched)->window() != window_) return false;
    QCoreApplication::instance()->removeEventFilter(this);
    QTimer::singleShot(0, this, [this] {
      then_();
      deleteLater();
    });
    return false;
  }

 private:
  QPointer<QWidget> window_;
  std::function<void()> then_;
};

long PeakRssKib() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmHWM:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
  return -1;
}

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

void AfterFirstFrame(QWidget& window, std::function<void()> then) { new FirstPaint(window, std::move(then)); }

void ReportFirstFrame(QWidget& window) {
  const char* mode = std::getenv("ZK_FIRST_FRAME");
  if (!mode || !*mode) return;
  const bool exit = std::strcmp(mode, "exit") == 0;
  AfterFirstFrame(window, [exit] {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    const long long ns = static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
    std::fprintf(stderr, "first-frame %lld rss-kib %ld libraries %zu\n", ns, PeakRssKib(), SharedObjects());
    std::fflush(stderr);
    if (exit) _exit(0);
  });
}

}  // namespace platform
