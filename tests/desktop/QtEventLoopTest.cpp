// The Qt loop ticks the forms' timers and runs modal forms until hidden.
#include "platform/desktop/QtEventLoop.h"

#include <QElapsedTimer>
#include <QTest>

#include <gtest/gtest.h>

#include "RendererFixture.h"

namespace platform::test {
namespace {

// Lets events run until `done` or two seconds have passed.
bool RunUntil(const std::function<bool()>& done) {
  QElapsedTimer clock;
  clock.start();
  while (!done() && clock.elapsed() < 2000) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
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
