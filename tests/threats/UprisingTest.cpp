// The guerrillas' and the prisoners' uprisings: the rebels' strength, the
// strengths and oppositions they shift, the rebels killed, and the dialogs.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "frame/frmMain.h"
#include "support/TestGame.h"

namespace zk::test {
namespace {

// A reign where every opposition is 50 and the stored total population is
// that of the nine groups, so the opposition term is 10.
struct UprisingGame {
  // The order matters: the reign is started first, so that the oppositions set here are not
  // overwritten by it, and the sounds are cleared last, so that a test which compares the whole
  // list of sounds sees only those of the uprising.
  explicit UprisingGame(Difficulty level = Normal) {
    t.StartReign(level);
    for (int k = 1; k <= 9; ++k) s.PartyOpposition[k] = 50;
    CountPopulation();
    t.game.Get<frmMain>().Enabled = false;  // as the month left it
    t.ClearSounds();
  }
  // Has to be called again after a test changes a group's population and still wants the
  // opposition term of 10, because the stored total does not follow the groups by itself. The sum
  // is taken in 64 bits and narrowed once at the end.
  void CountPopulation() {
    std::int64_t sum = 0;
    for (int k = 1; k <= 9; ++k) sum += s.PartyPopulation[k];
    s.TotalPopulation = static_cast<i32>(sum);
  }
  frmMain& main() { return t.game.Get<frmMain>(); }
  void Rise(bool prisoners) { prisoners ? main().Prisoners() : main().Guerillas(); }
  // Gives the indexes of the parties marked as rebels, in ascending order, so a test can compare
  // the whole set at once and also notice a party that should have stayed out. Index 0 is looked
  // at too, although the parties count from 1.
  std::vector<int> Rebels() {
    std::vector<int> in;
    for (int p = 0; p <= 9; ++p)
      if (s.InRevolution[p]) in.push_back(p);
    return in;
  }

