// Saved games: the slot file's lines, a reign's round trip through the save
// and load windows, broken slots, and the slots' descriptions.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

#include "frame/frmMain.h"
#include "scores/SaveFile.h"
#include "scores/frmHistory.h"
#include "support/DiskFull.h"
#include "support/FileMode.h"
#include "support/TestGame.h"

using namespace zk;
using zk::test::DiskFull;
using zk::test::TestGame;

namespace {

// Splits at CR LF. A last line without its ending still counts, and an ending at the very end adds
// no empty line: "1\r\n2\r\n" gives "1" and "2", and an empty text gives no lines. The result
// counts from 0, so line n of a file is element n - 1.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t end = text.find("\r\n", at);
    if (end == std::string::npos) end = text.size();
    lines.push_back(text.substr(at, end - at));
    // After an unterminated last line this lands past the end of the text, which the loop's
    // condition catches before find or substr sees it.
    at = end + 2;
  }
  return lines;
}

// The saved values as a text, to compare two records field by field.
std::string Saved(const GameState& s) {
  // The process id keeps test programs that run side by side from writing over each other's file.
  // Two equal texts prove only that the saved values agree: PresidentName, SaveSlot and others are
  // not in the file, so tests that care about them compare them separately.
  const std::string path =
      (std::filesystem::temp_directory_path() / ("zk-save-compare-" + std::to_string(::getpid()))).string();
  // An ASSERT would not compile here, since it returns without a value and this function returns a
  // string.
  EXPECT_TRUE(WriteSaveFile(path, s));
  std::string text = test::FileBytes(path);
  std::filesystem::remove(path);
  return text;
}

// A record whose saved values all differ, at the limits of their widths where
// it matters.
GameState Marked() {
  // The party arrays are filled from 1 to 9, as the file holds them. Element 0 keeps its default
  // and has no line of its own.
  GameState s;
  for (int k = 1; k <= 9; ++k) {
    s.PartyStrength[k] = static_cast<i16>(100 + k);
    // Thirds do not come out even in binary: party 1 gets 3.3333335 and party 9 gets 30, so both a
    // long and a short form of a share reach the file.
    s.StrengthPercent[k] = static_cast<float>(k) / 3.0f * 10.0f;
    s.PartyOpposition[k] = static_cast<i16>(-k);
    s.PartyPopulation[k] = 1000000 + k;
  }
  // Replaces the loop's 101 with the lowest 16-bit value; the next line puts the highest one in
  // place of -9.
  s.PartyStrength[1] = -32768;
  s.PartyOpposition[9] = 32767;
  s.PoliceFailed = 1;
  for (int k = 0; k <= 9; ++k) s.Expenses[k] = 2000 + k;
  s.TotalExpenses = 3000;
  for (int k = 1; k <= 5; ++k) {
    s.IncomePerPerson[k] = 400 + k;
    s.TaxRate[k] = static_cast<u8>(k + 1);
    s.TaxIncome[k] = 500 + k;
  }
  s.TotalTaxIncome = 600;
  // The lowest 32-bit value is written as a difference because 2147483648 alone does not fit an
  // int.
  s.Treasury = -2147483647 - 1;
  s.Popularity = -50;
  s.ReignStarted = 1;
  s.TotalPopulation = 2147483647;
  s.PersonalArmy = 69;
  s.AmericanOpposition = 70;
  s.TotalStrength = 71;
  s.ActionIndex = 72;
  s.SpareInteger = 73;
  s.SpareLong = 74;
  s.SwissBankAccount = 75000000;
  s.MonthsInPower = 76;
  s.WarState = 2;
  s.AttackingGuerrillas = 1;
  s.AidAsked = 1;
  s.AidWait = 80;
  s.PersonalArmyPercent = 81;
  s.PersonalArmyMembers = 82000;
  s.NameIndex = 83;
  s.HermositaStrength = 84;
  s.FerazStrength = 85;
  s.DescalzaStrength = 86;
  s.UsaBases = 87;
  s.PartyAttempts = 88;
  s.DifficultyLevel = Hard;
  s.AssassinationAttempts = 90;
  s.Revolutions = 91;
  s.Victims = 92;
  s.SavedScore = 93;
  for (int i = 0; i < 7; ++i) s.ChiefNewsDone[i] = static_cast<u8>(i % 2);
  for (int r = 0; r <= 10; ++r) {
    s.PoliceChiefs[r] = {ChiefCell("MAJOR"), ChiefCell("Police " + std::to_string(r)), ChiefCell(r), ChiefCell(10 - r)};
    s.ArmyChiefs[r] = {ChiefCell("GENERAL"), ChiefCell("Army " + std::to_string(r)), ChiefCell(r + 1), ChiefCell(r + 2)};
  }
  s.PoliceChiefs[4] = {ChiefCell(""), ChiefCell("EMPTY"), ChiefCell(0), ChiefCell(0)};  // a used row
  s.ArmyChiefs[10] = {ChiefCell(0), ChiefCell(0), ChiefCell(0), ChiefCell(0)};          // as the restart leaves it
  s.ArmyChiefs[2][Name] = ChiefCell("Juan \"El Toro\", Jr.");
  for (int i = 0; i < 26; ++i) s.ActionDone[i] = static_cast<u8>(i == 25 ? 1 : i % 2);
  for (int i = 0; i < 10; ++i) {
    s.EventDone[i] = static_cast<u8>((i + 1) % 2);
    s.RequestDone[i] = static_cast<u8>(i % 3 == 0);
  }
  for (int i = 0; i < 8; ++i) {
    s.AssasinCooldown[i] = static_cast<u8>(i);
    s.RevCooldown[i] = static_cast<u8>(255 - i);
  }
  return s;
}

