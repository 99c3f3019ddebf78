// A calm reign on the simulated loop.
#include "CalmReign.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "frame/ZemKolvar.h"
#include "frame/frmMain.h"

namespace zk::bench {

CalmReign::CalmReign(Game& game, platform::SimulatedLoop& loop) : game_(game), loop_(loop) {
  loop_.whenIdle = [this] { return AnswerTopForm(); };
  game_.state.DifficultyLevel = Normal;
  ZemKolvar& messages = game_.Get<ZemKolvar>();
  messages.Show();
  messages.Enabled = false;
  game_.Get<frmMain>().Show();
  calm_ = game_.state;
}

platform::Control& CalmReign::Menu(int index) { return *game_.Get<frmMain>().Label5[index]; }

void CalmReign::Month(bool lookRound) {
  Calm();
  const int month = game_.state.MonthsInPower;
  platform::Forms& forms = game_.forms;
  if (lookRound) {
    for (int i = 0; i < 6; ++i) forms.MouseMove(Menu(i));
    forms.Click(Menu(0));  // the action list
    forms.Click(Menu(1));  // the budget
  }
  if (!forms.Click(Menu(4))) throw std::runtime_error("Proceed was not taken");
  const platform::Form& menu = game_.Get<frmMain>();
  for (int guard = 0; guard < 100; ++guard) {
    while (loop_.AnyTimerArmed()) loop_.Advance(loop_.NextDueIn());
    if (menu.Enabled && menu.Visible()) break;
    if (!AnswerTopForm()) throw std::runtime_error("the month waits for a window that takes no click");
  }
  if (game_.state.MonthsInPower != month + 1 || loop_.Quitting())
    throw std::runtime_error("the reign ended in month " + std::to_string(month) + ": " + game_.Get<ZemKolvar>().Text());
  if (onStep) onStep();
}

// Groups, money and neighbours as at the start, and loyal chiefs, so that
// no month is the last.
void CalmReign::Calm() {
  GameState& s = game_.state;
  s.PartyStrength = calm_.PartyStrength;
  s.PartyOpposition = calm_.PartyOpposition;
  s.PartyPopulation = calm_.PartyPopulation;
  s.Expenses = calm_.Expenses;
  s.IncomePerPerson = calm_.IncomePerPerson;
  s.TaxRate = calm_.TaxRate;
  s.Treasury = calm_.Treasury;
  s.AmericanOpposition = calm_.AmericanOpposition;
  s.WarState = 0;
  s.AttackingGuerrillas = 0;
  s.ArmyChiefs[0][Ambition] = 1;  // chiefs who plot no coup
  s.PoliceChiefs[0][Ambition] = 1;
  if (s.MonthsInPower > 30000) s.MonthsInPower = 100;  // the count stops at 32767
}

// Clicks a button of the window that takes input (the menu aside): the
// first, then the next while the same window stays up.
bool CalmReign::AnswerTopForm() {
  if (onStep) onStep();
  platform::Forms& forms = game_.forms;
  for (platform::Form* f : forms.InZOrder()) {
    if (f->name == "frmMain" || !forms.AcceptsInput(*f)) continue;
    tries_ = f == answered_ ? tries_ + 1 : 0;
    answered_ = f;
    if (tries_ > 100) return false;
    std::vector<platform::Control*> buttons;
    for (const auto& c : f->Controls())
      if (c->Click && forms.AcceptsInput(*c)) buttons.push_back(c.get());
    if (buttons.empty()) return f->Click && forms.ClickForm(*f);
    return forms.Click(*buttons[tries_ % buttons.size()]);
  }
  return false;
}

}  // namespace zk::bench
