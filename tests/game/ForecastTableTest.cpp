// The careful player's forecast against the game: from states that careful
// play reaches on each level, every action, tax step, request and offer is
// played by the game through its windows and forecast on a copy of the same
// state, and the two records must be equal field for field; and "Proceed"
// settles the balance that the forecast expects.
#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

#include "careful/CarefulChoices.h"
#include "careful/Forecast.h"
#include "decisions/frmShow2.h"
#include "frame/frmMain.h"
#include "platform/Numbers.h"
#include "game/CarefulMonkey.h"
#include "support/Inputs.h"
#include "support/TestGame.h"
#include "threats/frmRandom2.h"

namespace zk::test {
namespace {

// Writes a field's value for the failure message. The branches are chosen at compile time, so a
// type only has to support the operations of its own branch; a type that matches none is taken as
// a container and written element by element through this same function.
template <class T>
std::string Text(const T& v) {
  if constexpr (std::is_arithmetic_v<T>) {
    return std::to_string(+v);
  } else if constexpr (std::is_same_v<T, std::string>) {
    return "\"" + v + "\"";
  } else if constexpr (std::is_same_v<T, ChiefCell>) {
    return v.IsText() ? "\"" + v.Text() + "\"" : v.Text();
  } else if constexpr (std::is_same_v<T, platform::DisplayMode>) {
    return "a display mode";
  } else {
    std::string out = "{";
    for (const auto& e : v) out += (out.size() > 1 ? ", " : "") + Text(e);
    return out + "}";
  }
}

// The fields in which two records differ, by name.
std::string Differences(const GameState& forecast, const GameState& game) {
  std::string out;
  auto field = [&](const char* name, const auto& f, const auto& g) {
    if (!(f == g)) out += std::string("\n  ") + name + ": forecast " + Text(f) + ", game " + Text(g);
  };
// The # turns the field's name into a string, and the same name picks the field from both records.
// A new field of GameState has to be added here by hand to be named in a failure.
#define ZK_FIELD(name) field(#name, forecast.name, game.name)
  ZK_FIELD(PartyStrength); ZK_FIELD(StrengthPercent); ZK_FIELD(PartyOpposition); ZK_FIELD(PartyPopulation);
  ZK_FIELD(Expenses); ZK_FIELD(TotalExpenses); ZK_FIELD(IncomePerPerson); ZK_FIELD(TaxRate); ZK_FIELD(TaxIncome);
  ZK_FIELD(TotalTaxIncome); ZK_FIELD(Treasury); ZK_FIELD(SwissBankAccount); ZK_FIELD(Popularity);
  ZK_FIELD(TotalPopulation); ZK_FIELD(TotalStrength); ZK_FIELD(PersonalArmyPercent); ZK_FIELD(PresidentName);
  ZK_FIELD(PersonalArmy); ZK_FIELD(PersonalArmyMembers); ZK_FIELD(PresidentDead); ZK_FIELD(MonthsInPower);
  ZK_FIELD(DifficultyLevel); ZK_FIELD(AssassinationAttempts); ZK_FIELD(Revolutions); ZK_FIELD(Victims);
  ZK_FIELD(PartyAttempts); ZK_FIELD(ReignStarted); ZK_FIELD(SpareInteger); ZK_FIELD(SpareLong); ZK_FIELD(SavedScore);
  ZK_FIELD(AmericanOpposition); ZK_FIELD(HermositaStrength); ZK_FIELD(FerazStrength); ZK_FIELD(DescalzaStrength);
  ZK_FIELD(WarState); ZK_FIELD(AttackingGuerrillas); ZK_FIELD(AidAsked); ZK_FIELD(AidWait); ZK_FIELD(UsaBases);
  ZK_FIELD(UsaNavalBase); ZK_FIELD(UsaAirBase); ZK_FIELD(IslandsSold); ZK_FIELD(PoliceChiefs); ZK_FIELD(ArmyChiefs);
  ZK_FIELD(PoliceFailed); ZK_FIELD(NameIndex); ZK_FIELD(CoupChief); ZK_FIELD(ChiefKilled); ZK_FIELD(ActionIndex);
  ZK_FIELD(ActionDone); ZK_FIELD(EventDone); ZK_FIELD(RequestDone); ZK_FIELD(AssasinCooldown); ZK_FIELD(RevCooldown);
  ZK_FIELD(ChiefNewsDone); ZK_FIELD(OppositionEventDone); ZK_FIELD(EventRoll); ZK_FIELD(OfferKind);
  ZK_FIELD(CompensationAmount); ZK_FIELD(RequestType); ZK_FIELD(RequestParty); ZK_FIELD(RevStarter);
  ZK_FIELD(RevStrength); ZK_FIELD(RevPercent); ZK_FIELD(OwnStrength); ZK_FIELD(AllyParty); ZK_FIELD(MassRevolution);
  ZK_FIELD(InRevolution); ZK_FIELD(RevTable); ZK_FIELD(ButtonParty); ZK_FIELD(AttemptStrength);
  ZK_FIELD(AssasinSoundPlayed); ZK_FIELD(Tmp); ZK_FIELD(LoopCounter); ZK_FIELD(InnerLoopCounter);
  ZK_FIELD(RestartArmed); ZK_FIELD(DisplayModeSet); ZK_FIELD(SavedDisplayMode); ZK_FIELD(DisplayChangeParam);
  ZK_FIELD(SaveSlot);
#undef ZK_FIELD
  // Compare asks for this text when the whole records are unequal, so an empty list means that the
  // difference lies in a field missing above.
  return out.empty() ? "\n  a field this list does not name" : out;
}

// The states between two months that careful play reaches, one a month.
std::vector<GameState> Reached(Difficulty level, unsigned seed, int steps, std::size_t most) {
  TestGame t;
  t.random.Seed(seed);
  CarefulMonkey monkey(t, seed, steps, level);
  std::vector<GameState> states;
  int month = -1;
  t.game.Start();
  try {
    // Gathering ends at the cap, when the game quits, when a step returns false, or by OutOfSteps,
    // which is caught below so that the states gathered so far still count.
    while (states.size() < most && !t.loop.Quitting() && monkey.Step()) {
      const platform::Form* main = t.game.forms.Find("frmMain");
      // A state counts only when the main window takes input and no timer is armed; otherwise it
      // would be caught half way through an event.
      if (!main || !t.game.forms.AcceptsInput(*main) || t.loop.AnyTimerArmed()) continue;
      if (t.State().MonthsInPower == month) continue;
      month = t.State().MonthsInPower;
      states.push_back(t.State());
    }
  } catch (const OutOfSteps&) {
  }
  return states;
}

// One game serves a level's trials: At puts a reached state back, the forecast works on a copy,
// the game plays the same choice through its windows, and Compare sets the two records side by
// side.
class ForecastTable : public ::testing::TestWithParam<Difficulty> {
 protected:
  ForecastTable() {
    g.StartReign(GetParam());
    // A sack: the careful player's chief is appointed.
    g.loop.whenIdle = [this] {
      // Only the two lists of chiefs are answered here; with another window or none on top the
      // hook returns false, having done nothing.
      platform::Form* list = g.game.forms.TopModal();
      if (!list || (list->name != "frmPolc" && list->name != "frmArmyC")) return false;
      const GameState& s = g.State();
      const int row = careful::ChiefToChoose(list->name == "frmPolc" ? s.PoliceChiefs : s.ArmyChiefs);
      return g.Click(list->name, "Label1", row);
    };
  }

