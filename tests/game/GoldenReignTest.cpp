// A whole game played on a fixed script (a seeded player on scripted draws),
// its messages and its final record compared with the recorded run. When a
// rule or a data file changes on purpose, record it again with
// ZK_UPDATE_GOLDEN=1 and read the difference before committing it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

#include "game/Monkey.h"
#include "scores/SaveFile.h"

using namespace zk;

namespace {

// The messages the player read, each once when it first stood there, then
// every saved value of the record at the end.
std::string PlayRecordedGame() {
  test::TestGame t;
  t.random.Seed(7);
  test::Monkey monkey(t, 7, 1500);
  std::string log, last;
  monkey.afterStep = [&] {
    std::string now = t.Message();
    if (now != last) log += "message: " + now + "\n";
    last = now;
  };
  t.game.Start();
  try {
    while (!t.loop.Quitting() && monkey.Step()) {
    }
  } catch (const test::OutOfSteps&) {
  }
  const std::string path =
      (std::filesystem::temp_directory_path() / ("zk-golden-" + std::to_string(::getpid()))).string();
  EXPECT_TRUE(WriteSaveFile(path, t.State()));
  log += "record:\n" + test::FileBytes(path);
  std::filesystem::remove(path);
  return log;
}

}  // namespace

TEST(GoldenReign, PlaysAsRecorded) {
  const std::string expectedPath = std::string(ZK_GOLDEN_DIR) + "/reign.txt";
  const std::string played = PlayRecordedGame();
  if (std::getenv("ZK_UPDATE_GOLDEN")) {
    std::ofstream(expectedPath, std::ios::binary) << played;
    GTEST_SKIP() << "recorded " << expectedPath;
  }
  const std::string expected = test::FileBytes(expectedPath);
  ASSERT_FALSE(expected.empty()) << "no recording at " << expectedPath << "; run once with ZK_UPDATE_GOLDEN=1";
  EXPECT_EQ(played, PlayRecordedGame()) << "the same script must play the same game twice";
  EXPECT_EQ(played, expected);
}
