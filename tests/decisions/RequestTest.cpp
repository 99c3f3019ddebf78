// A party's request at the end of a quiet month: which type comes, the
// dialog, and what granting or refusing it does.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "ActionFixture.h"
#include "decisions/EffectFile.h"
#include "frame/frmMain.h"

namespace zk::test {
namespace {

// Indexed by party number, which starts at 1; slot 0 only fills the gap.
const char* const kPartyNames[6] = {"", "Workers", "Peasants", "Businessmen", "Industrialists", "Landowners"};
// Who asks, indexed by request type 1 to 7. Types 1 to 3 all come from the Workers.
const int kRequester[8] = {0, Workers, Workers, Workers, Peasants, Businessmen, Industrialists, Landowners};

// The draw that makes the die of 14 - level sides show `face`.
double DrawFor(int face, Difficulty level) { return (face - 0.5) / (14 - level); }

// The path as the game writes it, from the game's own folder; the test game turns it into a real
// one.
std::string RequestFile(int type) { return "\\Actions\\M" + std::to_string(type); }

// What a request dialog looked like when it came up.
struct Seen {
  // While this is false the other fields are only their defaults, and menuTookClick then already
  // has the value a working dialog would give. Check shown first.
  bool shown = false;
  bool modal = false;
  bool mainEnabled = true;
  bool menuTookClick = false;
  std::string title;
};

// A reign whose month's request is run with a chosen face of the die.
struct RequestGame {
  // The level is kept because the number of sides of the die depends on it, and Ask needs it to
  // aim the draw.
  explicit RequestGame(Difficulty level = Normal) : level(level) { t.StartReign(level); }

  // Replaces every request file by one that changes nothing.
  void NeutralRequests() {
    // With neutral files in place, a change after granting can only come from the rule built into
    // the request type.
    for (int type = 1; type <= 7; ++type) t.WriteFile(RequestFile(type), EffectText());
  }

  // Runs the month's request with the die showing `face`; if a dialog comes
  // up, it is noted and answered with `answer` ("Command1" grants, "Command3"
  // refuses). The main window is usable again afterwards.
  Seen Ask(int face, const std::string& answer = "Command3", std::function<void()> beforeAnswer = {}) {
    // Shared with the queued step, which stays behind in the loop when no dialog comes and may
    // then outlive this call. The answer and the callback are captured by value for the same
    // reason.
    auto seen = std::make_shared<Seen>();
    // Queued before the request is made, because Request returns only once the dialog has been
    // answered; after that call it would be too late.
    t.loop.Queue("answer the request", [this, seen, answer, beforeAnswer] {
      seen->shown = t.IsVisible("frmShow2");
      seen->modal = t.IsModal("frmShow2");
      seen->mainEnabled = t.IsEnabled("frmMain");
      // Tries the menu behind the dialog, which should not take the click.
      seen->menuTookClick = t.Click("frmMain", "Label5", 0);
      seen->title = t.Caption("frmShow2", "Label8");
      // Runs with the dialog still up, the only moment at which a test can look at its labels or
      // disturb the file behind it.
      if (beforeAnswer) beforeAnswer();
      EXPECT_TRUE(t.Click("frmShow2", answer));
    });
    t.ClearSounds();
    // Pushed last, right before the request that is to use it.
    t.random.Push(DrawFor(face, level));
    t.game.Get<frmMain>().Request();
    // These hold whether or not a dialog came, so a request that never appears may not leave the
    // main window disabled.
    EXPECT_TRUE(t.IsEnabled("frmMain"));
    EXPECT_TRUE(t.IsVisible("frmMain"));
    EXPECT_FALSE(t.IsVisible("frmShow2"));
    return *seen;
  }

  void Mark(std::initializer_list<int> types) {
    for (int type : types) t.State().RequestDone[type] = 1;
  }
  std::vector<int> Marked() {
    std::vector<int> types;
    // Looks past types 1 to 7 on both sides, so a mark in a wrong slot is reported too.
    for (int type = 0; type <= 9; ++type)
      if (t.State().RequestDone[type]) types.push_back(type);
    return types;
  }

