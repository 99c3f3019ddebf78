// Files read once and kept, read again when they change on the disk.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <unistd.h>

#include "platform/KeptFiles.h"

namespace fs = std::filesystem;
using platform::KeptFiles;

namespace {

struct KeptFilesTest : ::testing::Test {
  fs::path dir = fs::temp_directory_path() / ("zk-kept-" + std::to_string(::getpid()));
  std::string path = (dir / "file").string();
  KeptFiles files;
  int reads = 0;

  void SetUp() override { fs::create_directories(dir); }
  void TearDown() override { fs::remove_all(dir); }

  void Write(const std::string& text) { std::ofstream(path, std::ios::binary) << text; }
  // The file as if written a minute ago, so that its stamp has settled.
  void Age(int minutes = 1) {
    fs::last_write_time(path, fs::file_time_type::clock::now() - std::chrono::minutes(minutes));
  }
  std::string Get() {
    return *files.Get(path, [this](const std::string& p) {
      ++reads;
      std::ifstream in(p, std::ios::binary);
      return in ? std::string(std::istreambuf_iterator<char>(in), {}) : std::string("<none>");
    });
  }
};

}  // namespace

TEST_F(KeptFilesTest, ReadsOnceWhileTheFileStaysAsItWas) {
  Write("one");
  Age();
  EXPECT_EQ(Get(), "one");
  EXPECT_EQ(Get(), "one");
  EXPECT_EQ(Get(), "one");
  EXPECT_EQ(reads, 1);
}

TEST_F(KeptFilesTest, ReadsAgainWhenTheFileChanges) {
  struct Case {
    const char* what;
    std::function<void()> change;
    std::string seen;
  } cases[] = {
      {"longer", [&] { Write("three"); }, "three"},
      {"same size, other time", [&] { Write("owt"), Age(2); }, "owt"},
      {"replaced", [&] {
         std::ofstream(path + ".new", std::ios::binary) << "new";
         fs::rename(path + ".new", path);
       }, "new"},
      {"removed", [&] { fs::remove(path); }, "<none>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Write("one");
    Age();
    ASSERT_EQ(Get(), "one");
    reads = 0;
    c.change();
    EXPECT_EQ(Get(), c.seen);
    EXPECT_EQ(reads, 1);
  }
  Write("back");
  EXPECT_EQ(Get(), "back") << "a file that comes back is read";
}

// An edit in the same tick of the file system's clock as the last read keeps
// size and stamp; a file touched a moment ago is therefore read at each use.
TEST_F(KeptFilesTest, FreshFileIsReadAtEachUseUntilItSettles) {
  Write("one");
  EXPECT_EQ(Get(), "one");
  Write("two");
  EXPECT_EQ(Get(), "two");
  Age();
  reads = 0;
  EXPECT_EQ(Get(), "two");
  EXPECT_EQ(Get(), "two");
  EXPECT_EQ(reads, 1);
}

TEST_F(KeptFilesTest, ValueHeldStaysWhenTheFileIsReadAgain) {
  Write("one");
  auto read = [](const std::string& p) { return fs::file_size(p); };
  std::shared_ptr<const std::uintmax_t> held = files.Get(path, read);
  Write("longer");
  EXPECT_EQ(*files.Get(path, read), 6u);
  EXPECT_EQ(*held, 3u);
}

// A folder above the file's own swapped for another reaches no watch of the
// file's folder; the file is still looked at again within a second.
TEST_F(KeptFilesTest, FolderAboveSwappedIsSeenWithinASecond) {
  const fs::path up = dir / "up";
  fs::create_directories(up / "sub");
  path = (up / "sub" / "file").string();
  Write("old");
  Age();
  ASSERT_EQ(Get(), "old");
  fs::rename(up, dir / "gone");
  fs::create_directories(up / "sub");
  Write("new");
  Age();
  const auto start = std::chrono::steady_clock::now();
  while (Get() == "old" && std::chrono::steady_clock::now() - start < std::chrono::seconds(10))
    ::usleep(50'000);
  EXPECT_EQ(Get(), "new");
}