// Takes the game as a parameter because some tests build their own TestGame beside the fixture's.
// Box n, counted from 1, goes to element n - 1.
std::array<std::string, 5> BoxesOf(TestGame& g, const std::string& form) {
  std::array<std::string, 5> boxes;
  for (int n = 1; n <= 5; ++n) boxes[n - 1] = g.Caption(form, "Text" + std::to_string(n));
  return boxes;
}

// GoogleTest builds a new fixture for each test, so no slot, description or chosen slot carries
// over from one test to the next.
struct Slots : ::testing::Test {
  TestGame t;
  void SetUp() override { t.StartReign(Normal); }
  frmMain& Main() { return t.game.Get<frmMain>(); }

  // The save window: a slot chosen, its description typed, "Save".
  void SaveThrough(int slot, const std::string& description) {
    // The order matters: a description box takes typing only after its option is clicked. The
    // ASSERTs here leave just this helper, not the calling test, and they cover the clicks and the
    // typing, not whether the save itself succeeded. Callers check the message or the file for
    // that.
    Main().ProSave();
    ASSERT_TRUE(t.Click("frmSave", "Option" + std::to_string(slot)));
    ASSERT_TRUE(t.Type("frmSave", "Text" + std::to_string(slot), description));
    ASSERT_TRUE(t.Click("frmSave", "Command1"));
  }
  void LoadThrough(int slot) {
    Main().ProLoad();
    // Slot 0 clicks no option, so the window works with whatever SaveSlot already holds.
    if (slot > 0) {
      ASSERT_TRUE(t.Click("frmLoad", "Option" + std::to_string(slot)));
    }
    ASSERT_TRUE(t.Click("frmLoad", "Command1"));
  }
  std::array<std::string, 5> Boxes(const std::string& form) { return BoxesOf(t, form); }
};

}  // namespace

