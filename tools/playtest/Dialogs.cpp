// What every scripted player does alike with a dialog.
#include "Player.h"

#include "platform/Forms.h"

namespace playtest {

void FirstButton(Session& s, platform::Form& dialog) {
  auto& forms = s.t.game.forms;
  if (dialog.name == "frmPolc" || dialog.name == "frmArmyC") {
    // A chief list may stay open after a click, so the entries are tried in turn until it closes.
    for (int r = 1; r <= 10; ++r) {
      forms.Click(dialog("Label1", r));
      if (!dialog.Visible()) return;
    }
    return;
  }
  for (const auto& c : dialog.Controls()) {
    if (c->kind != platform::ControlKind::Label && c->Click && forms.AcceptsInput(*c)) {
      forms.Click(*c);
      return;
    }
  }
  // No usable button: the form itself takes the click.
  forms.ClickForm(dialog);
}

}  // namespace playtest
