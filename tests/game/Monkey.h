// A player who clicks, types and waits at random, for tests that play whole
// games: it also answers every modal window the game opens.
#pragma once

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
    if (afterStep) afterStep();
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

}  // namespace zk::test