TEST(SaveFile, EveryValueStandsOnItsLine) {
  const std::vector<std::string> lines = Lines(Saved(Marked()));
  ASSERT_EQ(lines.size(), 250u);
  // Line numbers count from 1. Most arrays are checked at their first and last line, such as 20
  // and 28 for the oppositions, so a value too many or too few in one array shows up in the next.
  const std::pair<int, const char*> expected[] = {
      {1, "-32768"},     {2, "102"},       {9, "109"},        {10, "3.3333335"},  {18, "30"},
      {19, "1"},         {20, "-1"},       {28, "32767"},     {29, "1000001"},    {37, "1000009"},
      {38, "2000"},      {47, "2009"},     {48, "3000"},      {49, "401"},        {53, "405"},
      {54, "2"},         {58, "6"},        {59, "501"},       {63, "505"},        {64, "600"},
      {65, "-2147483648"}, {66, "-50"},    {67, "1"},         {68, "2147483647"}, {69, "69"},
      {70, "70"},        {71, "71"},       {72, "72"},        {73, "73"},         {74, "74"},
      {75, "75000000"},  {76, "76"},       {77, "2"},         {78, "1"},          {79, "1"},
      {80, "80"},        {81, "81"},       {82, "82000"},     {83, "83"},         {84, "84"},
      {85, "85"},        {86, "86"},       {87, "87"},        {88, "88"},         {89, "2"},
      {90, "90"},        {91, "91"},       {92, "92"},        {93, "93"},         {94, "0"},
      {95, "1"},         {100, "0"},       {101, "\"MAJOR\""}, {102, "\"Police 0\""}, {103, "0"},
      {104, "10"},       {117, "\"\""},    {118, "\"EMPTY\""}, {119, "0"},        {144, "0"},
      {145, "\"GENERAL\""}, {146, "\"Army 0\""}, {147, "1"},  {148, "2"},         {154, "\"Juan \"\"El Toro\"\", Jr.\""},
      {185, "0"},        {186, "0"},       {188, "0"},        {189, "0"},         {190, "1"},
      {214, "1"},        {215, "1"},       {224, "0"},        {225, "1"},         {234, "1"},
      {235, "0"},        {242, "7"},       {243, "255"},      {250, "248"}};
  for (auto [line, text] : expected) EXPECT_EQ(lines[line - 1], text) << "line " << line;
}

TEST(SaveFile, SharesReadBackExactly) {
  GameState s;
  const float shares[] = {0.0f, 100.0f, 12.5f, 100.0f / 3.0f, 1e-7f, 7.0f / 213.0f * 100.0f, 99.99999f, 1.17549435e-38f, 3.4e38f};
  for (int k = 1; k <= 9; ++k) s.StrengthPercent[k] = shares[k - 1];
  const std::string text = Saved(s);
  const std::vector<std::string> lines = Lines(text);
  EXPECT_EQ(lines[12], "33.333332") << "as few digits as read back to the same single";
  EXPECT_EQ(lines[11], "12.5");
  // Parsed over a blank record, so that the shares compared below can only have come from the
  // text.
  SaveRead read = ParseSave(platform::SeqReader::FromText(text), GameState{});
  ASSERT_TRUE(read.state);
  // Compares exactly, without a tolerance: the text must give back the same single, not one close
  // to it.
  for (int k = 1; k <= 9; ++k) EXPECT_EQ(read.state->StrengthPercent[k], shares[k - 1]) << k;
}

