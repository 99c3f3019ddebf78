// What a game costs the process it runs in.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "support/TestGame.h"

namespace fs = std::filesystem;
using zk::test::TestGame;

namespace {

int InotifyDescriptors() {
  int n = 0;
  std::error_code ec;
  for (const auto& fd : fs::directory_iterator("/proc/self/fd", ec)) {
    std::error_code gone;
    if (fs::read_symlink(fd.path(), gone).string() == "anon_inode:inotify") ++n;
  }
  return n;
}

}  // namespace

// Many games in one process (the playtest plays thousands) watch their
// files through the process's one watch.
TEST(Game, ManyGamesInOneProcessShareOneWatch) {
  std::vector<std::unique_ptr<TestGame>> games;
  for (int i = 0; i < 3; ++i) {
    games.push_back(std::make_unique<TestGame>());
    TestGame& t = *games.back();
    t.StartReign();
    ASSERT_TRUE(t.Click("frmMain", "Label5", 4));  // "Proceed"
    t.Advance(4000);
  }
  EXPECT_LE(InotifyDescriptors(), 1);
}
