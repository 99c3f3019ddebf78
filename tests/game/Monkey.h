// A player who clicks, types and waits at random, for tests that play whole
// games: it also answers every modal window the game opens.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "frame/Game.h"
#include "support/TestGame.h"

namespace zk::test {

// Thrown when the monkey has used up its steps.
struct OutOfSteps {};

class Monkey {
 public:
  // Says whether the monkey may click a control.
  using Filter = std::function<bool(const platform::Control&)>;

  Monkey(TestGame& t, unsigned seed, int budget) : t_(t), rng_(seed), budget_(budget) {
    t_.loop.whenIdle = [this] { return Step(); };
  }

  // One random input; false when nothing takes input and no timer runs.
  bool Step() {
    if (--budget_ < 0) throw OutOfSteps{};
    if (!RandomInput()) return false;
    ++steps;
    if (afterStep) afterStep();
    return true;
  }

  // One input among all that the game takes now (clicks on controls that
  // `allowed` lets through), or a wait for the next timer; false when there
  // is none.
  bool RandomInput(const Filter& allowed = {}) {
    auto& forms = t_.game.forms;
    std::vector<std::function<void()>> choices;
    for (platform::Form* f : forms.InZOrder()) {
      if (!forms.AcceptsInput(*f)) continue;
      for (const auto& c : f->Controls()) {
        platform::Control* control = c.get();
        if (!forms.AcceptsInput(*control)) continue;
        if (control->Caption == "Quit Game" || control->Caption == "Quit") continue;  // play on
        if (allowed && !allowed(*control)) continue;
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
    return true;
  }

  int steps = 0;
  std::function<void()> afterStep;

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

// Starts the game and lets the player play until it has used up its steps or
// the game quits. A game stuck with nothing that takes input and no timer
// running fails the test.
template <class Player>
void PlayOut(TestGame& t, Player& player, unsigned seed) {
  t.game.Start();
  try {
    while (!t.loop.Quitting()) {
      if (!player.Step()) {
        ADD_FAILURE() << "seed " << seed << ": stuck after " << player.steps
                      << " steps: no window takes input and no timer runs; message: " << t.Message();
        return;
      }
    }
  } catch (const OutOfSteps&) {
  }
}

}  // namespace zk::test
