// Work hung on a window's first frame runs once, on the right side of it.
#include "platform/desktop/FirstFrame.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>

namespace platform {
namespace {

// Paints nothing, but adds a word to the string the queued work also writes to, so the order of
// the words is the order of events. The string must outlive the widget, which holds only a
// reference.
class Painted : public QWidget {
 public:
  Painted(QWidget* parent, std::string& log) : QWidget(parent), log_(log) {}

 protected:
  void paintEvent(QPaintEvent*) override { log_ += "paint "; }

 private:
  std::string& log_;
};

TEST(FirstFrame, WhatComesFirstRunsBeforeAnyPaintAndTheRestAfterTheFrame) {
  std::string log;
  QWidget window;
  window.resize(200, 100);
  (new Painted(&window, log))->setGeometry(10, 10, 50, 50);
  // Registered ahead of both BeforeFirstPaint calls, yet its word must come after a paint.
  AfterFirstFrame(window, [&log] { log += "after "; });
  BeforeFirstPaint(window, [&log] { log += "first "; });
  BeforeFirstPaint(window, [&log] { log += "second "; });
  window.show();
  QElapsedTimer waited;
  waited.start();
  while (log.find("after") == std::string::npos && waited.elapsed() < 5000) QCoreApplication::processEvents();
  // Asks for another paint, so work still registered would log its word twice and part find from
  // rfind below.
  window.update();
  QCoreApplication::processEvents();
  QCoreApplication::processEvents();
  ASSERT_EQ(log.rfind("first second paint ", 0), 0u) << log;
  EXPECT_NE(log.find("after", log.find("paint")), std::string::npos) << log;
  // Each ran once, whatever was painted later.
  for (const char* once : {"first", "second", "after"}) {
    SCOPED_TRACE(once);
    EXPECT_EQ(log.find(once), log.rfind(once)) << log;
  }
}

}  // namespace
}  // namespace platform
