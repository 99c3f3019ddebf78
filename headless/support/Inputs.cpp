/*
 * Drives the game by clicking the controls of its windows, so each input passes through the same
 * handlers as a player's, and success is read from the click, the visible windows or the state.
 */
#include "support/Inputs.h"

#include "decisions/frmTaxes.h"
#include "support/TestGame.h"

namespace zk::test {

bool Inputs::Click(const std::string& form, const std::string& control, int index) {
  platform::Form* f = t_.game.forms.Find(form);
  if (!f) return false;
  platform::Control* c = f->Find(control, index);
  if (!c) return false;
  if (hover_) t_.game.forms.MouseMove(*c);
  return t_.game.forms.Click(*c);
}

bool Inputs::Act(int action) {
  if (!Menu(Actions) || !Click("frmActions", "Command1", action)) return false;
  return t_.IsVisible("frmShow") && Click("frmShow", "Command3");
}

// The click's own result is ignored: only a changed rate counts, so a step at the limit returns
// false.
bool Inputs::Tax(int party, int step) {
  const int before = t_.State().TaxRate[party];
  if (!t_.IsVisible("frmTaxes") && !Menu(Budget)) return false;
  Click("frmTaxes", step > 0 ? frmTaxes::RaiseButton(party) : frmTaxes::LowerButton(party));
  return t_.State().TaxRate[party] != before;
}

bool Inputs::Transfer(std::int64_t amount) {
  if (!Menu(Budget) || !Click("frmTaxes", "Command11")) return false;
  return t_.Type("frmBank", "Text1", std::to_string(amount)) && Click("frmBank", "Command3");
}

Proceeded Inputs::Proceed() {
  if (!Menu(NextMonth)) return Proceeded::NotTaken;
  // A main window still enabled after the click means that the month did not begin.
  return t_.IsEnabled("frmMain") ? Proceeded::Refused : Proceeded::Begun;
}

}  // namespace zk::test
