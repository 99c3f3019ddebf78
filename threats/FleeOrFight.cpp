// The two answers shared by the revolution and uprising dialogs.
#include "threats/FleeOrFight.h"

#include "frame/Game.h"
#include "frame/frmMain.h"

namespace zk {

using namespace platform;

namespace {

constexpr int kButtonWidth = 2655, kButtonHeight = 735;
constexpr int kButtonMargin = 240;  // from the sides and the bottom edge

const char kByHelicopter[] = "You try to leave the country, using your escape helicopter.";
const char kOnFoot[] = "You try to leave the country on foot!";

// Index into ActionDone. An entry of 1 there picks the helicopter's die, its escape rule, its
// message and its sounds together.
constexpr int kHelicopter = 25;
constexpr int kFootEscape = 2;  // the one roll of ten that gets out on foot

}  // namespace

int FlightDie(const GameState& s) { return s.ActionDone[kHelicopter] == 1 ? 30 : 10; }

// By air the roll plus the personal army must reach a tenth of the rebels' strength, a tie
// included: against 300 a personal army of 12 needs an 18 or more. The division keeps its
// fraction, so 305 asks for 30.5, in effect 31. On foot no strength counts, only the one lucky
// roll.
bool Escapes(const GameState& s, int roll) {
  if (s.ActionDone[kHelicopter] == 1) return s.RevStrength / 10.0 <= static_cast<double>(roll) + s.PersonalArmy;
  return roll == kFootEscape;
}

FleeOrFight::FleeOrFight(Game& game, const char* name, int width, int height, const Font& font, Rect titlePlace,
                         const std::string& title)
    : Form(game.forms, name, width, height),
      Label1(AddLabel("Label1", -1, titlePlace, {colors::Yellow, {font.name, 24}, Align::Center}, title)),
      game_(game),
      font_{font.name, 18} {
  BackColor = colors::Red;
  // Measured up from the bottom edge, so both answers sit alike in dialogs of different heights: a
  // height of 6000 puts them at 5025.
  const int top = height - kButtonMargin - kButtonHeight;
  AddButton("Command1", -1, {kButtonMargin, top, kButtonWidth, kButtonHeight}, "Flee the country!", colors::Yellow,
            font_)
      .Click = [this] { Command1_Click(); };
  AddButton("Command2", -1, {width - kButtonMargin - kButtonWidth, top, kButtonWidth, kButtonHeight},
            "Stay and fight!", colors::Yellow, font_)
      .Click = [this] { Command2_Click(); };
}

Control& FleeOrFight::AddText(const std::string& name, Rect place, const std::string& caption) {
  Control& c = AddLabel(name, -1, place, {colors::Yellow, font_, Align::Center}, caption);
  c.WordWrap = true;
  c.AutoSize = true;
  return c;
}

void FleeOrFight::Command1_Click() {
  GameState& s = game_.state;
  frmMain& main = game_.Get<frmMain>();
  game_.sound.PlayClick();
  Hide();
  main.Timer2.SetInterval(frmMain::kTimer2Ms);
  const bool byAir = s.ActionDone[kHelicopter] == 1;
  game_.Say(byAir ? kByHelicopter : kOnFoot);
  game_.random.Reseed();
  // FlightDie and Escapes read the same entry, so a roll of up to 30 is judged by the helicopter's
  // rule alone. The result is stored at once in PresidentDead, while the message tells only of the
  // attempt.
  const bool out = Escapes(s, game_.random.Die(FlightDie(s)));
  s.PresidentDead = out ? 0 : 1;
  if (byAir) {
    if (out) game_.sound.PlayHeliOK();
    else game_.sound.PlayHeliNo();
  }
  main.Show();  // still disabled until the verdict
}

void FleeOrFight::Command2_Click() {
  game_.sound.PlayClick();
  Hide();
  game_.Get<frmMain>().Choose();
}

}  // namespace zk
