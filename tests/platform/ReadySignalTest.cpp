// A descriptor's readiness seen without a read while nothing came.
#include "platform/ReadySignal.h"

#include <gtest/gtest.h>
#include <unistd.h>

namespace {

struct Pipe {
  int fd[2] = {-1, -1};
  Pipe() { EXPECT_EQ(::pipe(fd), 0); }
  ~Pipe() {
    ::close(fd[0]);
    ::close(fd[1]);
  }
  void Write(int bytes) {
    for (int i = 0; i < bytes; ++i) ASSERT_EQ(::write(fd[1], "x", 1), 1);
  }
  void Drain() {
    char buf[4096];
    while (::read(fd[0], buf, sizeof buf) == sizeof buf) {
    }
  }
};

TEST(ReadySignal, FiresForWhatCameAndAgainForWhatComesAfter) {
  Pipe p;
  platform::ReadySignal ready(p.fd[0]);
  if (!ready.Working()) GTEST_SKIP() << "no ring on this system";
  EXPECT_FALSE(ready.Fired());
  p.Write(1);
  EXPECT_TRUE(ready.Fired());
  p.Drain();
  EXPECT_FALSE(ready.Fired());
  // More arrivals than the ring holds, then more again: none is missed.
  for (int round = 0; round < 3; ++round) {
    p.Write(200);
    EXPECT_TRUE(ready.Fired()) << round;
    p.Drain();
    ready.Fired();  // may still answer for the poll armed again after the overflow
    EXPECT_FALSE(ready.Fired()) << round;
    p.Write(1);
    EXPECT_TRUE(ready.Fired()) << round;
    p.Drain();
  }
  EXPECT_TRUE(ready.Working());
}

TEST(ReadySignal, WithoutADescriptorEveryLookSaysYes) {
  platform::ReadySignal ready(-1);
  EXPECT_FALSE(ready.Working());
  EXPECT_TRUE(ready.Fired());
}

}  // namespace
