// The score of a reign, its place in the top-ten table, the row's sentence
// and the table's file.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "scores/ReignScore.h"
#include "scores/TopTenTable.h"
#include "support/DescriptorsFull.h"
#include "support/DiskFull.h"
#include "support/TestGame.h"

using namespace zk;
namespace fs = std::filesystem;

namespace {

// Checks a reign's score from the arithmetic to the stored file. ReignScore works on the game
// state and RowScore on a table row, and both must agree; RoundedScore turns the result into the
// whole number that PlaceInTopTen compares. WriteTopTen and ReadTopTen carry the table to disk and
// back, ParseTopTen reads it from plain text, and StoreReign does the whole update under a lock.
// The disk tests work in a folder of their own and compare exact bytes, which is why files are
// read here in binary mode.
std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// A row whose score is its fortune alone.
TopTenRow EasyRow(const std::string& name, i32 fortune) { return {name, fortune, 0, 0, 0, 0, Easy}; }

// Rows scoring 10,000,000 down to 1,000,000.
TopTenTable Descending() {
  // Easy multiplies by 1 and the other fields are zero, so row k scores exactly (10 - k) x
  // 1,000,000; row 3, for instance, has 7,000,000.
  TopTenTable t;
  for (int k = 0; k < 10; ++k) t[k] = EasyRow("Row " + std::to_string(k), (10 - k) * 1000000);
  return t;
}

// Gives each test an empty folder, so Names() can prove that nothing but the table is in it.
struct TopTenDisk : ::testing::Test {
  fs::path dir;
  void SetUp() override {
    // mkdtemp writes the chosen name over the X's in place, so the template must be a writable
    // string, and dir is taken from it only afterwards.
    std::string tmpl = (fs::temp_directory_path() / "zkscore-XXXXXX").string();
    ASSERT_TRUE(mkdtemp(tmpl.data()));
    dir = tmpl;
  }
  void TearDown() override { fs::remove_all(dir); }
  std::string File(const char* name) const { return (dir / name).string(); }
  // What the folder holds: a rewrite leaves no temporary beside the table.
  std::set<std::string> Names() const {
    std::set<std::string> out;
    for (const auto& e : fs::directory_iterator(dir)) out.insert(e.path().filename().string());
    return out;
  }
};

}  // namespace

TEST(ReignScore, Formula) {
  struct Case {
    i32 fortune;
    i16 months;
    u8 attempts, revolutions, level;
    double score;
    const char* points;
  };
  // The score is (fortune + 2,000,000 x months + 5,000,000 x attempts + 10,000,000 x revolutions)
  // x 1, 1.2 or 1.4 by level, and a point is 100,000 of it. Two revolutions and one month at
  // Normal give 22,000,000 x 1.2 = 26,400,000, or 264 points.
  const Case cases[] = {
      {260000, 1, 0, 0, Easy, 2260000, "23"},          // 22.6 points
      {10000000, 12, 1, 0, Easy, 39000000, "390"},
      {10000000, 12, 1, 0, Hard, 54600000, "546"},
      {0, 1, 0, 2, Normal, 26400000, "264"},
      {250000, 0, 0, 0, Easy, 250000, "3"},            // a half goes up
      {-3000000, 1, 0, 0, Easy, -1000000, "-10"},
      {2147483647, 32767, 255, 255, Hard, 1.4 * 71506483647.0, "1,001,091"},  // no field overflows
  };
  for (const Case& c : cases) {
    GameState s;
    s.SwissBankAccount = c.fortune;
    s.MonthsInPower = c.months;
    s.AssassinationAttempts = c.attempts;
    s.Revolutions = c.revolutions;
    s.DifficultyLevel = c.level;
    s.Victims = 123456789;  // never counts
    SCOPED_TRACE(c.points);
    // 1.2 and 1.4 have no exact binary form, so the comparison allows the last few bits to differ.
    EXPECT_DOUBLE_EQ(ReignScore(s), c.score);
    // A row must carry every field the score needs, or a stored reign would rank differently from
    // the one just played.
    EXPECT_DOUBLE_EQ(RowScore(RowOf(s)), c.score);
    EXPECT_EQ(ScorePoints(ReignScore(s)), c.points);
  }
}