  // The game at the state, between two months, with none of the player's windows up.
  void At(const GameState& s) {
    for (const char* w : {"frmActions", "frmShow", "frmTaxes", "frmBank", "frmShow2", "frmRandom2"}) g.game.forms.Hide(w);
    g.State() = s;
    g.game.Get<frmMain>().Enabled = true;
  }

  // Both sides must first agree on whether the choice went through; only then are the records
  // compared, also when both refused, so a refusal must leave the same record too. The game's
  // record is read here, so call this straight after the game has played.
  void Compare(const std::string& what, bool forecast, bool game, const GameState& f) {
    EXPECT_EQ(forecast, game) << what;
    if (forecast == game) {
      EXPECT_TRUE(f == g.State()) << what << ":" << Differences(f, g.State());
    }

  }

  // A dialog opened on the state, and one of its buttons.
  bool Answer(platform::Form& dialog, const char* button) {
    dialog.Show();
    return g.Click(dialog.name, button);
  }

  // Must stay declared before the two members below, which are built from it: members are
  // initialised in order of declaration.
  TestGame g;
  Inputs inputs{g};
  careful::Forecast judge{g};
};

TEST_P(ForecastTable, ForecastAndGameLeaveTheSameRecord) {
  // Each state is put through at most 57 trials: 25 actions, 10 tax steps, 7 requests, 14 offers
  // and one Proceed, so 30 states make up to 1710.
  const std::vector<GameState> states = Reached(GetParam(), 20 + GetParam(), 6000, 30);
  // Without this check an empty list would pass, as the loop would have nothing to compare.
  ASSERT_GE(states.size(), 4u) << "careful play should last a few months";
  for (const GameState& s : states) {
    const std::string at = "month " + std::to_string(s.MonthsInPower);
    for (int a = 1; a <= 25; ++a) {
      // With every candidate used a sack draws new ones.
      if ((a == 13 || a == 14) && careful::ChiefToChoose(a == 13 ? s.PoliceChiefs : s.ArmyChiefs) == 0) continue;
      At(s);
      GameState f = s;
      // The forecast changes f before the game plays; inputs.Act then runs as an argument of
      // Compare, so g.State() has already changed when Compare reads it.
      const bool forecast = judge.Action(f, a);
      Compare(at + ", action " + std::to_string(a), forecast, inputs.Act(a), f);
    }
    for (int k = 1; k <= 5; ++k)
      for (int step : {1, -1}) {
        At(s);
        GameState f = s;
        const bool forecast = careful::Forecast::Tax(f, k, step);
        Compare(at + ", tax " + std::to_string(k) + " by " + std::to_string(step), forecast, inputs.Tax(k, step), f);
      }
    for (int type = 1; type <= 7; ++type) {
      At(s);
      g.State().RequestType = static_cast<u8>(type);
      // Copied after the type is set, so that forecast and game start from the same request; a
      // copy of s would lose it.
      GameState f = g.State();
      judge.Request(f);
      Compare(at + ", request " + std::to_string(type), true, Answer(g.game.Get<frmShow2>(), "Command1"), f);
    }
    for (int kind = 1; kind <= 7; ++kind)
      for (bool accept : {true, false}) {
        At(s);
        g.State().OfferKind = static_cast<u8>(kind);
        g.State().CompensationAmount = 12345678;
        GameState f = g.State();
        careful::Forecast::Offer(f, accept);
        Compare(at + ", offer " + std::to_string(kind) + (accept ? " taken" : " turned down"), true,
                Answer(g.game.Get<frmRandom2>(), accept ? "Command1" : "Command2"), f);
      }
    At(s);
    const Proceeded month = inputs.Proceed();
    EXPECT_EQ(careful::Pays(s), month == Proceeded::Begun) << at;
    if (month == Proceeded::Begun) {
      // Only the treasury is checked here; s still holds the sum from before the month, as the
      // game worked on its own copy.
      EXPECT_EQ(g.State().Treasury, platform::Sat<i32>(s.Treasury + careful::BalanceOf(s))) << at;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Levels, ForecastTable, ::testing::Values(Easy, Normal, Hard),
                         [](const auto& info) { return std::string(info.param == Easy ? "Easy" : info.param == Normal ? "Normal" : "Hard"); });

}  // namespace
}  // namespace zk::test
