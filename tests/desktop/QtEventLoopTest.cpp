// The Qt loop ticks the forms' timers and runs modal forms until hidden.
#include "platform/desktop/QtEventLoop.h"

#include <QElapsedTimer>
#include <QTest>

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "RendererFixture.h"
#include "RunQueueWait.h"

namespace platform::test {
namespace {

// Lets events run until `done` or `ms` have passed.
bool RunUntil(const std::function<bool()>& done, int ms = 2000) {
  QElapsedTimer clock;
  clock.start();
  while (!done() && clock.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
  return done();
}

TEST_F(Renderer, ATimerTicksAtItsIntervalUntilStopped) {
  Form& f = AddForm("frmMain", 1500, 1500);
  Timer& t = f.AddTimer("Timer1");
  int ticks = 0;
  t.Tick = [&] {
    if (++ticks == 3) t.SetInterval(0);
  };
  QElapsedTimer clock;
  clock.start();
  t.SetInterval(20);
  ASSERT_TRUE(RunUntil([&] { return ticks == 3; }));
  EXPECT_GE(clock.elapsed(), 50);
  QTest::qWait(80);
  EXPECT_EQ(ticks, 3);
}

// A step told in two beats waits exactly its delay: never early, and late
// by a few milliseconds, and by what a loaded machine kept the loop from
// the processor meanwhile.
TEST_F(Renderer, TimersFireAtTheirIntervalToTheMillisecond) {
  Form& f = AddForm("frmMain", 1500, 1500);
  const int intervals[] = {430, 770, 1010, 1270, 1530};
  std::vector<qint64> fired(std::size(intervals), -1), waited(std::size(intervals), 0);
  QElapsedTimer clock;
  clock.start();
  const std::chrono::milliseconds waitedBefore = RunQueueWait();
  for (std::size_t i = 0; i < std::size(intervals); ++i) {
    Timer& t = f.AddTimer("Timer" + std::to_string(i + 1));
    t.Tick = [&, i] {
      fired[i] = clock.elapsed();
      waited[i] = (RunQueueWait() - waitedBefore).count();
      f.FindTimer("Timer" + std::to_string(i + 1))->SetInterval(0);
    };
    t.SetInterval(intervals[i]);
  }
  ASSERT_TRUE(RunUntil([&] { return fired.back() >= 0; }, 10000));
  for (std::size_t i = 0; i < std::size(intervals); ++i) {
    SCOPED_TRACE(intervals[i]);
    EXPECT_GE(fired[i], intervals[i]);
    EXPECT_LE(fired[i], intervals[i] + 15 + waited[i]) << "kept from the processor for " << waited[i] << " ms";
  }
}

TEST_F(Renderer, AModalFormReturnsWhenATimerHidesIt) {
  Form& main = AddForm("frmMain", 1500, 1500);
  Form& dialog = AddForm("dialog", 1500, 1500);
  Timer& t = main.AddTimer("Timer1");
  int ticks = 0;
  t.Tick = [&] {
    if (++ticks == 2) {
      t.SetInterval(0);
      dialog.Hide();
    }
  };
  t.SetInterval(10);
  FailAfter(5000, "the modal form never closed");
  dialog.Show(true);
  EXPECT_EQ(ticks, 2);
  EXPECT_FALSE(dialog.Modal());
}

TEST_F(Renderer, NestedModalFormsReturnInTurn) {
  Form& outer = AddForm("outer", 1500, 1500);
  Form& inner = AddForm("inner", 1500, 1500);
  bool innerReturned = false;
  Soon([&] {
    Soon([&] {
      outer.Hide();  // the outer one waits for the inner one
      Soon([&] { inner.Hide(); });
    });
    inner.Show(true);
    innerReturned = true;
    EXPECT_FALSE(outer.Visible());
  });
  FailAfter(5000, "the modal forms never closed");
  outer.Show(true);
  EXPECT_TRUE(innerReturned);
}

TEST_F(Renderer, DoEventsDrawsTheScreenFirst) {
  Form& f = AddForm("form", 1500, 1500);
  f.Show();  // no handler ran: nothing has told the screen yet
  EXPECT_EQ(screen.FrameOf(f), nullptr);
  loop.SetObserver(&screen);
  loop.DoEvents();
  loop.SetObserver(nullptr);
  ASSERT_TRUE(screen.FrameOf(f));
  EXPECT_TRUE(screen.FrameOf(f)->isVisible());
}

}  // namespace
}  // namespace platform::test

namespace platform::test {
namespace {

TEST_F(Renderer, QuitEndsEveryModalLoop) {
  Form& outer = AddForm("outer", 1500, 1500);
  Form& inner = AddForm("inner", 1500, 1500);
  bool innerReturned = false;
  Soon([&] {
    Soon([&] { loop.Quit(); });
    inner.Show(true);
    innerReturned = true;
  });
  FailAfter(5000, "the modal forms never closed");
  outer.Show(true);
  EXPECT_TRUE(innerReturned);
  EXPECT_TRUE(loop.Quitting());
  EXPECT_TRUE(outer.Visible());
  Form& late = AddForm("late", 1500, 1500);
  late.Show(true);  // returns at once

  // The quit leaves nothing behind that would end the loops of others.
  QEventLoop probe;
  bool ran = false;
  Soon([&] {
    ran = true;
    probe.quit();
  });
  probe.exec();
  EXPECT_TRUE(ran);
}

}  // namespace
}  // namespace platform::test