TEST(TopTenPlace, FirstRowScoringNoMoreTakesTheReign) {
  const struct {
    std::int64_t placing;
    int place;
  } cases[] = {
      {20000000, 0},   // better than all
      {7000000, 3},    // ties row 3: the newer reign goes above
      {7000001, 3},
      {1000000, 9},    // ties the last row: replaces it, nothing else moves
      {999999, -1},    // below all: no change
      {0, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.placing);
    const TopTenTable before = Descending();
    TopTenTable table = before;
    // The row itself would score 1, so the place found can come only from the placing value passed
    // beside it.
    const TopTenRow reign = EasyRow("New", 1);
    ASSERT_EQ(PlaceInTopTen(table, reign, c.placing), c.place);
    for (int k = 0; k < 10; ++k) {
      // Rows above the place stay, the reign takes the place, and the rest move down by one, the
      // old row 9 dropping out. A place of -1 leaves all ten as they were.
      if (c.place < 0 || k < c.place) EXPECT_EQ(table[k], before[k]) << k;
      else if (k == c.place) EXPECT_EQ(table[k], reign);
      else EXPECT_EQ(table[k], before[k - 1]) << k;
    }
  }
}

TEST(TopTenPlace, RowsAreComparedByRoundedScore) {
  TopTenTable table = Descending();
  // Compared unrounded, 1 would be less than 1.2 and the reign would find no place, since row 9
  // still has 1,000,000. Rounded, it ties row 8 and pushes it down to 9.
  table[8] = {"Normal", 1, 0, 0, 0, 0, Normal};  // 1.2, counted as 1
  EXPECT_EQ(PlaceInTopTen(table, EasyRow("New", 1), 1), 8);
  EXPECT_EQ(table[9].name, "Normal");
}

TEST(TopTenRow, Sentence) {
  // The score in the sentence is the one passed in: 123,456,789 is 1,234.57 points, shown as
  // 1,235. The row's own fields would give 703.
  const TopTenRow row{"El Jefe", 1234567, 12, 3, 1, 45678, Hard};
  EXPECT_EQ(RowText(row, 123456789),
            "President El Jefe made it alive at hard level, with a score of 1,235 points. He gained a fortune of "
            "1,234,567, by staying in power for 12 months and encountering 3 assasinations and 1 revolutions! He "
            "has the blood of 45,678 people on his hands!");
  // An empty name is put in as it is, which leaves two blanks after "President".
  EXPECT_NE(RowText({"", 0, 0, 0, 0, 0, Easy}, 0).find("President  made it alive at easy level, with a score of 0 "),
            std::string::npos);
  EXPECT_NE(RowText({"x", 0, 0, 0, 0, 0, Normal}, 0).find(" at normal level"), std::string::npos);
}

TEST_F(TopTenDisk, FileRoundTripKeepsAwkwardNames) {
  TopTenTable table = Descending();
  table[0].name = "El \"Toro\", Jr.";
  table[1].name = "";
  table[2].name = "  blanks  ";
  // A negative fortune, a full byte of attempts and the largest 32-bit victims must all come back
  // unchanged.
  table[3] = {"Full", -5, 7, 255, 3, 2147483647, Hard};
  const std::string path = File("Top");
  ASSERT_TRUE(WriteTopTen(path, table));
  TopTenRead read = ReadTopTen(path);
  EXPECT_EQ(read.fault, TopTenFault::None);
  EXPECT_EQ(read.table, table);

  const std::string bytes = ReadBytes(path);
  // One value to a line, ended by CR LF, with names in quotes and inner quotes doubled. rfind from
  // position 0 matches only at the very start, so this pins row 0's seven values and the empty
  // name that opens row 1.
  EXPECT_EQ(bytes.rfind("\"El \"\"Toro\"\", Jr.\"\r\n10000000\r\n0\r\n0\r\n0\r\n0\r\n0\r\n\"\"\r\n", 0), 0u);
  std::size_t lines = 0;
  for (std::size_t p = bytes.find("\r\n"); p != std::string::npos; p = bytes.find("\r\n", p + 2)) ++lines;
  // Ten rows of seven values.
  EXPECT_EQ(lines, 70u);
  EXPECT_EQ(Names(), std::set<std::string>{"Top"});
}

TEST_F(TopTenDisk, FailedWriteKeepsTheOldFile) {
  const std::string path = File("Top");
  ASSERT_TRUE(WriteTopTen(path, Descending()));
  const std::string old = ReadBytes(path);
  TopTenTable other = Descending();
  other[0].name = "Changed";
  // The table is longer than 100 bytes, so the second case fails after part of it has been
  // written.
  for (rlim_t room : {0, 100}) {  // the disk is full, or fills up half-way
    {
      test::DiskFull full(room);
      EXPECT_FALSE(WriteTopTen(path, other)) << room;
    }
    // The old table may be replaced only once the new one is complete. Writing straight over it
    // would leave a cut file here.
    EXPECT_EQ(ReadBytes(path), old);
    EXPECT_EQ(Names(), std::set<std::string>{"Top"});
  }

  EXPECT_FALSE(WriteTopTen(File("nowhere/Top"), other));
}

