// Folders watched for changes.
#include "platform/FolderWatch.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct FolderWatchTest : ::testing::Test {
  fs::path dir = fs::temp_directory_path() / ("zk-watch-" + std::to_string(::getpid()));
  platform::FolderWatch watch;

  void SetUp() override { fs::create_directories(dir); }
  void TearDown() override { fs::remove_all(dir); }
  std::string In(const std::string& name) const { return (dir / name).string(); }
  std::vector<std::string> Look() {
    std::vector<std::string> seen;
    watch.Look([&](const std::string& folder) { seen.push_back(folder); });
    std::sort(seen.begin(), seen.end());
    return seen;
  }
};

}  // namespace

TEST_F(FolderWatchTest, AFolderThatCannotBeWatchedLeavesTheOthersWatched) {
  fs::create_directories(In("a"));
  ASSERT_TRUE(watch.Add(In("a")));
  EXPECT_FALSE(watch.Add(In("missing")));
  EXPECT_FALSE(watch.Add(In(std::string(300, 'n'))));  // a name too long for the system
  EXPECT_TRUE(Look().empty());
  std::ofstream(In("a/file")) << "x";
  EXPECT_EQ(Look(), std::vector<std::string>{In("a")});
  EXPECT_TRUE(Look().empty());
}

// A folder renamed takes the watched ones under it; made again under the
// old names, they are watched again once added.
TEST_F(FolderWatchTest, AFolderGoneTakesTheWatchedOnesUnderIt) {
  fs::create_directories(In("a/b"));
  ASSERT_TRUE(watch.Add(In("a")));
  ASSERT_TRUE(watch.Add(In("a/b")));
  fs::rename(In("a"), In("moved"));
  EXPECT_EQ(Look(), (std::vector<std::string>{In("a"), In("a/b")}));
  fs::create_directories(In("a/b"));
  ASSERT_TRUE(watch.Add(In("a/b")));
  std::ofstream(In("a/b/file")) << "x";
  std::ofstream(In("moved/b/file")) << "x";
  EXPECT_EQ(Look(), std::vector<std::string>{In("a/b")});
}

// Two links to one folder share its watch: the one left still sees it.
TEST_F(FolderWatchTest, AFolderReachedByTwoLinksStaysWatchedByTheOneLeft) {
  fs::create_directories(In("target"));
  for (const char* home : {"one", "two"}) {
    fs::create_directories(In(home));
    fs::create_directory_symlink(In("target"), In(std::string(home) + "/res"));
    ASSERT_TRUE(watch.Add(In(home)));
    ASSERT_TRUE(watch.Add(In(std::string(home) + "/res")));
  }
  fs::remove_all(In("one"));
  Look();
  std::ofstream(In("target/file")) << "x";
  EXPECT_EQ(Look(), std::vector<std::string>{In("two/res")});
}

// More changes than the system keeps: it cannot say where, so every folder
// counts as changed and is watched anew once added again.
TEST_F(FolderWatchTest, WhenTheSystemLosesCountEveryFolderHasChanged) {
  for (const char* folder : {"a", "b"}) {
    fs::create_directories(In(folder));
    ASSERT_TRUE(watch.Add(In(folder)));
  }
  const std::string file = In("a/file");
  std::ofstream(file) << "x";
  for (int i = 0; i < 10000; ++i) {  // each unlike the one before, so that none is merged
    ASSERT_EQ(::chmod(file.c_str(), i % 2 ? 0600 : 0644), 0);
    ASSERT_EQ(::truncate(file.c_str(), i % 2), 0);
  }
  EXPECT_EQ(Look(), std::vector<std::string>{""});
  ASSERT_TRUE(watch.Add(In("b")));
  std::ofstream(In("b/file")) << "x";
  EXPECT_EQ(Look(), std::vector<std::string>{In("b")});
}