  // Must stay declared before the reference below, which is bound to the state inside it while the
  // members are initialised in this order.
  TestGame t;
  GameState& s = t.State();
};

// The strength is the starter's own strength plus the opposition term, times the factor of the
// level. For the first case that is (17 + 10) x 1.5 = 40.5, and the halves in the table go to the
// even number: 40.5 to 40 and 32.5 to 32.
TEST(UprisingStrength, RebelsByLevelAndOpposition) {
  struct Case {
    const char* what;
    bool prisoners;
    Difficulty level;
    int guerrillas, prisonerStrength;
    int populationFactor;  // the stored total population as a multiple of the nine groups
    int rebels;
  } cases[] = {
      {"Hard: 27 x 1.5 = 40.5 rounds to 40", false, Hard, 17, 1, 1, 40},
      {"Normal: 27 x 1.3 = 35.1", false, Normal, 17, 1, 1, 35},
      {"Easy: 27 x 1.2 = 32.4", false, Easy, 17, 1, 1, 32},
      {"Normal: 25 x 1.3 = 32.5 rounds to 32", false, Normal, 15, 1, 1, 32},
      {"the stored total counts: twice the people halve the term", false, Hard, 17, 1, 2, 33},
      {"prisoners on Hard: 22 x 1.5 = 33, and the guerrillas' 9 join", true, Hard, 9, 12, 1, 42},
      {"prisoners on Easy: 22 x 1.2 = 26.4, and 9", true, Easy, 9, 12, 1, 35},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    UprisingGame g(c.level);
    g.s.PartyStrength[Guerrillas] = static_cast<i16>(c.guerrillas);
    g.s.PartyStrength[Prisoners] = static_cast<i16>(c.prisonerStrength);
    // Only the stored total is multiplied, and the groups keep their people. With a factor of 2
    // the term falls from 10 to 5, so the rebels have (17 + 5) x 1.5 = 33; a total summed afresh
    // from the groups would still give 40.
    g.s.TotalPopulation *= c.populationFactor;
    g.Rise(c.prisoners);
    EXPECT_EQ(g.s.RevStrength, c.rebels);
  }
}

TEST(UprisingStrength, ShareIsTakenOfTheFullSumPastTheHeldTotal) {
  // Nine strengths of 4,000 and a personal army of 4,000: 40,000 in all,
  // while the stored total is held at 32,767.
  struct Case {
    bool prisoners;
    const char* dialog;
    int share;
  } cases[] = {
      {false, "frmGRev", 13},  // (4,000 + 10) x 1.3 = 5,213 of 40,000
      {true, "frmPrRev", 23},  // 5,213 prisoners and the guerrillas' 4,000
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dialog);
    UprisingGame g;
    for (int k = 1; k <= 9; ++k) g.s.PartyStrength[k] = 4000;
    g.s.PersonalArmy = 4000;
    g.Rise(c.prisoners);
    EXPECT_EQ(g.s.TotalStrength, 32767);
    // The share tells the two totals apart: 5,213 of 40,000 is 13%, but of the held 32,767 it
    // would be 16%. For the prisoners 9,213 gives 23% against 28%.
    EXPECT_EQ(g.t.Caption(c.dialog, "Label3"),
              "Revolutionaries total strength is at " + std::to_string(c.share) + "%! What do you want to do?");
  }
}

TEST(UprisingGuerrillas, ShiftStrengthsAndRaiseTheDialog) {
  UprisingGame g;
  GameState& s = g.s;
  // With the term of 10 this makes (15 + 10) x 1.3 = 32.5 rebels, which go to the even 32 expected
  // below.
  s.PartyStrength[Guerrillas] = 15;
  s.Revolutions = 2;
  const i32 victims = s.Victims;
  g.main().Guerillas();

  EXPECT_EQ(s.Revolutions, 3);
  EXPECT_EQ(s.MassRevolution, 1);
  // The five classes join, while the Army and the Police stay out. The same five are the ones
  // whose opposition rises from 50 to 55 further down.
  EXPECT_EQ(g.Rebels(), (std::vector<int>{Workers, Peasants, Businessmen, Industrialists, Landowners}));
  EXPECT_EQ(s.RevStrength, 32);
  EXPECT_EQ(s.TotalStrength, 266) << "taken before the classes gain";
  // Both copies skip the unused index 0, so the lists below run from the Workers to the Prisoners
  // in party order.
  const std::vector<i16> strength(s.PartyStrength.begin() + 1, s.PartyStrength.end());
  EXPECT_EQ(strength, (std::vector<i16>{38, 36, 27, 42, 47, 70, 25, 7, 1}));
  const std::vector<i16> opposition(s.PartyOpposition.begin() + 1, s.PartyOpposition.end());
  EXPECT_EQ(opposition, (std::vector<i16>{55, 55, 55, 55, 55, 50, 50, 50, 50}));
  // 1,013 guerrillas / 100 x (7 + 5) = 121.56.
  EXPECT_EQ(s.PartyPopulation[Guerrillas], 1013 - 122);
  EXPECT_EQ(s.Victims, victims + 122);
  EXPECT_EQ(s.RevStarter, 0);
  EXPECT_EQ(s.RevPercent, 0);

  EXPECT_EQ(g.t.Form("ZemKolvar").BackColor, platform::colors::Red);
  EXPECT_EQ(g.t.Sounds(), std::vector<std::string>{"croud.wav"});
  EXPECT_TRUE(g.t.IsVisible("frmGRev"));
  // The dialog is not modal, so what holds the player back from the month's menu is the main
  // window, which must still be disabled after the uprising.
  EXPECT_FALSE(g.t.IsModal("frmGRev"));
  EXPECT_FALSE(g.t.IsEnabled("frmMain"));
  EXPECT_EQ(g.t.Caption("frmGRev", "Label1"), "GUERRILLAS'  REVOLUTION!");
  EXPECT_EQ(g.t.Caption("frmGRev", "Label2"),
            "Mr.President , Guerrillas started a revolution and many unhappy people from all the parties joined them! ");
  // 32 of 266.
  EXPECT_EQ(g.t.Caption("frmGRev", "Label3"), "Revolutionaries total strength is at 12%! What do you want to do?");
}

TEST(UprisingPrisoners, EscapeWithTheGuerrillasAndWorkersAndPeasants) {
  UprisingGame g;
  GameState& s = g.s;
  s.PartyStrength[Prisoners] = 12;
  s.PartyPopulation[Prisoners] = 500;
  s.PartyStrength[Guerrillas] = 3;
  s.PartyPopulation[Guerrillas] = 1000;
  // The populations of two groups were just replaced, so the total is summed again; otherwise the
  // opposition term would no longer be 10 and the 22 x 1.3 below would not hold.
  g.CountPopulation();
  const i32 victims = s.Victims;
  g.main().Prisoners();

  EXPECT_EQ(s.Revolutions, 1);
  EXPECT_EQ(s.MassRevolution, 1);
  EXPECT_EQ(g.Rebels(), (std::vector<int>{Workers, Peasants}));
  // 22 x 1.3 = 28.6, and the guerrillas' 3.
  EXPECT_EQ(s.RevStrength, 32);
  EXPECT_EQ(s.TotalStrength, 265);
  const std::vector<i16> strength(s.PartyStrength.begin() + 1, s.PartyStrength.end());
  // The five classes end with the same strengths as in the guerrillas' uprising, although only the
  // Workers and the Peasants rebel here. Strength is therefore gained by classes that do not join,
  // while opposition rises only for the two that do.
  EXPECT_EQ(strength, (std::vector<i16>{38, 36, 27, 42, 47, 70, 25, -2, 1})) << "the guerrillas stay below 1 for now";
  const std::vector<i16> opposition(s.PartyOpposition.begin() + 1, s.PartyOpposition.end());
  EXPECT_EQ(opposition, (std::vector<i16>{55, 55, 50, 50, 50, 50, 50, 50, 50}));
  // 1,000 / 100 x (-2 + 5) guerrillas and 500 / 100 x 6 prisoners.
  EXPECT_EQ(s.PartyPopulation[Guerrillas], 970);
  EXPECT_EQ(s.PartyPopulation[Prisoners], 470);
  EXPECT_EQ(s.Victims, victims + 60);

  EXPECT_EQ(g.t.Form("ZemKolvar").BackColor, platform::colors::Red);
  EXPECT_EQ(g.t.Sounds(), std::vector<std::string>{"croud.wav"});
  EXPECT_TRUE(g.t.IsVisible("frmPrRev"));
  EXPECT_FALSE(g.t.IsModal("frmPrRev"));
  EXPECT_FALSE(g.t.IsLoaded("frmGRev"));
  EXPECT_EQ(g.t.Caption("frmPrRev", "Label1"), "PRISONERS'  REVOLUTION!");
  EXPECT_EQ(g.t.Caption("frmPrRev", "Label2"),
            "Mr.President ,  we had riots in the prison. Many Prisoners escaped and joined by Workers and Peasants "
            "started a revolution!");
  EXPECT_EQ(g.t.Caption("frmPrRev", "Label3"), "Revolutionaries total strength is at 12%! What do you want to do?");
}

// The killed are a hundredth of the guerrillas times their strength after the uprising plus 5. For
// 1,000 guerrillas of strength 20 that is 10 x (12 + 5) = 170. The result is capped at the people
// there are, and the victims grow by the capped number.
TEST(UprisingGuerrillas, KilledFollowTheirStrengthButNeverExceedThem) {
  struct Case {
    int population, strength, strengthAfter, killed;
  } cases[] = {
      {1013, 15, 7, 122},
      {1000, 20, 12, 170},
      {50, 200, 192, 50},  // 98.5 of 50: all of them, no more
      {0, 15, 7, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.population);
    UprisingGame g;
    g.s.PartyPopulation[Guerrillas] = c.population;
    g.s.PartyStrength[Guerrillas] = static_cast<i16>(c.strength);
    g.s.Victims = 1000;
    g.main().Guerillas();
    EXPECT_EQ(g.s.PartyStrength[Guerrillas], c.strengthAfter);
    EXPECT_EQ(g.s.PartyPopulation[Guerrillas], c.population - c.killed);
    EXPECT_EQ(g.s.Victims, 1000 + c.killed);
  }
}

TEST(UprisingAnswers, FleeAndFightFromBothDialogs) {
  for (bool prisoners : {false, true}) {
    for (bool flee : {true, false}) {
      const std::string dialog = prisoners ? "frmPrRev" : "frmGRev";
      SCOPED_TRACE(dialog + (flee ? " flee" : " fight"));
      UprisingGame g;
      g.s.PartyStrength[Guerrillas] = 15;
      g.s.PartyStrength[Prisoners] = 12;
      // The uprising is raised by the real entry point, so the answer is given to a dialog and a
      // state left by it and not to ones made up by the test.
      g.Rise(prisoners);
      g.t.ClearSounds();
      g.t.random.Push(0.15);  // a 2 of ten: the one escape on foot
      ASSERT_TRUE(g.t.Click(dialog, flee ? "Command1" : "Command2"));

      EXPECT_FALSE(g.t.IsVisible(dialog));
      EXPECT_EQ(g.t.Sounds(), std::vector<std::string>{"click.wav"});
      EXPECT_FALSE(g.t.IsEnabled("frmMain"));
      // Answering must not count as another uprising.
      EXPECT_EQ(g.s.Revolutions, 1);
      if (flee) {
        EXPECT_EQ(g.t.Message(), "You try to leave the country on foot!");
        EXPECT_EQ(g.s.PresidentDead, 0);
        // The flight is only announced at once; its outcome waits for this timer. In the other
        // branch -1 shows that the timer was not started.
        EXPECT_EQ(g.t.loop.DueIn(g.main().Timer2), 5000);
        EXPECT_FALSE(g.t.IsVisible("frmChoose"));
      } else {
        EXPECT_TRUE(g.t.IsVisible("frmChoose"));
        EXPECT_EQ(g.t.loop.DueIn(g.main().Timer2), -1);
        EXPECT_EQ(g.s.MassRevolution, 1);
        // The marks of the rebels have to outlive the answer, because the list of possible allies
        // leaves out the parties that carry them. The Landowners rebel with the guerrillas but not
        // with the prisoners, which tells the two uprisings apart.
        EXPECT_EQ(g.s.InRevolution[Landowners], prisoners ? 0 : 1);
      }
    }
  }
}

// Reaches the uprisings through the menu and the clock instead of calling them. Strengths of 11
// and 12 pin the point from which the prisoners rise, and the third case has both groups strong
// enough, so it pins which is asked first.
TEST(UprisingAnswers, TheMonthsSecondStepBringsTheUprising) {
  struct Case {
    int prisoners, guerrillas;
    const char* dialog;
  } cases[] = {
      {0, 15, "frmGRev"},
      {11, 15, "frmGRev"},
      {12, 15, "frmPrRev"},  // the prisoners come first
      {12, 0, "frmPrRev"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.prisoners) + " prisoners, " + std::to_string(c.guerrillas) + " guerrillas");
    // A plain game is used here because the fixture leaves the main window disabled, and this test
    // has to click in it.
    TestGame t;
    t.StartReign(Normal);
    t.State().PoliceChiefs[0][Ability] = 10;
    t.State().PartyStrength[Prisoners] = static_cast<i16>(c.prisoners);
    t.State().PartyStrength[Guerrillas] = static_cast<i16>(c.guerrillas);
    ASSERT_TRUE(t.Click("frmMain", "Label5", 4));
    t.Advance(3000);
    EXPECT_TRUE(t.IsVisible(c.dialog));
    EXPECT_FALSE(t.IsVisible(std::string(c.dialog) == "frmGRev" ? "frmPrRev" : "frmGRev"));
    EXPECT_FALSE(t.IsEnabled("frmMain"));
    EXPECT_EQ(t.Form("ZemKolvar").BackColor, platform::colors::Red);
    EXPECT_EQ(t.State().Revolutions, 1);
  }
}

}  // namespace
}  // namespace zk::test