TEST_F(Slots, AReignRoundTripsThroughSlot3) {
  GameState& s = t.State();
  GameState reign = Marked();
  reign.PresidentName = "El Jefe";
  reign.PoliceChiefs = s.PoliceChiefs;  // the reign's own, from the names file
  // Guards the comparison of chiefs below: with no names in the police rows it would prove little.
  ASSERT_TRUE(reign.PoliceChiefs[1][Name].IsText());
  // s refers to the game's own record, so this assignment puts the marked reign into the running
  // game, and the later ones replace it there.
  s = reign;

  SaveThrough(3, "Before the war, \"safe\"");
  EXPECT_EQ(t.Message(), "Game Saved");
  EXPECT_FALSE(t.IsLoaded("frmSave"));
  // Kept for the end of the test, where the loaded record is written out again and must give these
  // same bytes.
  const std::string file = test::FileBytes(t.Path("\\Save\\Save3"));
  EXPECT_EQ(Lines(file).size(), 250u);

  // Later: another record, another name, values a save does not hold.
  GameState later;
  // This name and the values that follow have no line in the file. They differ from the reign's or
  // from their defaults, so a load that reset or replaced them would be seen.
  later.PresidentName = "Someone Else";
  later.IslandsSold = 2;
  later.UsaNavalBase = 1;
  later.CoupChief = 11;
  later.RequestType = 4;
  later.RevStarter = 3;
  // Set to another slot on purpose: clicking Option3 in the load window must change it, which is
  // why 3 is expected at the end.
  later.SaveSlot = 5;
  s = later;
  LoadThrough(3);
  EXPECT_FALSE(t.IsLoaded("frmLoad"));
  ASSERT_TRUE(t.IsVisible("frmGameLoaded"));
  EXPECT_FALSE(t.IsModal("frmGameLoaded"));
  EXPECT_GE(t.loop.doEvents, 1);

  // Writing the loaded record again must reproduce the slot file byte for byte. The cells and
  // shares are compared directly as well, so the check does not rest on the writer alone.
  EXPECT_EQ(Saved(s), file) << "every saved value as it was";
  for (int r = 0; r <= 10; ++r)
    for (int c = 0; c < 4; ++c) {
      EXPECT_EQ(s.PoliceChiefs[r][c], reign.PoliceChiefs[r][c]) << "police " << r << "," << c;
      EXPECT_EQ(s.ArmyChiefs[r][c], reign.ArmyChiefs[r][c]) << "army " << r << "," << c;
    }
  EXPECT_EQ(s.StrengthPercent, reign.StrengthPercent);
  // What the save does not hold stays as it stood before the load.
  EXPECT_EQ(s.PresidentName, "Someone Else");
  EXPECT_EQ(s.IslandsSold, 2);
  EXPECT_EQ(s.UsaNavalBase, 1);
  EXPECT_EQ(s.CoupChief, 11);
  EXPECT_EQ(s.RequestType, 4);
  EXPECT_EQ(s.RevStarter, 3);
  EXPECT_EQ(s.SaveSlot, 3);
}

TEST_F(Slots, EachOfTheFiveSlotsKeepsItsOwnGame) {
  for (int slot = 1; slot <= 5; ++slot) {
    // Each slot gets its own amount, 1000 to 5000, by which the load below recognises it.
    t.State().Treasury = 1000 * slot;
    SaveThrough(slot, "Game " + std::to_string(slot));
    EXPECT_EQ(t.Message(), "Game Saved") << slot;
  }
  // Loads in another order than the saves, so a load that returned the latest game or simply
  // counted up would fail.
  for (int slot : {4, 2, 5, 1, 3}) {
    // Clears the amount first, so that a load which did nothing cannot pass on the value left by
    // the one before.
    t.State().Treasury = 0;
    LoadThrough(slot);
    EXPECT_EQ(t.State().Treasury, 1000 * slot) << slot;
    EXPECT_TRUE(t.IsVisible("frmGameLoaded")) << slot << ": " << t.Message();
  }
  Main().ProLoad();
  EXPECT_EQ(Boxes("frmLoad"), (std::array<std::string, 5>{"Game 1", "Game 2", "Game 3", "Game 4", "Game 5"}));
}

TEST_F(Slots, DescriptionsThatCannotBeCreatedAreTold) {
  // The folder has to go before a plain file can take its name. With that file in the way, neither
  // the folder nor the names file in it can be made.
  std::filesystem::remove_all(t.Path("\\Save"));
  t.WriteFile("\\Save", "a file where the folder should be");
  Main().ProSave();
  EXPECT_EQ(t.Message(), "Mr.President, the slot descriptions (Save\\names) could not be created.");
  // The failure is only told: the window opens all the same and shows the texts of its design.
  EXPECT_TRUE(t.IsVisible("frmSave"));
  EXPECT_EQ(Boxes("frmSave"), (std::array<std::string, 5>{"", "Empty slot", "Empty slot", "Empty slot", "Empty slot"}));
}

