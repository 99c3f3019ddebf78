// The army screen (to be written).
#include "frame/frmMain.h"
namespace zk {
void frmMain::OpenArmyScreen() {}
void frmMain::ArmyIn() {}
}  // namespace zk
