// The question after a failed attempt.
#include "threats/frmAFailed.h"

#include <cstdint>
#include <string>

#include "frame/Game.h"
#include "frame/frmMain.h"
#include "platform/Numbers.h"
#include "threats/frmMes1.h"

namespace zk {

using namespace platform;

namespace {

// Settles a failed attempt on the president. Ask shows the question, and Attacker finds the party
// whose mark in AttemptStrength is set. "Kill them all!" weakens that party by its row here,
// raises opposition in most parties and leaves the month's end to frmMes1. "Let them live" calms
// the attackers and ends the month itself. Both clear the marks only after reading them.
struct Punishment {
  double divisor;  // the attackers' strength is divided by it
  int span, low;   // people killed: int(draw * span + low)
  const char* name;
};
// Indexed by party number, with row 0 for no attacker. For a draw from 0 up to but not including
// 1, Workers lose 10 to 100 people.
constexpr Punishment kPunishment[8] = {
    {1, 0, 0, ""},
    {1.2, 91, 10, "Workers"},
    {1.5, 91, 10, "Peasants"},
    {1.5, 23, 8, "Businessmen"},
    {1.5, 16, 5, "Industrialist"},
    {1.5, 16, 5, "Landowners"},
    {1.5, 31, 10, "Army"},
    {1.5, 26, 5, "Police"},
};

// What the executions do to every party's opposition, whoever attacked.
constexpr int kOppositionAfterExecutions[8] = {0, 5, 5, 5, 3, 3, 3, 0};

// Column 1 holds the mark that Attacker looks for; one left standing could be taken for the
// attacker of the next attempt.
void ClearMarks(GameState& s) {
  for (auto& row : s.AttemptStrength) row[1] = 0;
}

}  // namespace

frmAFailed::frmAFailed(Game& game) : Form(game.forms, kName, 6045, 2685), game_(game) {
  const Font text{"Arial Narrow", 21.75};
  AddLabel("Label1", -1, {120, 120, 5805, 615}, {colors::Red, text, Align::Center}, "Assasination Failed!");
  AddLabel("Label2", -1, {120, 780, 5805, 1095}, {colors::White, text, Align::Center},
           "Sir, do you want us to execute those involved? ");
  const Font button{"Arial Narrow", 18};
  AddButton("Command1", -1, {165, 1950, 2775, 615}, "Kill them all!", colors::Yellow, button).Click = [this] {
    Command1_Click();
  };
  AddButton("Command2", -1, {3105, 1950, 2775, 615}, "Let them live", colors::Yellow, button).Click = [this] {
    Command2_Click();
  };
}

// Any nonzero mark counts, and with several marked the lowest party number wins.
int frmAFailed::Attacker(const GameState& s) {
  for (int p = Workers; p <= Police; ++p)
    if (s.AttemptStrength[p][1] != 0) return p;
  return 0;
}

void frmAFailed::Ask() {
  // The flag stays true after an answer, so without this reset both buttons would be dead at the
  // next attempt.
  answered_ = false;
  Show();
}

void frmAFailed::Command1_Click() {
  if (answered_) return;
  answered_ = true;
  GameState& s = game_.state;
  Hide();
  game_.sound.PlayClick();
  const int p = Attacker(s);
  const Punishment& k = kPunishment[p];
  if (p != 0) {
    // Peasants with a strength of 900 drop to 900 / 1.5 = 600.
    s.PartyStrength[p] = Sat<i16>(s.PartyStrength[p] / k.divisor);
    game_.random.Reseed();
    // For Businessmen a draw of 0.5 gives 0.5 * 23 + 8 = 19.5, cut to 19 killed.
    const int killed = static_cast<int>(game_.random.Draw() * k.span + k.low);
    // Added in 64 bits, so the sum cannot overflow before Sat narrows it.
    s.Victims = Sat<i32>(static_cast<std::int64_t>(s.Victims) + killed);
    s.PartyPopulation[p] = Sat<i32>(static_cast<std::int64_t>(s.PartyPopulation[p]) - killed);
  }
  for (int q = Workers; q <= Police; ++q)
    s.PartyOpposition[q] = Sat<i16>(s.PartyOpposition[q] + kOppositionAfterExecutions[q]);
  frmMes1& result = game_.Get<frmMes1>();
  result.Label1.Caption = std::string("The opposition leaders of the ") + k.name + " have been executed!";
  result.Show();
  ClearMarks(s);
}

void frmAFailed::Command2_Click() {
  if (answered_) return;
  answered_ = true;
  GameState& s = game_.state;
  game_.sound.PlayClick();
  if (const int p = Attacker(s)) s.PartyOpposition[p] = Sat<i16>(s.PartyOpposition[p] - 10);
  game_.Say("Oh! Mr.President, you are so gracious!");
  game_.loop.DoEvents();
  ClearMarks(s);
  Hide();
  frmMain& main = game_.Get<frmMain>();
  main.EndEpisode();
  main.EndOfTurn2();
}

}  // namespace zk
