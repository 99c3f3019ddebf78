/*
 * Picks its inputs from one seeded generator, and ignores whether an action or tax step was
 * accepted.
 */
#include "RandomPlayer.h"

#include <vector>

#include "platform/Forms.h"

namespace playtest {

namespace {

constexpr int kActions[24] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 24, 25};
constexpr int kGiveUpAfter = 20;  // refused months in a row

}  // namespace

bool RandomPlayer::Decide(Session& s, int refusals) {
  if (refusals >= kGiveUpAfter) return false;
  // Gives 0 to 4 steps, so a month can pass without any input.
  const int steps = Roll(5);
  for (int i = 0; i < steps; ++i) {
    if (Roll(3) == 0) s.Tax(1 + Roll(5), Roll(2) ? 1 : -1);
    else s.Act(kActions[Roll(24)]);
  }
  return true;
}

void RandomPlayer::Answer(Session& s, platform::Form& dialog) {
  auto& forms = s.t.game.forms;
  const std::string name = dialog.name;  // a click may unload the dialog
  const bool list = name == "frmPolc" || name == "frmArmyC";
  std::vector<platform::Control*> choices;
  // Clickable labels count as choices only in the two chief lists, where the candidates are
  // labels.
  for (const auto& c : dialog.Controls())
    if (c->Click && forms.AcceptsInput(*c) && (list || c->kind != platform::ControlKind::Label))
      choices.push_back(c.get());
  if (choices.empty()) return FirstButton(s, dialog);
  forms.Click(*choices[Roll(static_cast<int>(choices.size()))]);
  // A click on a candidate may leave the list open, so a button still has to finish it.
  if (list && dialog.Visible()) FirstButton(s, dialog);
}

}  // namespace playtest