TEST_F(Slots, LoadedGameShowsTheHistoryFigures) {
  GameState& s = t.State();
  s.DifficultyLevel = Easy;
  s.SwissBankAccount = 10000000;
  s.MonthsInPower = 12;
  s.AssassinationAttempts = 1;
  s.Victims = 4321;
  SaveThrough(1, "");
  // Changed after the save, so the window must show the slot's Easy and its fortune, not the
  // values the game held just before the load.
  s.DifficultyLevel = Hard;
  s.SwissBankAccount = 0;
  LoadThrough(1);
  ASSERT_TRUE(t.IsVisible("frmGameLoaded"));
  EXPECT_EQ(t.Caption("frmGameLoaded", "Label1"), "Game Loaded ");
  // Computed after the load. As s is the game's own record, these are the loaded reign's figures,
  // in the same order as the labels below.
  const std::array<std::string, 7> history = ReignFigures(s);
  const char* const labels[] = {"lblLevel", "lblSBank", "lblMonths", "lblAT", "lblRev", "lblVictims", "lblScore"};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(t.Caption("frmGameLoaded", labels[i]), history[i]) << labels[i];
  // Fixed texts beside the computed ones: if ReignFigures itself were wrong, the loop above would
  // still agree with it.
  EXPECT_EQ(t.Caption("frmGameLoaded", "lblLevel"), "Easy");
  EXPECT_EQ(t.Caption("frmGameLoaded", "lblScore"), "390");
  EXPECT_EQ(t.Caption("frmGameLoaded", "lblVictims"), "4,321");

  ASSERT_TRUE(t.Click("frmMain", "Label5", 0));
  EXPECT_FALSE(t.IsVisible("frmGameLoaded")) << "the menu hides it";
}

TEST_F(Slots, ABrokenSlotLeavesTheGameAsItWas) {
  const std::string good = Saved(Marked());
  std::vector<std::string> lines = Lines(good);
  // Returns the good file with one line, counted from 1, replaced and the other lines unchanged,
  // so a refusal can only come from that line. It works on a copy, which leaves lines ready for
  // the next case.
  auto with = [&](int line, const std::string& value) {
    std::vector<std::string> l = lines;
    l[line - 1] = value;
    std::string text;
    for (const std::string& x : l) text += x + "\r\n";
    return text;
  };
  const std::string shorter = good.substr(0, good.rfind("\r\n", good.size() - 3) + 2);
  struct Case {
    const char* what;
    std::optional<std::string> content;  // nullopt: no file
    const char* says;
  };
  // The number cases sit just outside their range: 32768 for 16 bits, 2147483648 for 32 bits, -1
  // and 256 for a byte, and 3 where Hard is saved as 2. The text to look for names the line at
  // which reading stopped.
  const Case cases[] = {
      {"missing", std::nullopt, "no game saved in slot 2"},
      {"empty", std::string(), "cut short at line 1"},
      {"249 lines", shorter, "cut short at line 250"},
      {"a word for a strength", with(1, "many"), "line 1"},
      {"a fraction for a whole number", with(65, "1.5"), "line 65"},
      {"a strength beyond 16 bits", with(9, "32768"), "line 9"},
      {"money beyond 32 bits", with(75, "2147483648"), "line 75"},
      {"a byte below 0", with(19, "-1"), "line 19"},
      {"a byte above 255", with(250, "256"), "line 250"},
      {"a number in quotes", with(76, "\"12\""), "line 76"},
      {"an empty number", with(92, ""), "line 92"},
      {"no level of the game", with(89, "3"), "line 89"},
      {"a share that is no number", with(12, "nan"), "line 12"},
      {"a chief's ability that is no number", with(103, "clever"), "line 103"},
  };
  for (const Case& c : cases) {
    // A game of its own for each case, so a broken load cannot affect the next one.
    TestGame g;
    g.StartReign(Normal);
    g.State().PresidentName = "El Jefe";
    // Chooses slot 2 without clicking an option; Command1 below loads whatever SaveSlot names.
    g.State().SaveSlot = 2;
    if (c.content)
      g.WriteFile("\\Save\\Save2", *c.content);
    else
      g.RemoveFile("\\Save\\Save2");
    // A copy, not a reference, or the comparison below would set the record against itself.
    const GameState before = g.State();
    g.game.Get<frmMain>().ProLoad();
    ASSERT_TRUE(g.Click("frmLoad", "Command1")) << c.what;
    EXPECT_EQ(Saved(g.State()), Saved(before)) << c.what;
    EXPECT_EQ(g.State().PoliceChiefs, before.PoliceChiefs) << c.what;
    EXPECT_EQ(g.State().PresidentName, "El Jefe");
    EXPECT_FALSE(g.IsLoaded("frmGameLoaded")) << c.what;
    // The load window closes after a broken slot, unlike when no slot is chosen, where it stays
    // open.
    EXPECT_FALSE(g.IsLoaded("frmLoad")) << c.what;
    EXPECT_NE(g.Message().find(c.says), std::string::npos) << c.what << ": " << g.Message();
    EXPECT_EQ(g.Message().find('\n'), std::string::npos);
  }
}

