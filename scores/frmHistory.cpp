// The History window.
#include "scores/frmHistory.h"

#include "frame/Game.h"
#include "platform/Numbers.h"
#include "scores/ReignScore.h"

namespace zk {

using namespace platform;

namespace {
// Turns a reign into seven texts and lays out the lines that show them, for this window and for
// the loaded-game window. Captions, value label names and ReignFigures are matched by position
// alone, from level down to score, so a change of order must be made in all three. Fill copies the
// texts into the labels once; later changes to the record do not show until it is called again.
const char* const kCaptions[] = {"Difficulty Level:", "Swiss Bank Account:",   "Months in Power:", "Assasination attempts:",
                                 "Revolutions:",      "Kolvar's Victims:", "Total Score:"};
const char* const kValueNames[] = {"lblLevel", "lblSBank", "lblMonths", "lblAT", "lblRev", "lblVictims", "lblScore"};
const char* const kLevels[] = {"Easy", "Normal", "Hard"};
}  // namespace

std::array<std::string, 7> ReignFigures(const GameState& s) {
  // The level indexes a table of three words, so a value above Hard is shown as Normal instead of
  // reading past its end.
  return {s.DifficultyLevel <= Hard ? kLevels[s.DifficultyLevel] : kLevels[Normal],
          FormatThousands(s.SwissBankAccount),
          Digits(s.MonthsInPower),
          Digits(s.AssassinationAttempts),
          Digits(s.Revolutions),
          FormatThousands(s.Victims),
          ScorePoints(ReignScore(s))};
}

std::array<Control*, 7> AddFigureLines(Form& form, int top, int step, double points) {
  // Leaves a gap of 45 between lines: a step of 600 gives labels 555 high.
  const int height = step - 45;
  std::array<Control*, 7> values{};
  for (int i = 0; i < 7; ++i) {
    const int y = top + step * i;
    // Label1 is the window's title, so the captions run from Label2 to Label8.
    form.AddLabel("Label" + std::to_string(i + 2), -1, {0, y, 4575, height},
                  {colors::Yellow, {"Arial Narrow", points}, Align::Right}, kCaptions[i])
        .WordWrap = false;
    Control& value = form.AddLabel(kValueNames[i], -1, {4680, y, form.Width - 4680, height},
                                   {colors::White, {"Arial Narrow", points}, Align::Left});
    value.WordWrap = false;
    values[i] = &value;
  }
  return values;
}

frmHistory::frmHistory(Game& game) : Form(game.forms, kName, 8730, 4890) {
  BackColor = colors::Black;
  AddLabel("Label1", -1, {0, 0, 8775, 615}, {colors::Yellow, {"Arial Narrow", 24}, Align::Center},
           "Mr.President's History and Score")
      .WordWrap = false;
  values = AddFigureLines(*this, 720, 600, 21.75);
}

void frmHistory::Fill(const GameState& s) {
  const std::array<std::string, 7> figures = ReignFigures(s);
  for (int i = 0; i < 7; ++i) values[i]->Caption = figures[i];
}

}  // namespace zk
