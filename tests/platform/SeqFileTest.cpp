// Reading and writing the game's sequential text files.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <thread>

#include "platform/SeqFile.h"
#include "support/DiskFull.h"
#include "support/FileMode.h"

using platform::SeqItem;
using platform::SeqNumber;
using platform::SeqReader;
using platform::SeqWriter;

namespace {

// Next ends the loop by giving no item at all. An item with empty text still counts, so blank
// lines and empty fields appear in the result.
std::vector<std::string> Items(const std::string& text) {
  SeqReader r = SeqReader::FromText(text);
  std::vector<std::string> out;
  while (auto item = r.Next()) out.push_back(item->text);
  return out;
}

std::string TempPath(const std::string& name) {
  return (std::filesystem::temp_directory_path() / ("zk-seq-" + std::to_string(::getpid()) + "-" + name)).string();
}

// A folder of its own for each writer test, removed at the end.
struct Folder {
  // Named after the running test and the process, so tests do not share files. Clearing it first
  // removes what an earlier run with the same process number may have left.
  Folder() : path(TempPath(::testing::UnitTest::GetInstance()->current_test_info()->name())) {
    std::filesystem::remove_all(path);
    std::filesystem::create_directory(path);
  }
  ~Folder() { std::filesystem::remove_all(path); }
  std::string operator/(const std::string& name) const { return path + "/" + name; }
  // Lists every entry, temporaries included, which lets a test show that nothing was left behind.
  // A set makes the directory's own order irrelevant.
  std::set<std::string> Names() const {
    std::set<std::string> out;
    for (const auto& e : std::filesystem::directory_iterator(path)) out.insert(e.path().filename().string());
    return out;
  }
  std::string path;
};

// A file that cannot be opened reads as an empty string, the same as an empty file.
std::string Slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

// Blanks around a bare item are dropped, while those inside quotes stay. An empty line between
// items is an empty item, but the line end after the last item adds none.
TEST(SeqReader, SplitsItemsAsTheGameReadsThem) {
  struct Case {
    const char* text;
    std::vector<std::string> items;
  } cases[] = {
      {"Montalvo\r\nRuiz\r\n", {"Montalvo", "Ruiz"}},
      {"Montalvo\nRuiz", {"Montalvo", "Ruiz"}},
      {"1,2, 3\r\n", {"1", "2", "3"}},
      {"   leading blanks\r\n", {"leading blanks"}},
      {"trailing blanks \t \r\nnext  ,last \r\n", {"trailing blanks", "next", "last"}},
      {"\"kept blanks  \"  \r\n", {"kept blanks  "}},
      {"\"Vega, Jr.\"\r\nNext\r\n", {"Vega, Jr.", "Next"}},
      {"\"say \"\"hi\"\"\"\r\n", {"say \"hi\""}},
      {"a\r\n\r\nb\r\n", {"a", "", "b"}},
      {"a,,b\r\n", {"a", "", "b"}},
      {"\"-5\"\r\n", {"-5"}},
      {"\"whole\"", {"whole"}},
      {"\"\"", {""}},
      // A text cut off before its closing quote is no item: the file is short.
      {"a\r\n\"Mr.President, educatio", {"a"}},
      {"a\r\n\"says \"\"hi\"\"", {"a"}},
      {"\"", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(Items(c.text), c.items) << c.text;
}

TEST(SeqReader, ShortFileEndsWithNoItem) {
  SeqReader r = SeqReader::FromText("one\r\n");
  ASSERT_TRUE(r.Next());
  EXPECT_FALSE(r.Next());
  EXPECT_FALSE(SeqReader::Open("/nonexistent/zk/file"));
}

TEST(SeqReader, OnlyAPlainFileOfAtMostTheLimitIsRead) {
  Folder dir;
  auto sized = [&](const std::string& name, std::uintmax_t size) {
    std::ofstream(dir / name).put('"');
    std::filesystem::resize_file(dir / name, size);  // sparse: made at once
    return dir / name;
  };
  const std::optional<SeqReader> atLimit = SeqReader::Open(sized("limit", platform::kMaxFileBytes));
  ASSERT_TRUE(atLimit);
  // AtEnd is asked instead of Next because the file holds an opening quote that is never closed,
  // which would give no item even though the file was read.
  EXPECT_FALSE(atLimit->AtEnd());
  std::filesystem::create_directory(dir / "folder");
  // A link to itself cannot be resolved, which is an error other than a missing file, so it must
  // be refused without being reported as missing.
  ASSERT_EQ(::symlink("loop", (dir / "loop").c_str()), 0);
  const struct {
    std::string path;
    bool missing;
  } refused[] = {
      {sized("over", platform::kMaxFileBytes + 1), false},
      {sized("huge", std::uintmax_t{1} << 30), false},
      {dir / "folder", false},
      {dir / "loop", false},
      {dir / "none", true},
  };
  for (const auto& c : refused) {
    // Starts as the opposite of what is expected, so the check passes only if Open sets it, to
    // false as well as to true.
    bool missing = !c.missing;
    EXPECT_FALSE(SeqReader::Open(c.path, &missing)) << c.path;
    EXPECT_EQ(missing, c.missing) << c.path;
  }
}

TEST(SeqReader, NumbersOfItems) {
  // Empty text counts as 0 and blanks around a number are ignored, but the whole text must be a
  // number: "5x" is refused, not read as 5.
  EXPECT_EQ(SeqNumber(SeqItem{"", false}), 0.0);
  EXPECT_EQ(SeqNumber(SeqItem{"-5", true}), -5.0);
  EXPECT_EQ(SeqNumber(SeqItem{"2.5", false}), 2.5);
  EXPECT_EQ(SeqNumber(SeqItem{" 7 ", false}), 7.0);
  EXPECT_FALSE(SeqNumber(SeqItem{"five", false}));
  EXPECT_FALSE(SeqNumber(SeqItem{"5x", false}));
}

TEST(SeqWriter, RoundTripWithQuotesAndCrLf) {
  std::string path = TempPath("roundtrip");
  SeqWriter w(path);
  w.Text("Dr. \"Bad\", the First");
  w.Number(std::int64_t{-1234567});
  w.Number(2.5);
  ASSERT_TRUE(w.Commit());
  // Text goes out in quotes with inner quotes doubled, numbers go out bare, and each item ends its
  // own line with CR LF.
  EXPECT_EQ(Slurp(path), "\"Dr. \"\"Bad\"\", the First\"\r\n-1234567\r\n2.5\r\n");
  auto r = SeqReader::Open(path);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->Next()->text, "Dr. \"Bad\", the First");
  EXPECT_EQ(SeqNumber(*r->Next()), -1234567.0);
  EXPECT_EQ(SeqNumber(*r->Next()), 2.5);
  std::filesystem::remove(path);
}

TEST(SeqWriter, FailedRewriteKeepsTheOldFile) {
  Folder dir;
  std::string path = dir / "Top";
  {
    SeqWriter w(path);
    w.Text("old table");
    ASSERT_TRUE(w.Commit());
  }
  SeqWriter w(path);
  w.Text("a much longer new table");
  {
    // Held in a scope of its own so that the disk is full for the commit only and not for the
    // checks after it.
    zk::test::DiskFull full(5);  // the disk fills up half-way
    EXPECT_FALSE(w.Commit());
  }
  EXPECT_EQ(Slurp(path), "\"old table\"\r\n");
  // A failed commit also has to take its temporary away.
  EXPECT_EQ(dir.Names(), std::set<std::string>{"Top"});
}

TEST(SeqWriter, ANewFileHonoursTheUmaskAndARewriteKeepsItsBits) {
  // A new file gets 0666 less the umask, so 027 gives 0640. A rewrite takes the old file's bits
  // whatever the umask: 0644 under 077 stays 0644, and even a read-only 0444 file is rewritten and
  // stays 0444.
  const struct {
    mode_t umask;
    int old;  // the file's bits before, -1: no file yet
    int mode;
  } cases[] = {
      {022, -1, 0644},   {027, -1, 0640},   {077, -1, 0600},   {0, -1, 0666},
      {077, 0644, 0644}, {022, 0640, 0640}, {022, 0666, 0666}, {022, 0600, 0600}, {0, 0444, 0444},
  };
  Folder dir;
  for (const auto& c : cases) {
    auto octal = [](int mode) {
      return mode < 0 ? std::string("none") : (std::ostringstream() << std::oct << mode).str();
    };
    SCOPED_TRACE("umask " + octal(static_cast<int>(c.umask)) + ", file " + octal(c.old));
    const std::string path = dir / "Save1";
    std::filesystem::remove(path);
    if (c.old >= 0) {
      std::ofstream(path) << "old";
      // Set by chmod because the bits a file is created with are cut by the umask of the test
      // process.
      ASSERT_EQ(::chmod(path.c_str(), static_cast<mode_t>(c.old)), 0);
    }
    // Put in place after the old file was made, so it bears on the writer alone.
    const zk::test::Umask mask(c.umask);
    SeqWriter w(path);
    w.Number(std::int64_t{1});
    ASSERT_TRUE(w.Commit());
    EXPECT_EQ(octal(zk::test::ModeOf(path)), octal(c.mode));
  }
}

TEST(SeqWriter, TwoWritersAtOnceLeaveOneWholeVersion) {
  // Both versions have the same length, so a mix of the two would pass for
  // a table of the right size.
  Folder dir;
  const std::string path = dir / "Top";
  auto version = [](char c) {
    std::string v;
    for (int row = 0; row < 70; ++row) v += std::string(40, c) + "\r\n";
    return v;
  };
  const std::string a = version('a'), b = version('b');
  std::atomic<bool> done{false};
  std::atomic<int> failed{0}, mixed{0};
  auto writer = [&](const std::string& content) {
    for (int i = 0; i < 150; ++i) {
      SeqWriter w(path);
      w.Text(content);
      if (!w.Commit()) ++failed;
    }
  };
  auto reader = [&] {
    // Reads without pause while both writers replace the file, to catch any moment at which a
    // half-written version could be seen.
    while (!done) {
      std::string now = Slurp(path);
      // An empty read is let through because the file does not exist until the first commit, and
      // Slurp cannot tell that from an empty one.
      if (!now.empty() && now != "\"" + a + "\"\r\n" && now != "\"" + b + "\"\r\n") ++mixed;
    }
  };
  std::thread r(reader);
  std::thread w1(writer, a), w2(writer, b);
  w1.join();
  w2.join();
  // Set only after both writers have ended, so the reader watches every rewrite.
  done = true;
  r.join();
  EXPECT_EQ(failed, 0);
  EXPECT_EQ(mixed, 0);
  EXPECT_EQ(dir.Names(), std::set<std::string>{"Top"});
}

TEST(SeqWriter, AKilledRewriteLeavesAWholeVersionAndTheNextClearsUp) {
  Folder dir;
  const std::string path = dir / "Top";
  const std::string a(3000, 'a'), b(3000, 'b');
  auto write = [&](const std::string& content) {
    SeqWriter w(path);
    w.Text(content);
    return w.Commit();
  };
  ASSERT_TRUE(write(a));
  // The kill comes 15 ms after the fork in the first round and 27.5 ms after it in the last, so
  // that it falls at different points of a rewrite. The rounds alternate between the two contents,
  // starting with b over the a written above.
  for (int round = 0; round < 6; ++round) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child never leaves this loop, so it cannot go on to run the rest of the test as a second
    // copy.
    if (child == 0)
      for (;;) write(round % 2 ? a : b);  // rewrites until killed
    ::usleep(static_cast<useconds_t>(15000 + 2500 * round));
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    const std::string now = Slurp(path);
    // Either version may stand, depending on whether a rewrite finished before the kill; what may
    // not appear is a part or a mix.
    EXPECT_TRUE(now == "\"" + a + "\"\r\n" || now == "\"" + b + "\"\r\n") << "round " << round;
  }
  // A killed child may have left a temporary; this undisturbed rewrite has to clear it for the
  // names below to match.
  ASSERT_TRUE(write(a));
  EXPECT_EQ(dir.Names(), std::set<std::string>{"Top"});
}

namespace {

// A rewrite that the disk's limit kills in the middle of its write, as a
// crash would: its temporary stays behind. The temporary's name.
std::string LeaveATemporary(const Folder& dir, const std::string& path) {
  // The temporary's name is not known beforehand, so it is found as the one entry that was not
  // there before the child ran.
  const std::set<std::string> before = dir.Names();
  const pid_t child = ::fork();
  if (child == 0) {
    // A child inherits ignored signals. Were this one ignored, the write would merely fail and the
    // writer could tidy up, so the default action, which kills, is restored.
    std::signal(SIGXFSZ, SIG_DFL);
    // The item takes 3004 bytes with its quotes and line end, far over the 16 allowed. The limit
    // is set in the child and leaves the test process alone.
    const rlimit limit{16, 16};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    SeqWriter w(path);
    w.Text(std::string(3000, 'x'));
    w.Commit();
    ::_exit(0);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  // A child that got through to its exit was not interrupted, and the temporary it should leave
  // would prove nothing.
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ);
  std::set<std::string> left;
  for (const std::string& name : dir.Names())
    if (!before.count(name)) left.insert(name);
  EXPECT_EQ(left.size(), 1u);
  // Avoids reading the first element of an empty set when the check above has failed.
  return left.empty() ? std::string() : *left.begin();
}

}  // namespace

TEST(SeqWriter, NextRewriteRemovesOnlyTheTemporariesLeftByAnInterruptedOne) {
  Folder dir;
  const std::string path = dir / "Top";
  auto rewrite = [&](std::int64_t v) {
    SeqWriter w(path);
    w.Number(v);
    ASSERT_TRUE(w.Commit());
  };
  rewrite(1);
  // The player's files, whatever they are named, and a Top.new that another
  // program is writing at this moment.
  std::set<std::string> kept = {"Top",           "Top.new.backup", "Top.new.old-01", "Top.new.v1.bak",
                                "Top.new.a1B2c3", "Top.old",        "Top.news",       "Top2.new"};
  for (const std::string& name : kept) {
    // Top is skipped because the first rewrite made it and this would overwrite it.
    if (name != "Top") std::ofstream(dir / name) << "the player's";
  }
  // Top.new shares its content with Top.old, so a rewrite that wrote into Top.new would show up in
  // the check of Top.old below.
  ASSERT_EQ(::link((dir / "Top.old").c_str(), (dir / "Top.new").c_str()), 0);
  kept.insert("Top.new");
  const int otherWriter = ::open((dir / "Top.new").c_str(), O_WRONLY | O_APPEND);
  ASSERT_GE(otherWriter, 0);

  // Temporaries of ours that stay: one with a second name, one that a
  // rewrite under way holds, and a name of one taken by a link.
  const std::string linked = LeaveATemporary(dir, path);
  // Each temporary is given its reason to stay before the next is made, since the next rewrite may
  // already clear up what it finds.
  ASSERT_EQ(::link((dir / linked).c_str(), (dir / "copy").c_str()), 0);
  const std::string live = LeaveATemporary(dir, path);
  const int writer = ::open((dir / live).c_str(), O_RDONLY);
  // The lock belongs to this open descriptor and lasts until it is closed, which stands in for a
  // writer still at work.
  ASSERT_EQ(::flock(writer, LOCK_EX), 0);
  const std::string symlinked = LeaveATemporary(dir, path);
  ASSERT_EQ(::unlink((dir / symlinked).c_str()), 0);
  // The link leads to a player's file, so following it during the clearing up would do harm there.
  ASSERT_EQ(::symlink("Top.old", (dir / symlinked).c_str()), 0);
  kept.insert({linked, "copy", live, symlinked});
  // The one left stale, and copies of it under names of the player's.
  const std::string stale = LeaveATemporary(dir, path);
  // Checked first because the code below looks at the last character, which an empty name does not
  // have.
  ASSERT_FALSE(stale.empty());
  std::string otherCheck = stale;
  // Same length and shape as a real temporary's name, with only the last character changed: 0
  // becomes 1 and anything else becomes 0. Such a file must stay, so a name that merely looks
  // similar is not enough for removal.
  otherCheck.back() = otherCheck.back() == '0' ? '1' : '0';
  for (const std::string& copy : {stale + ".bak", "x" + stale, otherCheck}) {
    std::filesystem::copy_file(dir / stale, dir / copy);
    kept.insert(copy);
  }

  rewrite(7);
  // The stale temporary is the one name not put in kept, so equality shows that it went and that
  // nothing else did.
  EXPECT_EQ(dir.Names(), kept);
  EXPECT_EQ(Slurp(path), "7\r\n");
  EXPECT_EQ(Slurp(dir / "Top.old"), "the player's");

  ::close(writer);  // that rewrite is gone too now
  rewrite(8);
  // With its lock released, live has become an ordinary leftover and goes at this rewrite, while
  // the linked and symlinked ones still stay.
  kept.erase(live);
  EXPECT_EQ(dir.Names(), kept);
  ::close(otherWriter);
}
