// Placeholder until the actions are written.
#include "decisions/frmActions.h"
#include "frame/Game.h"
#include "frame/frmMain.h"

namespace zk {
frmActions::frmActions(Game& game) : Form(game.forms, kName, 11625, 7230), game_(game) {}
void frmActions::Command1_Click(int) {}
void frmMain::ShowAction() {}
void frmMain::MakeAction() {}
void frmMain::AmericanAid() {}
}  // namespace zk
