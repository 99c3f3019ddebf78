// The menu's financial item: the budget and tax window.
#include "frame/frmMain.h"

#include "decisions/frmTaxes.h"
#include "frame/Game.h"

namespace zk {

void frmMain::OpenBudget() {
  frmTaxes& taxes = game_.Get<frmTaxes>();
  taxes.Show();
  taxes.Ref();
  taxes.Ref2();
}

}  // namespace zk
