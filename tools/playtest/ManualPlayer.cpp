#include "ManualPlayer.h"

#include "CarefulPlayer.h"
#include "platform/Forms.h"

namespace playtest {

using namespace zk;

bool ManualPlayer::Decide(Session& s, int refusals) {
  const GameState& st = s.S();
  if (refusals > 0) {
    if (s.Act(15)) return true;
    return false;
  }
  if (st.MonthsInPower == 1) {
    s.Tax(Landowners, 1);
    s.Tax(Industrialists, 1);
  }
  for (int a : {7, 9, 1, 3}) s.Act(a);
  if (st.PartyStrength[Guerrillas] >= 13) s.Act(18);
  if (st.PartyOpposition[Army] >= 40) s.Act(8);
  if (st.Treasury + 2 * s.Balance() < 0) s.Act(15);
  return true;
}

void ManualPlayer::Answer(Session& s, platform::Form& dialog) {
  auto& forms = s.t.game.forms;
  const std::string& n = dialog.name;
  if (n == "frmRev" || n == "frmPrRev" || n == "frmGRev") { forms.Click(dialog("Command2")); return; }
  if (n == "frmChoose") return ChooseAlly(s, dialog);
  if (n == "frmMes2") { forms.Click(dialog("Command2")); return; }
  if (n == "frmAFailed") { forms.Click(dialog("Command2")); return; }
  FirstButton(s, dialog);
}

}  // namespace playtest
