// The game over's table and the viewer: what the window shows, what the
// file holds afterwards, and what a missing, broken or unwritable file does.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "frame/frmMain.h"
#include "scores/ReignScore.h"
#include "scores/TopTenTable.h"
#include "support/DiskFull.h"
#include "support/FileMode.h"
#include "support/TestGame.h"

using namespace zk;
using zk::test::DiskFull;
using zk::test::TestGame;
namespace fs = std::filesystem;

namespace {

// Both the game over and the viewer show this text; the viewer, however, leaves the file missing.
const char kMissing[] = "Mr.President, the top-ten table (Data\\Top) is missing: a fresh table stands in for it.";
// Shown at the game over once the unreadable bytes are stored in Top.bad and a sound table is
// written. The viewer, which writes nothing, has the shorter text below.
const char kBrokenKept[] =
    "Mr.President, the top-ten table (Data\\Top) was unreadable: the rows that could be read stay, the old file is "
    "kept as Data\\Top.bad.";
const char kBrokenShown[] = "Mr.President, the top-ten table (Data\\Top) is unreadable: the rows that could be read are shown.";
// For the case that Top.bad cannot be made: the table is then not replaced, since its old bytes
// would be lost.
const char kBrokenNotSaved[] =
    "Mr.President, the top-ten table (Data\\Top) is unreadable and could not be saved: the old file stays as it was.";
// For a file that is there but cannot be opened or read as a table at all, as opposed to one with
// broken rows. Nothing is written in this case, not even a Top.bad.
const char kUnreadable[] =
    "Mr.President, the top-ten table (Data\\Top) cannot be read: your reign is not stored, the old file stays as it "
    "was.";
const char kUnreadableShown[] = "Mr.President, the top-ten table (Data\\Top) cannot be read: no row of it is shown.";
const char kNotLocked[] = "Mr.President, the top-ten table (Data\\Top) could not be locked: your reign is not stored.";
const char kNotSaved[] =
    "Mr.President, the top-ten table (Data\\Top) could not be saved: the old file stays as it was.";

// Which file a name stands for, and its kind, bits and size: a rewrite
// would show as another file.
std::string Look(const std::string& path) {
  // lstat looks at a link itself and does not follow it, so even a link that points to itself can
  // be described. The contents are not read, which lets this work on a file closed to everyone.
  struct stat st{};
  if (::lstat(path.c_str(), &st) != 0) return "nothing";
  // The inode number gives away a file that was replaced by another one of the same size and mode.
  return std::to_string(st.st_dev) + ":" + std::to_string(st.st_ino) + " mode " + std::to_string(st.st_mode) +
         " size " + std::to_string(st.st_size);
}

// Members are built in the order they are declared, so t has to come before s and top, which are
// both taken from it.
struct TopTenTest : ::testing::Test {
  TestGame t;
  GameState& s = t.State();
  std::string top = t.Path("\\Data\\Top");