TEST_F(Slots, ValuesAfterTheLastLineAreNotRead) {
  const std::string good = Saved(Marked());
  t.WriteFile("\\Save\\Save2", good + "7\r\n\"more\"\r\n");
  LoadThrough(2);
  ASSERT_TRUE(t.IsVisible("frmGameLoaded")) << t.Message();
  EXPECT_EQ(Saved(t.State()), good);
}

TEST_F(Slots, NoSlotChosenWritesAndReadsNothing) {
  // Slot 0 means that none is chosen yet, which the rest of this test depends on.
  ASSERT_EQ(t.State().SaveSlot, 0);
  Main().ProSave();
  // Read after the window has opened, because opening it can create this file. Only what the
  // refused save does is compared.
  const std::string names = test::FileBytes(t.Path("\\Save\\names"));
  ASSERT_TRUE(t.Click("frmSave", "Command1"));
  EXPECT_EQ(t.Message(), "Mr.President, choose a slot first.");
  EXPECT_TRUE(t.IsVisible("frmSave")) << "still open for a choice";
  EXPECT_EQ(test::FileBytes(t.Path("\\Save\\names")), names);
  ASSERT_TRUE(t.Click("frmSave", "Command2"));
  EXPECT_FALSE(t.IsLoaded("frmSave"));

  // A copy of the record, to show that the refused load changed no saved value.
  const GameState before = t.State();
  LoadThrough(0);
  EXPECT_EQ(t.Message(), "Mr.President, choose a slot first.");
  EXPECT_TRUE(t.IsVisible("frmLoad"));
  EXPECT_EQ(Saved(t.State()), Saved(before));
  for (int n = 1; n <= 5; ++n) EXPECT_FALSE(platform::FileExists(t.Path("\\Save\\Save" + std::to_string(n))));
}

TEST_F(Slots, LoadWithoutAChoiceTakesTheSlotChosenLast) {
  t.State().Treasury = 111;
  SaveThrough(4, "four");
  t.State().Treasury = 222;
  // Clicks no option. The save above left SaveSlot at 4, so slot 4 is read and its 111 replaces
  // the 222.
  LoadThrough(0);
  EXPECT_EQ(t.State().Treasury, 111);
  EXPECT_TRUE(t.IsVisible("frmGameLoaded"));
}

TEST_F(Slots, AFirstSaveHonoursTheUmaskAndALaterOneKeepsTheSlotsBits) {
  // A new file asks for 0666, and taking away 027 leaves 0640.
  const test::Umask mask(027);
  const std::string slot = t.Path("\\Save\\Save2");
  SaveThrough(2, "first");
  EXPECT_EQ(test::ModeOf(slot), 0640);
  // 0604 is neither what a new file would get (0640) nor what the umask would leave of it (0600),
  // so finding it after the second save shows that the slot's own bits were kept.
  ASSERT_EQ(::chmod(slot.c_str(), 0604), 0);
  SaveThrough(2, "again");
  EXPECT_EQ(test::ModeOf(slot), 0604);
}

