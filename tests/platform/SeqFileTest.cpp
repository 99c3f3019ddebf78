// Reading and writing the game's sequential text files.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <set>
#include <thread>

#include "platform/SeqFile.h"
#include "support/DiskFull.h"

using platform::SeqItem;
using platform::SeqNumber;
using platform::SeqReader;
using platform::SeqWriter;

namespace {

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
  Folder() : path(TempPath(::testing::UnitTest::GetInstance()->current_test_info()->name())) {
    std::filesystem::remove_all(path);
    std::filesystem::create_directory(path);
  }
  ~Folder() { std::filesystem::remove_all(path); }
  std::string operator/(const std::string& name) const { return path + "/" + name; }
  std::set<std::string> Names() const {
    std::set<std::string> out;
    for (const auto& e : std::filesystem::directory_iterator(path)) out.insert(e.path().filename().string());
    return out;
  }
  std::string path;
};

std::string Slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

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

TEST(SeqReader, NumbersOfItems) {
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
    zk::test::DiskFull full(5);  // the disk fills up half-way
    EXPECT_FALSE(w.Commit());
  }
  EXPECT_EQ(Slurp(path), "\"old table\"\r\n");
  EXPECT_EQ(dir.Names(), std::set<std::string>{"Top"});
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
    while (!done) {
      std::string now = Slurp(path);
      if (!now.empty() && now != "\"" + a + "\"\r\n" && now != "\"" + b + "\"\r\n") ++mixed;
    }
  };
  std::thread r(reader);
  std::thread w1(writer, a), w2(writer, b);
  w1.join();
  w2.join();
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
  for (int round = 0; round < 6; ++round) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0)
      for (;;) write(round % 2 ? a : b);  // rewrites until killed
    ::usleep(static_cast<useconds_t>(15000 + 2500 * round));
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    const std::string now = Slurp(path);
    EXPECT_TRUE(now == "\"" + a + "\"\r\n" || now == "\"" + b + "\"\r\n") << "round " << round;
  }
  ASSERT_TRUE(write(a));
  EXPECT_EQ(dir.Names(), std::set<std::string>{"Top"});
}

TEST(SeqWriter, NextRewriteRemovesTemporariesLeftByAnInterruptedOne) {
  Folder dir;
  const std::string path = dir / "Save2";
  const std::set<std::string> others = {"Save2.old", "Save2.news", "Save1.new", "Save2.new.toolong", "Save22.new"};
  for (const std::string& name : others) std::ofstream(dir / name) << "kept";
  for (const char* name : {"Save2.new", "Save2.new.a1B2c3"}) std::ofstream(dir / name) << "\"half a sa";
  // A rewrite still under way elsewhere holds its temporary locked.
  const int live = ::open((dir / "Save2.new.LiVe99").c_str(), O_CREAT | O_RDWR, 0644);
  ASSERT_GE(live, 0);
  ASSERT_EQ(::flock(live, LOCK_EX), 0);

  SeqWriter w(path);
  w.Number(std::int64_t{7});
  ASSERT_TRUE(w.Commit());
  std::set<std::string> expected = others;
  expected.insert({"Save2", "Save2.new.LiVe99"});
  EXPECT_EQ(dir.Names(), expected);
  EXPECT_EQ(Slurp(path), "7\r\n");
  ::close(live);
}
