// Many seeded games played by clicking, typing and waiting at random: no step
// may crash, and the game must never be stuck with nothing that takes input
// and no timer running.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "frame/Game.h"
#include "support/TestGame.h"

using zk::test::TestGame;

namespace {

struct OutOfSteps {};

class Monkey {
 public:
  Monkey(TestGame& t, unsigned seed, int budget) : t_(t), rng_(seed), budget_(budget) {
    t_.loop.whenIdle = [this] { return Step(); };
  }

  // One random input; false when nothing takes input and no timer runs.
  bool Step() {
    if (--budget_ < 0) throw OutOfSteps{};
    auto& forms = t_.game.forms;
    std::vector<std::function<void()>> choices;
    for (platform::Form* f : forms.InZOrder()) {
      if (!forms.AcceptsInput(*f)) continue;
      for (const auto& c : f->Controls()) {
        platform::Control* control = c.get();
        if (!forms.AcceptsInput(*control)) continue;
        if (control->Caption == "Quit Game" || control->Caption == "Quit") continue;  // play on
        if (control->kind == platform::ControlKind::TextBox) {
          choices.push_back([this, control] { t_.game.forms.Type(*control, RandomText()); });
        } else if (control->Click || control->MouseMove) {
          choices.push_back([control, &forms] {
            forms.MouseMove(*control);
            forms.Click(*control);
          });
        }
      }
      if (f->Click) choices.push_back([f, &forms] { forms.ClickForm(*f); });
    }
    const std::int64_t due = t_.loop.NextDueIn();
    if (due >= 0) {
      // Waiting is as likely as any two inputs, so months move on.
      for (int i = 0; i < 2; ++i) choices.push_back([this, due] { t_.Advance(due); });
    }
    if (choices.empty()) return false;
    choices[std::uniform_int_distribution<std::size_t>(0, choices.size() - 1)(rng_)]();
    ++steps;
    return true;
  }

  int steps = 0;

 private:
  std::string RandomText() {
    static const char* const kTexts[] = {"",     "Bob",      "  El \"Jefe\", the 1st ", "1000000", "-5", "abc",
                                         "1e99", "99999999999999999999",       "0",        "2.5", ",,,"};
    return kTexts[std::uniform_int_distribution<std::size_t>(0, std::size(kTexts) - 1)(rng_)];
  }

  TestGame& t_;
  std::mt19937 rng_;
  int budget_;
};

}  // namespace

TEST(Monkey, RandomPlayNeverCrashesOrSticks) {
  constexpr unsigned kGames = 30;
  int months = 0;
  for (unsigned seed = 1; seed <= kGames; ++seed) {
    TestGame t;
    t.random.Seed(seed);
    Monkey monkey(t, seed, 2000);
    t.game.Start();
    try {
      while (!t.loop.Quitting()) {
        if (!monkey.Step()) {
          ADD_FAILURE() << "seed " << seed << ": stuck after " << monkey.steps
                        << " steps: no window takes input and no timer runs; message: " << t.Message();
          break;
        }
      }
    } catch (const OutOfSteps&) {
    }
    EXPECT_GT(monkey.steps, 0) << seed;
    months += t.State().MonthsInPower;
  }
  EXPECT_GT(months, 2 * static_cast<int>(kGames)) << "the games should get into their reigns";
  std::printf("monkey: %d months in power at the end of %u games\n", months, kGames);
}