TEST_F(Slots, AFailedWriteKeepsTheOldSlot) {
  t.State().Treasury = 111;
  SaveThrough(2, "old");
  const std::string old = test::FileBytes(t.Path("\\Save\\Save2"));
  t.State().Treasury = 222;
  {
    // The shortage lasts to the end of this block, so the file is read back under normal
    // conditions.
    DiskFull full;
    SaveThrough(2, "new");
  }
  EXPECT_EQ(test::FileBytes(t.Path("\\Save\\Save2")), old);
  EXPECT_NE(t.Message().find("could not be saved in slot 2"), std::string::npos) << t.Message();
  // After a failed write the window closes, and the message is what tells the player.
  EXPECT_FALSE(t.IsLoaded("frmSave"));
}

TEST_F(Slots, AFailedSaveLeavesTheSlotAndTheDescriptionsAsTheyWere) {
  t.State().Treasury = 111;
  SaveThrough(3, "old game");
  const std::string slot = test::FileBytes(t.Path("\\Save\\Save3"));
  const std::string names = test::FileBytes(t.Path("\\Save\\names"));
  // This test needs a slot file larger than the 200 bytes allowed below and a names file smaller
  // than that. Only then does it show that the description is held back because the game could not
  // be stored, and not because it lacked room itself.
  ASSERT_GT(slot.size(), 200u);
  ASSERT_LT(names.size(), 200u) << "the descriptions alone would still fit";
  t.State().Treasury = 222;
  {
    DiskFull full(200);
    SaveThrough(3, "new game");
  }
  EXPECT_EQ(test::FileBytes(t.Path("\\Save\\Save3")), slot);
  EXPECT_EQ(test::FileBytes(t.Path("\\Save\\names")), names);
  EXPECT_NE(t.Message().find("could not be saved in slot 3"), std::string::npos) << t.Message();
  Main().ProLoad();
  // The old description must still stand beside the old game; the new one would name a reign that
  // is not in the slot.
  EXPECT_EQ(t.Caption("frmLoad", "Text3"), "old game");

  SaveThrough(3, "new game");  // room again
  EXPECT_EQ(t.Message(), "Game Saved");
  Main().ProLoad();
  EXPECT_EQ(Boxes("frmLoad"), (std::array<std::string, 5>{"", "Empty slot", "new game", "Empty slot", "Empty slot"}));
}

TEST_F(Slots, AFreshInstallationStartsWithEmptyDescriptions) {
  // The save window's first box starts empty and the other four say "Empty slot". The load
  // window's design says "Empty slot" in all five.
  const std::array<std::string, 5> design = {"", "Empty slot", "Empty slot", "Empty slot", "Empty slot"};
  EXPECT_EQ(test::FileBytes(t.Path("\\Save\\names")), "") << "the game ships an empty file";
  // Runs once with the empty names file that the installation brings and once with the whole Save
  // folder removed. The save window must look the same both times.
  for (bool shipped : {true, false}) {
    TestGame g;
    g.StartReign(Normal);
    if (!shipped) {
      // Without the file the load window creates nothing and shows its design.
      std::filesystem::remove_all(g.Path("\\Save"));
      g.game.Get<frmMain>().ProLoad();
      EXPECT_EQ(BoxesOf(g, "frmLoad"), (std::array<std::string, 5>{"Empty slot", "Empty slot", "Empty slot", "Empty slot",
                                                                 "Empty slot"}));
      EXPECT_FALSE(platform::FileExists(g.Path("\\Save\\names")));
    }
    // Unlike the load window, opening the save window makes the missing folder and an empty names
    // file.
    g.game.Get<frmMain>().ProSave();
    EXPECT_EQ(BoxesOf(g, "frmSave"), design) << shipped;
    EXPECT_TRUE(platform::FileExists(g.Path("\\Save\\names")));
    EXPECT_EQ(test::FileBytes(g.Path("\\Save\\names")), "");
    // Until an option is clicked, no description can be typed.
    for (int n = 1; n <= 5; ++n) EXPECT_FALSE(g.Ctl("frmSave", "Text" + std::to_string(n)).Enabled);
  }
}