  TestGame t;
  Difficulty level;
};

TEST(Request, TypeComesByDrawAndRotation) {
  // The search starts at the drawn type, steps over those already made and goes from 7 back to 1;
  // with all seven made the marks are cleared first. Faces above 7 bring no request. Without
  // prisoners a drawn 3 becomes 8 and is not marked, but a 3 reached by stepping is marked and
  // stays 3, though no dialog comes either.
  struct Case {
    const char* what;
    Difficulty level;
    std::vector<int> done;
    bool prisoners;
    int face;
    int type;  // the request made; 0 when none comes
    std::vector<int> doneAfter;
    int requestType;  // as left in the record
  } cases[] = {
      {"drawn and made", Normal, {}, true, 1, 1, {1}, 1},
      {"steps over made types", Normal, {1, 2, 3}, true, 2, 4, {1, 2, 3, 4}, 4},
      {"steps over 7 to 1", Normal, {4, 5, 6, 7}, true, 7, 1, {1, 4, 5, 6, 7}, 1},
      {"all made: a new round", Normal, {1, 2, 3, 4, 5, 6, 7}, true, 5, 5, {5}, 5},
      {"Landowners", Normal, {}, true, 7, 7, {7}, 7},
      {"Easy: 8 is no request", Easy, {2}, true, 8, 0, {2}, 8},
      {"Easy: 14 is no request", Easy, {2}, true, 14, 0, {2}, 14},
      {"Hard: 12 is no request", Hard, {}, true, 12, 0, {}, 12},
      {"drawn 3 with prisoners", Normal, {}, true, 3, 3, {3}, 3},
      {"drawn 3 without prisoners", Normal, {1}, false, 3, 0, {1}, 8},
      {"stepped onto 3 without prisoners", Normal, {1, 2}, false, 1, 0, {1, 2, 3}, 3},
      {"new round, then drawn 3 without prisoners", Normal, {1, 2, 3, 4, 5, 6, 7}, false, 3, 0, {}, 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RequestGame g(c.level);
    for (int type : c.done) g.t.State().RequestDone[type] = 1;
    // The game tells that there are no prisoners by their population.
    if (!c.prisoners) g.t.State().PartyPopulation[Prisoners] = 0;
    // The default answer refuses, which has no effect on the marks or the type checked here.
    const Seen seen = g.Ask(c.face);
    EXPECT_EQ(seen.shown, c.type != 0);
    EXPECT_EQ(g.Marked(), c.doneAfter);
    EXPECT_EQ(g.t.State().RequestType, c.requestType);
    if (c.type != 0) {
      EXPECT_EQ(g.t.State().RequestParty, kRequester[c.type]);
      EXPECT_EQ(seen.title, std::string("A request from the ") + kPartyNames[kRequester[c.type]]);
    }
  }
}

TEST(Request, DialogShowsTheFileAndHoldsTheInput) {
  RequestGame g;
  TestGame& t = g.t;
  // Names only the fields that matter; the dialog should show an empty field as empty, not as 0.
  t.WriteFile(RequestFile(4), EffectText({{3, ""},
                                          {5, "-2"},
                                          {11, "-5"},
                                          {15, "7"},
                                          {19, "\"3\""},
                                          {20, "\"Pay us, for our corn.\""},
                                          {21, "\"Peasants' income +5%\""},
                                          {22, "\"never shown\""}}));
  t.game.Say("the month went well");
  // With 1 to 3 made, a draw of 2 steps on to 4, the Peasants' request.
  g.Mark({1, 2, 3});
  bool cellsRight = false;
  const Seen seen = g.Ask(2, "Command3", [&] {
    auto& d = t.Form("frmShow2");
    EXPECT_EQ(d("Label10").Caption, "Pay us, for our corn.");
    EXPECT_EQ(d("Label13").Caption, "Peasants' income +5%");
    EXPECT_EQ(d("lblPER", 12).Caption, "");
    // Fields 1 to 9 appear in cells 10 to 18 and fields 10 to 18 in cells 30 to 38, so field 5 is
    // in cell 14 and field 11 in cell 31.
    EXPECT_EQ(d("lblPER", 14).Caption, "-2");
    EXPECT_EQ(d("lblPER", 31).Caption, "-5");
    EXPECT_EQ(d("lblPER", 35).Caption, "7");
    EXPECT_EQ(d("lblPER", 1).Caption, "3");
    EXPECT_EQ(d("lblPER", 2).Caption, "0");
    // Field 22 is the outcome and may not be given away in any label before the answer.
    for (const auto& c : d.Controls()) EXPECT_EQ(c->Caption.find("never shown"), std::string::npos) << c->Id();
    EXPECT_EQ(t.Message(), "the month went well");
    cellsRight = true;
  });
  ASSERT_TRUE(seen.shown);
  // Proves that the checks inside the callback really ran to their end.
  EXPECT_TRUE(cellsRight);
  EXPECT_TRUE(seen.modal);
  EXPECT_FALSE(seen.mainEnabled);
  EXPECT_FALSE(seen.menuTookClick);
  EXPECT_EQ(seen.title, "A request from the Peasants");
  EXPECT_EQ(t.Sounds(), std::vector<std::string>{"click.wav"});
}

TEST(Request, GrantingAppliesTheFileWithoutBookkeeping) {
  RequestGame g;
  TestGame& t = g.t;
  t.WriteFile(RequestFile(1), EffectText({{1, "2.5"},     // 32.5 rounds to the even 32
                                          {6, "-100"},    // stays below 1 until the next bookkeeping
                                          {9, "4"},       // dropped: there are no prisoners
                                          {10, "-6"},
                                          {14, "120"},
                                          {19, "-3"},
                                          {22, "\"The Workers cheer.\""}}));
  GameState& s = t.State();
  s.PartyPopulation[Prisoners] = 0;
  s.PartyStrength[Prisoners] = 0;
  // Granting changes the single strengths but leaves their stored total as it was, and no action
  // is counted as done.
  const i16 total = s.TotalStrength;
  const auto actionDone = s.ActionDone;
  ASSERT_TRUE(g.Ask(1, "Command1").shown);
  EXPECT_EQ(s.PartyStrength[Workers], 32);
  EXPECT_EQ(s.PartyStrength[Army], -30);
  EXPECT_EQ(s.PartyStrength[Prisoners], 0);
  EXPECT_EQ(s.PartyOpposition[Workers], 45 - 6);
  // No limit is applied here: 7 + 120 stays at 127.
  EXPECT_EQ(s.PartyOpposition[Landowners], 7 + 120);
  EXPECT_EQ(s.AmericanOpposition, 47);
  EXPECT_EQ(s.TotalStrength, total);
  EXPECT_EQ(s.ActionDone, actionDone);
  // On granting, field 22 becomes the menu's message.
  EXPECT_EQ(t.Message(), "The Workers cheer.");
}

TEST(Request, OwnRuleOfEachType) {
  // Starting incomes: Workers 140, Peasants 90, Businessmen 2985,
  // Industrialists 62331, Landowners 41587.
  struct Case {
    // One side gains 5 % and the other loses 5 %, rounded to whole dollars. For type 1 the Workers
    // go from 140 to 147 and the Industrialists from 62,331 to 59,214.45, kept as 59,214. Types 5
    // and 6 share one rule.
    int type;
    std::array<i32, 6> income;
  } cases[] = {
      {1, {0, 147, 90, 2985, 59214, 41587}},
      {4, {0, 140, 94, 2985, 62331, 39508}},  // 94.5 rounds to the even 94
      {5, {0, 133, 90, 2985, 65448, 41587}},
      {6, {0, 133, 90, 2985, 65448, 41587}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    RequestGame g;
    g.NeutralRequests();
    ASSERT_TRUE(g.Ask(c.type, "Command1").shown);
    // The whole array is compared, so the classes outside the rule are checked to be unchanged.
    EXPECT_EQ(g.t.State().IncomePerPerson, c.income);
  }
}

TEST(Request, ArmyAndPoliceCutsCloseTheirBudgetLines) {
  RequestGame g;
  TestGame& t = g.t;
  g.NeutralRequests();
  WriteNeutralActions(t);
  GameState& s = t.State();
  ASSERT_TRUE(g.Ask(2, "Command1").shown);
  EXPECT_EQ(s.Expenses[PoliceLine], 6133765);  // 7,667,206 less 20 %
  EXPECT_EQ(s.Expenses[ArmyLine], 9867440);
  // The cuts count as this month's use of these four actions, so each is turned down as already
  // done.
  for (int action : {9, 10, 11, 12}) {
    SCOPED_TRACE(action);
    ASSERT_TRUE(t.Click("frmMain", "Label5", 0));
    ASSERT_TRUE(t.Click("frmActions", "Command1", action));
    EXPECT_FALSE(t.IsVisible("frmShow"));
    EXPECT_EQ(t.Message(), "Mr.President, you have already done that! You can try again next month.");
  }
  ASSERT_TRUE(t.Click("frmMain", "Label5", 0));
  // An action outside the four still opens, which shows that the refusals above do not come from a
  // menu blocked altogether.
  ASSERT_TRUE(t.Click("frmActions", "Command1", 7));
  EXPECT_TRUE(t.IsVisible("frmShow"));
}

TEST(Request, PrisonersAreSetFree) {
  RequestGame g;
  TestGame& t = g.t;
  g.NeutralRequests();
  GameState& s = t.State();
  const auto before = s.PartyPopulation;
  ASSERT_TRUE(g.Ask(3, "Command1").shown);
  // The reign starts with 59,987 prisoners: 40 % of them, 23,994.8, round to 23,995 Workers, and
  // 15 %, 8,998.05, to 8,998 guerrillas.
  EXPECT_EQ(s.PartyPopulation[Workers], before[Workers] + 23995);
  EXPECT_EQ(s.PartyPopulation[Guerrillas], before[Guerrillas] + 8998);
  EXPECT_EQ(s.PartyPopulation[Prisoners], 0);
  EXPECT_EQ(s.Expenses[Prisons], 0);
}

TEST(Request, LandownersGetAnAttackWithoutDead) {
  RequestGame g;
  TestGame& t = g.t;
  g.NeutralRequests();
  WriteNeutralActions(t);
  GameState& s = t.State();
  // An odd amount, so that half as much again ends in exactly .5 and shows how ties are rounded.
  s.Expenses[StateExpenses] = 3000001;
  const auto populations = s.PartyPopulation;
  const i32 victims = s.Victims;
  ASSERT_TRUE(g.Ask(7, "Command1").shown);
  EXPECT_EQ(s.Expenses[StateExpenses], 4500002);  // 4,500,001.5 rounds to the even neighbour
  EXPECT_EQ(s.WarState, 1);
  EXPECT_EQ(s.AttackingGuerrillas, 1);
  // The attack is recorded without being fought: nobody dies and no victims are added.
  EXPECT_EQ(s.PartyPopulation, populations);
  EXPECT_EQ(s.Victims, victims);
  ASSERT_TRUE(t.Click("frmMain", "Label5", 0));
  // The granted attack uses up action 18 for this month.
  ASSERT_TRUE(t.Click("frmActions", "Command1", 18));
  EXPECT_FALSE(t.IsVisible("frmShow"));
  EXPECT_EQ(t.Message(), "Mr.President, you have already done that! You can try again next month.");
}

TEST(Request, RefusingAngersOnlyTheRequester) {
  // The shipped files stay in place here, so a file applied in spite of the refusal would show in
  // the oppositions.
  for (int type : {1, 4, 5, 6, 7}) {
    SCOPED_TRACE(type);
    RequestGame g;
    GameState& s = g.t.State();
    s.PartyOpposition[kRequester[type]] = 95;  // may pass 100
    g.t.game.Say("the month went well");
    // Taken after the 95 has been set, so the only difference expected is the requester's 10
    // points.
    const auto opposition = s.PartyOpposition;
    const auto income = s.IncomePerPerson;
    const auto expenses = s.Expenses;
    ASSERT_TRUE(g.Ask(type, "Command3").shown);
    auto expected = opposition;
    expected[kRequester[type]] = 105;
    EXPECT_EQ(s.PartyOpposition, expected);
    EXPECT_EQ(s.IncomePerPerson, income);
    EXPECT_EQ(s.Expenses, expenses);
    EXPECT_EQ(s.WarState, 0);
    EXPECT_EQ(g.t.Message(), "the month went well");
  }
}

// The file is checked before anything else happens: no dialog, no mark for type 5 and no change to
// the state, so the request is not used up.
TEST(Request, BrokenFileGivesNoDialog) {
  struct Case {
    const char* what;
    std::optional<std::string> content;  // nullopt: no file
    std::string message;
  } cases[] = {
      {"missing", std::nullopt, "Mr.President, the papers for this request are lost (Actions\\M5 cannot be read)."},
      {"short", "0\r\n0\r\n0\r\n",
       "Mr.President, the papers for this request are lost (Actions\\M5 holds only 3 of its 22 values)."},
      {"no number", EffectText({{12, "lots"}}),
       "Mr.President, the papers for this request are lost (Actions\\M5 has no number in field 12)."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RequestGame g;
    if (c.content) g.t.WriteFile(RequestFile(5), *c.content);
    else g.t.RemoveFile(RequestFile(5));
    g.Mark({2});
    // make_tuple copies the arrays, so this keeps the values from before the request.
    const auto before = std::make_tuple(g.t.State().PartyOpposition, g.t.State().PartyStrength,
                                        g.t.State().IncomePerPerson, g.t.State().Expenses);
    EXPECT_FALSE(g.Ask(5).shown);
    EXPECT_EQ(g.t.Message(), c.message);
    EXPECT_EQ(g.Marked(), std::vector<int>{2});
    EXPECT_EQ(before, std::make_tuple(g.t.State().PartyOpposition, g.t.State().PartyStrength,
                                      g.t.State().IncomePerPerson, g.t.State().Expenses));
  }
}

TEST(Request, FileLostWhileTheDialogIsUpGrantsNothing) {
  RequestGame g;
  TestGame& t = g.t;
  const auto income = t.State().IncomePerPerson;
  const auto opposition = t.State().PartyOpposition;
  // The file is removed after the dialog has shown its contents but before "grant" is pressed.
  // Granting reads it again and must stop there.
  ASSERT_TRUE(g.Ask(1, "Command1", [&] { t.RemoveFile(RequestFile(1)); }).shown);
  EXPECT_EQ(t.Message(), "Mr.President, the papers for this request are lost (Actions\\M1 cannot be read).");
  // The type's own income rule is held back as well, not just the effects listed in the file.
  EXPECT_EQ(t.State().IncomePerPerson, income);
  EXPECT_EQ(t.State().PartyOpposition, opposition);
}

// The request files that ship with the game: readable, and granting pleases
// the party that asks and angers someone else.
TEST(RequestFiles, PleaseTheRequesterAndAngerOthers) {
  // No reign is started, as only the files are read.
  TestGame t;
  for (int type = 1; type <= 7; ++type) {
    SCOPED_TRACE(type);
    std::string why;
    const std::optional<EffectFile> file = EffectFile::Read(t.Path(RequestFile(type)), &why);
    ASSERT_TRUE(file) << why;
    // Field 9 + k is the change in party k's opposition, so a negative number means a pleased
    // party.
    EXPECT_LT(file->Change(9 + kRequester[type]), 0);
    bool angers = false;
    // Looks at all nine parties, not just the five that can ask; one that is angered is enough.
    for (int k = Workers; k <= Prisoners; ++k) angers = angers || (k != kRequester[type] && file->Change(9 + k) > 0);
    EXPECT_TRUE(angers);
    // The request, its side effects and the outcome are all shown to the player, so none may be
    // blank.
    for (int field : {20, 21, 22}) EXPECT_FALSE(file->Text(field).empty()) << field;
  }
}

}  // namespace
}  // namespace zk::test