TEST_F(TopTenDisk, MissingFileGivesAFreshTable) {
  TopTenRead read = ReadTopTen(File("Top"));
  EXPECT_EQ(read.fault, TopTenFault::Missing);
  EXPECT_EQ(read.table, FreshTopTen());
  for (const TopTenRow& row : read.table) EXPECT_EQ(RoundedScore(RowScore(row)), 0);
}

TEST_F(TopTenDisk, AFileThatCannotBeOpenedIsUnreadableNotMissing) {
  const std::string path = File("Top");
  ASSERT_TRUE(WriteTopTen(path, Descending()));
  // Declared outside the block so that the shortage of descriptors ends before the result is
  // examined.
  TopTenRead read;
  {
    test::DescriptorsFull full;  // too many open files
    read = ReadTopTen(path);
  }
  // The table returned is the same fresh one as for a missing file, so the fault is the only sign
  // that a real table still lies on the disk.
  EXPECT_EQ(read.fault, TopTenFault::Unreadable);
  EXPECT_EQ(read.table, FreshTopTen());
}

TEST_F(TopTenDisk, TwoCopiesStoringReignsAtOnceLoseNoRow) {
  // Each copy of the game stores five reigns into a table of nobody, both
  // at once: the ten reigns must all be in it, best first.
  const std::string path = File("Top");
  // The expected end state. Copy 0 stores the even reigns and copy 1 the odd ones, so neighbouring
  // rows come from different processes.
  TopTenTable all;
  for (int k = 0; k < 10; ++k) all[k] = EasyRow("Reign " + std::to_string(k), (10 - k) * 1000000);
  // A lost update depends on timing, so one round proves little; the loop stops at the first
  // failure.
  for (int trial = 0; trial < 50 && !HasFailure(); ++trial) {
    ASSERT_TRUE(WriteTopTen(path, FreshTopTen()));
    int start[2];
    // The pipe is a starting gate: both children wait on it until the parent closes its ends, so
    // neither gets a head start while the other is being forked.
    ASSERT_EQ(::pipe(start), 0);
    pid_t copies[2];
    for (int copy = 0; copy < 2; ++copy) {
      copies[copy] = ::fork();
      ASSERT_GE(copies[copy], 0);
      // Only the parent goes round the loop again. A child does its stores below and leaves
      // through _exit, so it never runs the rest of the test.
      if (copies[copy] > 0) continue;
      ::close(start[1]);
      // Nothing is ever written. The read ends when the last write end is closed, so a child that
      // kept its own copy open would wait for ever.
      char go;
      (void)!::read(start[0], &go, 1);  // returns when the test closes its end
      bool stored = true;
      for (int k = copy; k < 10; k += 2) {
        const TopTenStore store = StoreReign(path, all[k], RoundedScore(RowScore(all[k])));
        // A child's memory is not shared with the test, so its result is gathered into one flag
        // and travels back as the exit status.
        stored = stored && store.locked && store.saved;
      }
      ::_exit(stored ? 0 : 1);
    }
    ::close(start[0]);
    ::close(start[1]);
    for (pid_t copy : copies) {
      int status = 0;
      ::waitpid(copy, &status, 0);
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "trial " << trial;
    }
    // If both copies read the table before either wrote it, one reign would be missing and a row
    // of nobody would stand at the end.
    EXPECT_EQ(ReadTopTen(path).table, all) << "trial " << trial;
  }
}