TEST_F(Slots, OnlyTheChosenDescriptionIsEditableAndAllAreWritten) {
  Main().ProSave();
  ASSERT_TRUE(t.Click("frmSave", "Option2"));
  ASSERT_TRUE(t.Type("frmSave", "Text2", "Two, with \"quotes\""));
  EXPECT_EQ(t.Form("frmSave").FocusRequest(), &t.Ctl("frmSave", "Text2")) << "the keyboard goes to the chosen box";
  // Moving to another option disables the box left behind but keeps the text typed into it, which
  // is saved later with the others.
  ASSERT_TRUE(t.Click("frmSave", "Option4"));
  for (int n = 1; n <= 5; ++n) EXPECT_EQ(t.Ctl("frmSave", "Text" + std::to_string(n)).Enabled, n == 4) << n;
  EXPECT_EQ(t.Form("frmSave").FocusRequest(), &t.Ctl("frmSave", "Text4"));
  EXPECT_FALSE(t.Type("frmSave", "Text2", "lost")) << "a disabled box takes no typing";
  ASSERT_TRUE(t.Type("frmSave", "Text4", "Four"));
  EXPECT_TRUE(t.Ctl("frmSave", "Option4").Value);
  EXPECT_FALSE(t.Ctl("frmSave", "Option2").Value);
  // The click on the option already sets the slot, before "Save" is pressed.
  EXPECT_EQ(t.State().SaveSlot, 4);
  // Drops the sounds of the clicks above, so that exactly one click is expected for "Save".
  t.ClearSounds();
  ASSERT_TRUE(t.Click("frmSave", "Command1"));
  EXPECT_EQ(t.Sounds(), std::vector<std::string>{"click.wav"});
  EXPECT_TRUE(platform::FileExists(t.Path("\\Save\\Save4")));
  // Choosing slot 2 and describing it writes no game there; only the slot chosen at the time of
  // saving gets one.
  EXPECT_FALSE(platform::FileExists(t.Path("\\Save\\Save2")));

  const std::array<std::string, 5> typed = {"", "Two, with \"quotes\"", "Empty slot", "Four", "Empty slot"};
  Main().ProLoad();
  EXPECT_EQ(Boxes("frmLoad"), typed);
  ASSERT_TRUE(t.Click("frmLoad", "Command2"));
  Main().ProSave();
  EXPECT_EQ(Boxes("frmSave"), typed) << "the save window reads them again too";
}

TEST_F(Slots, DescriptionsAreReadFiveAtATime) {
  struct Case {
    const char* file;
    std::array<std::string, 5> boxes;
  };
  // Seven descriptions fill the five boxes and start over, so "f" and "g" replace "a" and "b".
  // Blank lines and a quoted text that is cut off leave a box at its design text, while a quoted
  // empty text empties it. Commas separate values as well as line ends do.
  const Case cases[] = {
      {"\"a\"\r\n\"b\"\r\n\"c\"\r\n\"d\"\r\n\"e\"\r\n\"f\"\r\n\"g\"\r\n", {"f", "g", "c", "d", "e"}},
      {"\"a\"\r\n\"b\"\r\n\r\n\r\n", {"a", "b", "Empty slot", "Empty slot", "Empty slot"}},
      {"\"1\",\"2\",\"3\",\"4\",\"5\"\r\n", {"1", "2", "3", "4", "5"}},
      {"\"a\"\r\n\"b\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n", {"a", "b", "", "", ""}},
      {"\"a\"\r\n\"b\"\r\n\"c\"\r\n\"d\"\r\n\"cut off in the mid", {"a", "b", "c", "d", "Empty slot"}},
  };
  for (const Case& c : cases) {
    t.WriteFile("\\Save\\names", c.file);
    Main().ProLoad();
    EXPECT_EQ(Boxes("frmLoad"), c.boxes) << c.file;
    ASSERT_TRUE(t.Click("frmLoad", "Command2"));
  }
}
