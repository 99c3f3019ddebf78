// Files read once and kept, read again when they change on the disk.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

#include "platform/KeptFiles.h"

namespace fs = std::filesystem;
using platform::FileStamp;
using platform::FileVersions;
using platform::KeptFiles;

namespace {

struct KeptFilesTest : ::testing::Test {
  fs::path dir = fs::temp_directory_path() / ("zk-kept-" + std::to_string(::getpid()));
  std::string path = (dir / "file").string();
  KeptFiles files;  // the process's versions: the real disk, clock and watch
  int reads = 0;

  void SetUp() override { fs::create_directories(dir); }
  void TearDown() override { fs::remove_all(dir); }

  void Write(const std::string& text) { std::ofstream(path, std::ios::binary) << text; }
  // The file as if written a minute ago.
  void Age(int minutes = 1) {
    fs::last_write_time(path, fs::file_time_type::clock::now() - std::chrono::minutes(minutes));
  }
  std::string Get(KeptFiles& from) {
    return *from.Get(path, [this](const std::string& p) {
      ++reads;
      std::ifstream in(p, std::ios::binary);
      return in ? std::string(std::istreambuf_iterator<char>(in), {}) : std::string("<none>");
    });
  }
  std::string Get() { return Get(files); }
  // The file becomes a link in `dir` to a file in a folder of its own.
  void BehindALink() {
    fs::create_directories(dir / "elsewhere");
    fs::create_symlink(dir / "elsewhere" / "target", dir / "link");
    path = (dir / "link").string();
  }
};

// A disk of the test's own. Its clock moves only when the test says, it
// stamps files in whole seconds, as some file systems do, and it may tell
// nothing of a file but its size.
struct FakeDisk {
  std::int64_t nowNs = 1'700'000'000'500'000'000;  // half a second past a whole one
  std::int64_t modifiedNs = 0, changedNs = 0;     // the file's times as stamped
  bool sizeOnly = false;

  // The file was just written; `keepTime`: and its modification time set back.
  void Touch(bool keepTime = false) {
    changedNs = nowNs / 1'000'000'000 * 1'000'000'000;
    if (!keepTime) modifiedNs = changedNs;
  }
  void Pass(std::chrono::nanoseconds d) { nowNs += d.count(); }
  FileVersions::Sources Sources() {
    return {[this](const std::string& p) {
              FileStamp s = FileStamp::Of(p);
              if (!s.found) return s;
              s.modifiedNs = modifiedNs;
              s.changedNs = changedNs;
              if (sizeOnly) s.inode = s.device = 0;
              return s;
            },
            [this] { return FileVersions::Clock{nowNs, nowNs}; }};
  }
};

struct KeptFilesOnAFakeDisk : KeptFilesTest {
  FakeDisk disk;
  FileVersions versions{disk.Sources()};
  KeptFiles kept{versions};
  std::string Get() { return KeptFilesTest::Get(kept); }
  void Write(const std::string& text, bool keepTime = false) {
    KeptFilesTest::Write(text);
    disk.Touch(keepTime);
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

// On a disk that tells nothing but the size, every change below leaves the
// stamp as it was: the watch alone tells, and what it tells is believed.
TEST_F(KeptFilesOnAFakeDisk, AChangeTheWatchReportsIsReadAgainWhateverTheStamp) {
  disk.sizeOnly = true;
  struct Case {
    const char* what;
    std::function<void()> change;
  } cases[] = {
      {"rewritten in place", [&] { Write("two"); }},
      {"replaced", [&] {
         std::ofstream(path + ".new", std::ios::binary) << "two";
         fs::rename(path + ".new", path);
       }},
      {"removed and written again", [&] {
         fs::remove(path);
         Write("two");
       }},
      {"its folder removed and made again", [&] {
         fs::remove_all(dir);
         fs::create_directories(dir);
         Write("two");
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Write("one");
    disk.Pass(std::chrono::minutes(1));
    ASSERT_EQ(Get(), "one");
    ASSERT_EQ(Get(), "one");
    reads = 0;
    c.change();
    EXPECT_EQ(Get(), "two");
    EXPECT_EQ(reads, 1);
  }
}

// The watch sees the link, not the file it leads to: the file is stamped at
// each use.
TEST_F(KeptFilesTest, AFileBehindALinkIsReadAgainOnceItsTargetChanges) {
  BehindALink();
  Write("one");
  Age();
  ASSERT_EQ(Get(), "one");
  Write("two");
  EXPECT_EQ(Get(), "two");
  Write("three");
  EXPECT_EQ(Get(), "three");
}

// An edit in the same tick of the file system's clock as the last read keeps
// size and stamp: a fresh file that no watch covers is read at each use
// until it settles.
TEST_F(KeptFilesOnAFakeDisk, FreshFileIsReadAtEachUseUntilItSettles) {
  BehindALink();
  Write("one");
  EXPECT_EQ(Get(), "one");
  Write("two");
  EXPECT_EQ(Get(), "two");
  Write("six");
  EXPECT_EQ(Get(), "six");
  disk.Pass(std::chrono::seconds(10));
  reads = 0;
  EXPECT_EQ(Get(), "six");
  EXPECT_EQ(Get(), "six");
  EXPECT_EQ(Get(), "six");
  EXPECT_EQ(reads, 1);
}

// A rewrite of the same size that sets the file's time back is seen only
// through the inode's change time, which no one can set back; a second one
// within the same tick, only because that change time is fresh.
TEST_F(KeptFilesOnAFakeDisk, ARewriteThatKeepsTheFileTimeIsSeenThroughItsChangeTime) {
  BehindALink();
  Write("one");
  disk.Pass(std::chrono::seconds(10));
  ASSERT_EQ(Get(), "one");
  ASSERT_EQ(Get(), "one");
  Write("two", true);
  EXPECT_EQ(Get(), "two");
  Write("six", true);
  EXPECT_EQ(Get(), "six");
  disk.Pass(std::chrono::seconds(10));
  reads = 0;
  EXPECT_EQ(Get(), "six");
  EXPECT_EQ(Get(), "six");
  EXPECT_EQ(reads, 1);
}

// The same on the real disk: the stamp holds the change time. A file system
// that stamps whole seconds may need its clock to tick first.
TEST_F(KeptFilesTest, ARewriteThatKeepsTheFileTimeGivesAnotherStamp) {
  Write("one");
  struct stat was;
  ASSERT_EQ(::stat(path.c_str(), &was), 0);
  const FileStamp before = FileStamp::Of(path);
  FileStamp after = before;
  const auto start = std::chrono::steady_clock::now();
  while (after == before && std::chrono::steady_clock::now() - start < std::chrono::seconds(4)) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    Write("two");
    const timespec times[2] = {was.st_atim, was.st_mtim};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
    after = FileStamp::Of(path);
  }
  EXPECT_EQ(after.modifiedNs, before.modifiedNs);
  EXPECT_EQ(after.size, before.size);
  EXPECT_NE(after, before);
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

// A child made by fork looks at a watch of its own: what it reads takes
// nothing from the parent's.
TEST_F(KeptFilesTest, AChildMadeByForkLeavesTheParentItsChanges) {
  Write("one");
  Age();
  ASSERT_EQ(Get(), "one");
  Write("two");
  const pid_t child = ::fork();
  if (child == 0) {
    KeptFiles mine;
    Get(mine);
    ::_exit(0);
  }
  ASSERT_GT(child, 0);
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_EQ(Get(), "two");
}