TEST(TopTenFile, EveryRowThatReadsWholeIsKept) {
  // All rows score the same and differ only in name, so the checks below show that the order of
  // the file is kept.
  auto row = [](int r) { return "\"Row " + std::to_string(r) + "\"\r\n1000\r\n2\r\n1\r\n0\r\n5\r\n1\r\n"; };
  std::string good;
  for (int r = 0; r < 10; ++r) good += row(r);
  const TopTenRead whole = ParseTopTen(platform::SeqReader::FromText(good));
  ASSERT_EQ(whole.fault, TopTenFault::None);
  const TopTenRow nobody = FreshTopTen()[0];

  // One row's lines made wrong: the other rows keep their order at the top
  // and a row of nobody fills the end.
  auto spoil = [&](int spoilt, const std::string& lines) {
    std::string text;
    for (int r = 0; r < 10; ++r) text += r == spoilt ? lines : row(r);
    return text;
  };
  // The numbers lie just or well outside their fields: 40000 against 32767, 256 against 255,
  // 3,000,000,000 against 2,147,483,647. A spoilt row keeps its seven lines so that the rows after
  // it stay aligned; the short one, 63 + 3 = 66 values, must be the last or it would swallow
  // values of the next.
  const struct {
    const char* what;
    int row;
    std::string lines;
  } broken[] = {
      {"a word for a fortune", 4, "\"Row 4\"\r\nmuch\r\n2\r\n1\r\n0\r\n5\r\n1\r\n"},
      {"a word for a number", 9, "\"Row 9\"\r\n1000\r\ntwelve\r\n1\r\n0\r\n5\r\n1\r\n"},
      {"a fraction", 0, "\"Row 0\"\r\n1000\r\n2.5\r\n1\r\n0\r\n5\r\n1\r\n"},
      {"months beyond 16 bits", 9, "\"Row 9\"\r\n1000\r\n40000\r\n1\r\n0\r\n5\r\n1\r\n"},
      {"attempts beyond a byte", 9, "\"Row 9\"\r\n1000\r\n2\r\n256\r\n0\r\n5\r\n1\r\n"},
      {"fortune beyond 32 bits", 9, "\"Row 9\"\r\n3000000000\r\n2\r\n1\r\n0\r\n5\r\n1\r\n"},
      {"level 3", 3, "\"Row 3\"\r\n1000\r\n2\r\n1\r\n0\r\n5\r\n3\r\n"},
      {"level -1", 9, "\"Row 9\"\r\n1000\r\n2\r\n1\r\n0\r\n5\r\n-1\r\n"},
      {"66 of 70 values", 9, "\"Row 9\"\r\n1000\r\n2\r\n"},
  };
  for (const auto& c : broken) {
    SCOPED_TRACE(c.what);
    const TopTenRead read = ParseTopTen(platform::SeqReader::FromText(spoil(c.row, c.lines)));
    EXPECT_EQ(read.fault, TopTenFault::Broken);
    // k walks the table read and from the whole one, stepping over the spoilt row. With row 4
    // spoilt, places 0 to 3 match rows 0 to 3 and places 4 to 8 match rows 5 to 9.
    for (int k = 0, from = 0; k < 9; ++k, ++from) {
      if (from == c.row) ++from;
      EXPECT_EQ(read.table[k], whole.table[from]) << k;
    }
    EXPECT_EQ(read.table[9], nobody);
  }

  const TopTenRead empty = ParseTopTen(platform::SeqReader::FromText(""));
  EXPECT_EQ(empty.fault, TopTenFault::Broken);
  EXPECT_EQ(empty.table, FreshTopTen());

  // What the reading rules allow still reads.
  std::string lf = good;
  // Takes out the CR of each pair and leaves the LF; the loop ends when no pair is found.
  for (std::size_t p; (p = lf.find("\r\n")) != std::string::npos;) lf.erase(p, 1);
  std::string commas;
  // All seven values on one line, the name without quotes and a blank after each comma. The
  // negative victims are within range and must not spoil the row.
  for (int r = 0; r < 10; ++r) commas += "Row " + std::to_string(r) + ", 1000, 2, 1, 0, -5, 1\r\n";
  for (const std::string& text : {lf, commas, good + "\r\nextra\r\n"}) {
    const TopTenRead t = ParseTopTen(platform::SeqReader::FromText(text));
    ASSERT_EQ(t.fault, TopTenFault::None);
    EXPECT_EQ(t.table[9].name, "Row 9");
    EXPECT_EQ(t.table[9].level, Normal);
  }
}

TEST(TopTenFile, ShippedTableIsBeatable) {
  zk::test::TestGame t;
  const std::string path = t.Path("\\Data\\Top");
  TopTenRead read = ReadTopTen(path);
  ASSERT_EQ(read.fault, TopTenFault::None);
  for (int k = 0; k < 10; ++k) EXPECT_FALSE(read.table[k].name.empty());
  for (int k = 1; k < 10; ++k) EXPECT_LT(RowScore(read.table[k]), RowScore(read.table[k - 1])) << "row " << k;
  // One month at Normal is 2,000,000 x 1.2 = 2,400,000, and a tie is enough to take the place.
  EXPECT_LE(RowScore(read.table[9]), 2400000) << "a Normal reign of one month enters";
  const std::string shipped = ReadBytes(path);
  ASSERT_TRUE(WriteTopTen(path, read.table));
  EXPECT_EQ(ReadBytes(path), shipped) << "the shipped file is written as the game writes it";
}