  void SetUp() override {
    t.StartReign(Normal);
    s.PresidentName = "El Jefe";
  }
  // A finished reign: 1,440 points on Normal, between the shipped rows 3 and 4.
  void GoodReign() {
    s.SwissBankAccount = 40000000;
    s.MonthsInPower = 30;
    s.AssassinationAttempts = 2;
    s.Revolutions = 1;
    s.Victims = 7777;
  }
  std::string Row(int k) { return t.Caption("frmTop102", "Label1", k); }
  // rfind from position 0 can only match at the start, so this asks whether the row begins with
  // the text. The " made" after the name keeps a longer name with the same beginning from
  // matching.
  bool RowIs(int k, const std::string& president) { return Row(k).rfind("President " + president + " made", 0) == 0; }
  std::string Bytes() {
    // Binary, so that CR LF and bare line feeds arrive as they stand in the file.
    std::ifstream in(top, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }
  // Reads the file as it is at the time of the call, so tests call it before TopTen rewrites the
  // table.
  TopTenTable Shipped() { return ReadTopTen(top).table; }
};

}  // namespace

TEST_F(TopTenTest, GameOverPlacesTheReignShowsAndRewrites) {
  GoodReign();
  const TopTenTable before = Shipped();
  t.game.Get<frmMain>().TopTen();

  // The game over arms the restart; the viewer test below expects 0 for the same window.
  EXPECT_EQ(s.RestartArmed, 1);
  EXPECT_TRUE(t.IsVisible("frmTop102"));
  EXPECT_FALSE(t.IsModal("frmTop102"));
  EXPECT_EQ(Row(4),
            "President El Jefe made it alive at normal level, with a score of 1,440 points. He gained a fortune of "
            "40,000,000, by staying in power for 30 months and encountering 2 assasinations and 1 revolutions! He "
            "has the blood of 7,777 people on his hands!");
  // Rows 0 to 3 stay and the reign takes row 4. The old rows 4 to 8 move down by one, and the old
  // row 9 drops out.
  EXPECT_TRUE(RowIs(3, before[3].name));
  EXPECT_TRUE(RowIs(5, before[4].name));
  EXPECT_TRUE(RowIs(9, before[8].name)) << "the old last row is gone";
  EXPECT_FALSE(t.Ctl("frmTop102", "lblNotice").Visible);

  TopTenRead after = ReadTopTen(top);
  ASSERT_EQ(after.fault, TopTenFault::None);
  EXPECT_EQ(after.table[4], RowOf(s));
  EXPECT_EQ(after.table[9], before[8]);
}

TEST_F(TopTenTest, ReignBelowEveryRowLeavesTheTableButRewritesTheFile) {
  // The same table with bare line feeds: the rewrite puts CR LF back.
  std::string lf = Bytes();
  // Erases just the CR of each pair and searches again from the start; each round removes one
  // pair, so the loop ends when none is left.
  for (std::size_t p; (p = lf.find("\r\n")) != std::string::npos;) lf.erase(p, 1);
  t.WriteFile("\\Data\\Top", lf);
  const TopTenTable before = Shipped();
  s.DifficultyLevel = Easy;  // 1 month, nothing else: 2,000,000 is below the last row
  t.game.Get<frmMain>().TopTen();
  EXPECT_EQ(ReadTopTen(top).table, before);
  // The rows are the same as before, so only the CR LF shows that the file was written again.
  EXPECT_NE(Bytes().find("\r\n"), std::string::npos);
  EXPECT_TRUE(RowIs(9, before[9].name));
}

TEST_F(TopTenTest, DeadPresidentIsPlacedAsIfHeScoredNothing) {
  GoodReign();
  s.PresidentDead = 1;
  const TopTenTable shipped = Shipped();
  t.game.Get<frmMain>().TopTen();
  EXPECT_EQ(ReadTopTen(top).table, shipped) << "every shipped row scores above 0";

  TopTenTable table = shipped;
  // Four rows with a score of 0 at the bottom. The dead president also counts as 0 and goes in
  // above his equals, at row 6, which pushes the first "Nobody" to row 7.
  for (int k = 6; k < 10; ++k) table[k] = {"Nobody", 0, 0, 0, 0, 0, Easy};
  ASSERT_TRUE(WriteTopTen(top, table));
  t.game.Get<frmMain>().TopTen();
  EXPECT_TRUE(RowIs(5, shipped[5].name));
  ASSERT_TRUE(RowIs(6, "El Jefe"));
  EXPECT_NE(Row(6).find("made it alive at normal level, with a score of 1,440 points."), std::string::npos)
      << "his row shows the score of its own values";
  EXPECT_EQ(ReadTopTen(top).table[7].name, "Nobody");
}

TEST_F(TopTenTest, MissingOrBrokenFileGivesAFreshTable) {
  // The junk file holds no whole row, so after it, as after a missing file, the table consists of
  // "Nobody" rows. The last case adds a full disk to the missing file.
  const struct {
    const char* content;  // nullptr: no file
    bool unwritable;
    const char* message;
  } cases[] = {
      {nullptr, false, kMissing},
      {"\"junk\"\r\n12\r\n", false, kBrokenKept},
      {nullptr, true, "Mr.President, the top-ten table (Data\\Top) is missing and could not be saved."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    TestGame g;
    g.StartReign(Hard);
    g.State().PresidentName = "El Jefe";
    g.State().PresidentDead = 1;  // even a dead president stays on the screen
    const std::string path = g.Path("\\Data\\Top");
    if (c.content) g.WriteFile("\\Data\\Top", c.content);
    else g.RemoveFile("\\Data\\Top");
    {
      // Optional, so that the disk is full only for the case that asks for it, and only until this
      // block ends. The file is read back after that.
      std::optional<DiskFull> full;
      if (c.unwritable) full.emplace();
      g.game.Get<frmMain>().TopTen();
    }

    EXPECT_EQ(g.Message(), c.message);
    EXPECT_TRUE(g.Ctl("frmTop102", "lblNotice").Visible);
    EXPECT_EQ(g.Caption("frmTop102", "lblNotice"), c.message);
    EXPECT_EQ(g.Caption("frmTop102", "Label1", 0).rfind("President El Jefe made it alive at hard level", 0), 0u);
    EXPECT_EQ(g.Caption("frmTop102", "Label1", 9)
                  .rfind("President Nobody made it alive at easy level, with a score of 0 points.", 0),
              0u);
    TopTenRead written = ReadTopTen(path);
    if (c.unwritable) {
      // The failed write must leave no file behind, not even an empty or partial one.
      EXPECT_EQ(written.fault, TopTenFault::Missing);
      continue;
    }
    ASSERT_EQ(written.fault, TopTenFault::None) << "a sound table is written in its place";
    EXPECT_EQ(written.table[0], RowOf(g.State()));
  }
}

TEST_F(TopTenTest, ATableThatIsThereButCannotBeReadIsNeverWrittenOver) {
  const struct {
    const char* what;
    void (*make)(const std::string& path);
    // Root can open a file whatever its permission bits say, so this case cannot be set up when
    // the tests run as root, and it is skipped there.
    bool rootOpensIt;
  } cases[] = {
      {"a link to itself", [](const std::string& p) { ASSERT_EQ(::symlink("Top", p.c_str()), 0); }, false},
      {"a folder", [](const std::string& p) { fs::create_directory(p); }, false},
      {"far larger than any table",
       [](const std::string& p) {
         std::ofstream(p) << "\"Nobody\"\r\n";
         // Grows the file to 64 * 2^20 = 67,108,864 bytes; it starts with what looks like a name,
         // so its size has to be the reason for the refusal.
         fs::resize_file(p, std::uintmax_t{64} << 20);
       },
       false},
      {"closed to everyone",
       [](const std::string& p) {
         std::ofstream(p) << "\"Nobody\"\r\n";
         fs::permissions(p, fs::perms::none);
       },
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.rootOpensIt && ::geteuid() == 0) continue;
    TestGame g;
    g.StartReign(Normal);
    g.State().PresidentName = "El Jefe";
    const std::string path = g.Path("\\Data\\Top");
    // The name must be free before a link or a folder can be made under it.
    g.RemoveFile("\\Data\\Top");
    c.make(path);
    const std::string before = Look(path);
    g.game.Get<frmMain>().TopTen();
    EXPECT_EQ(g.Message(), kUnreadable);
    EXPECT_EQ(g.Caption("frmTop102", "lblNotice"), kUnreadable);
    EXPECT_EQ(g.Caption("frmTop102", "Label1", 0).rfind("President El Jefe made it alive", 0), 0u)
        << "the reign is on the screen all the same";
    // Same file, kind, bits and size: it was neither written, replaced nor moved aside.
    EXPECT_EQ(Look(path), before);
    EXPECT_EQ(Look(path + ".bad"), "nothing");

    g.game.Get<frmMain>().See();
    EXPECT_EQ(g.Message(), kUnreadableShown);
    // The viewer has no reign to add and no row it could read, so its first row is a "Nobody".
    EXPECT_EQ(g.Caption("frmTop102", "Label1", 0).rfind("President Nobody made it alive", 0), 0u);
    EXPECT_EQ(Look(path), before);
  }
}

TEST_F(TopTenTest, ATableThatCannotBeLockedIsNotWritten) {
  GoodReign();
  const std::string old = Bytes();
  fs::create_directory(top + ".lock");  // the lock's file is taken by a folder
  t.game.Get<frmMain>().TopTen();
  EXPECT_EQ(t.Message(), kNotLocked);
  EXPECT_EQ(t.Caption("frmTop102", "lblNotice"), kNotLocked);
  EXPECT_TRUE(RowIs(4, "El Jefe")) << "the reign is on the screen all the same";
  EXPECT_EQ(Bytes(), old);
}

TEST_F(TopTenTest, UnreadableFileKeepsEveryWholeRowAndItsOldBytes) {
  // The shipped table cut short (66 of 70 values), or with a level of 3 in
  // row 2: the other rows stay, and the old file is kept beside the new one.
  const TopTenTable shipped = Shipped();
  std::string cut = Bytes();
  // Each pass cuts the last line and keeps the ending before it. Four passes leave 66 lines: nine
  // whole rows of seven, and three values of row 9, which is therefore lost.
  for (int line = 0; line < 4; ++line) cut.erase(cut.rfind("\r\n", cut.size() - 3) + 2);
  std::string level3 = Bytes();
  std::size_t at = 0;
  // Steps over 7 * 2 + 7 = 21 line endings, so at stands just behind row 2. The replacement then
  // finds the ending before its last line, the level, and changes that one digit.
  for (int line = 0; line < 7 * 2 + 7; ++line) at = level3.find("\r\n", at) + 2;
  level3.replace(level3.rfind("\r\n", at - 3) + 2, 1, "3");  // row 2's level
  const struct {
    std::string bytes;
    int lost;  // the row that did not read
  } cases[] = {{cut, 9}, {level3, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lost);
    TestGame g;
    g.StartReign(Normal);
    g.State().PresidentName = "El Jefe";
    g.State().PresidentDead = 1;  // placed as if he scored nothing: below every kept row
    g.WriteFile("\\Data\\Top", c.bytes);
    g.game.Get<frmMain>().TopTen();

    EXPECT_EQ(g.Message(), kBrokenKept);
    EXPECT_EQ(g.Caption("frmTop102", "lblNotice"), kBrokenKept);
    EXPECT_EQ(zk::test::FileBytes(g.Path("\\Data\\Top") + ".bad"), c.bytes);
    TopTenRead written = ReadTopTen(g.Path("\\Data\\Top"));
    ASSERT_EQ(written.fault, TopTenFault::None);
    // Walks the written rows and the shipped ones side by side, skipping the lost one. With row 2
    // lost, written row 2 is shipped row 3 and written row 8 is shipped row 9; with row 9 lost,
    // the first nine match one to one.
    for (int k = 0, from = 0; k < 9; ++k, ++from) {
      if (from == c.lost) ++from;
      EXPECT_EQ(written.table[k], shipped[from]) << k;
    }
    // Nine rows were kept, and the gap is filled by a row that scores 0. The dead president ties
    // with it and is placed above it, so he is last in a table of ten.
    EXPECT_EQ(written.table[9], RowOf(g.State())) << "he enters above the row of nobody";
  }
}

TEST_F(TopTenTest, UnreadableFileIsNotRewrittenWhenItsBytesCannotBeKept) {
  GoodReign();
  t.WriteFile("\\Data\\Top", "\"junk\"\r\n12\r\n");
  fs::create_directory(top + ".bad");  // taken by a folder
  t.game.Get<frmMain>().TopTen();
  EXPECT_EQ(Bytes(), "\"junk\"\r\n12\r\n");
  EXPECT_EQ(t.Message(), kBrokenNotSaved);
  // No row could be read from the junk, so he stands first on the screen, although the file was
  // left alone.
  EXPECT_TRUE(RowIs(0, "El Jefe")) << "the reign is on the screen all the same";
}

TEST_F(TopTenTest, NewFilesHonourTheUmaskAndTheRewrittenTableKeepsItsBits) {
  const test::Umask mask(027);
  t.WriteFile("\\Data\\Top", "\"junk\"\r\n12\r\n");
  // 0604 is not what the umask would give a new file, so it can only be found later if the table
  // kept its own bits.
  ASSERT_EQ(::chmod(top.c_str(), 0604), 0);
  t.game.Get<frmMain>().TopTen();
  ASSERT_EQ(t.Message(), kBrokenKept);
  EXPECT_EQ(test::ModeOf(top), 0604);
  // Top.bad is a new file and gets 0666 without 027, even though its bytes come from the old
  // table.
  EXPECT_EQ(test::ModeOf(top + ".bad"), 0640);
  // With the table gone there are no bits to keep, so the next one is made under the umask like
  // any new file.
  t.RemoveFile("\\Data\\Top");
  t.game.Get<frmMain>().TopTen();
  ASSERT_EQ(t.Message(), kMissing);
  EXPECT_EQ(test::ModeOf(top), 0640);
}

TEST_F(TopTenTest, FailedWriteKeepsTheOldFileAndSaysSo) {
  GoodReign();
  const std::string old = Bytes();
  {
    // No room at all while the table is written; the block ends before the old bytes are compared.
    DiskFull full;
    t.game.Get<frmMain>().TopTen();
  }
  EXPECT_EQ(Bytes(), old);
  EXPECT_EQ(t.Message(), kNotSaved);
  EXPECT_EQ(t.Caption("frmTop102", "lblNotice"), kNotSaved);
  EXPECT_TRUE(RowIs(4, "El Jefe")) << "the reign is on the screen all the same";
}

TEST_F(TopTenTest, ViewerOnlyReadsAndDoesNotRestart) {
  GoodReign();
  const std::string old = Bytes();
  // With a sound table the viewer says nothing itself, so this message must still stand
  // afterwards.
  t.game.Say("a message");
  t.game.Get<frmMain>().See();
  EXPECT_TRUE(t.IsVisible("frmTop102"));
  EXPECT_EQ(Bytes(), old);
  EXPECT_EQ(s.RestartArmed, 0);
  EXPECT_EQ(Row(9).rfind("President Maximo Tirano made it alive at easy level, with a score of 23 points.", 0), 0u);
  EXPECT_EQ(t.Message(), "a message");

  // Clicks on a row and on the window itself must neither close the viewer nor restart the game,
  // so the fortune and the file are checked after them.
  ASSERT_TRUE(t.Click("frmTop102", "Label1", 2));
  ASSERT_TRUE(t.ClickForm("frmTop102"));
  EXPECT_TRUE(t.IsVisible("frmTop102"));
  EXPECT_TRUE(t.IsLoaded("frmMain"));
  EXPECT_EQ(s.SwissBankAccount, 40000000) << "nothing was reset";
  EXPECT_EQ(Bytes(), old);

  ASSERT_TRUE(t.Click("frmMain", "Label5", 0));
  EXPECT_FALSE(t.IsVisible("frmTop102")) << "the menu hides the viewer";

  t.RemoveFile("\\Data\\Top");
  t.game.Get<frmMain>().See();
  EXPECT_EQ(t.Message(), kMissing);
  EXPECT_FALSE(fs::exists(top)) << "the viewer never writes";

  // Cuts behind the first line ending past the middle, so the file has whole lines but too few of
  // them. Its first row can still be read and is shown.
  const std::string shortFile = old.substr(0, old.find("\r\n", old.size() / 2) + 2);
  t.WriteFile("\\Data\\Top", shortFile);
  t.game.Get<frmMain>().See();
  EXPECT_EQ(t.Message(), kBrokenShown);
  EXPECT_EQ(Row(0).rfind("President " + ReadTopTen(top).table[0].name + " made", 0), 0u);
  EXPECT_EQ(Bytes(), shortFile);
  // Keeping the old bytes belongs to the game over's rewrite; the viewer leaves the broken file in
  // place and makes no copy.
  EXPECT_FALSE(fs::exists(top + ".bad"));
}
