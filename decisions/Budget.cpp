// The menu's financial item, the budget and tax window, and the rules of
// its refreshes and rate steps.
#include "decisions/Budget.h"

#include <cstdint>

#include "decisions/frmTaxes.h"
#include "frame/Game.h"
#include "frame/frmMain.h"
#include "platform/Numbers.h"

namespace zk {

using platform::Sat;

// Keeps the budget's derived figures in step with the rates and expenses in the state. Rates and
// strengths are brought into range before the tax income and popularity are worked out. A rate
// step changes only the class's own figures, so the derived ones are stale until this runs again.
void ReviewTaxes(GameState& s) {
  for (int k = 1; k <= 5; ++k)
    if (s.TaxRate[k] > 9) s.TaxRate[k] = 9;
  for (int k = 1; k <= 5; ++k)
    if (s.PartyStrength[k] < 1) s.PartyStrength[k] = 1;
  ComputeTaxIncome(s);
  s.Popularity = PopularityRule(s);
}

void ReviewExpenses(GameState& s) { s.TotalExpenses = ExpensesTotal(s.Expenses); }

void ReviewBudget(GameState& s) {
  ReviewTaxes(s);
  ReviewExpenses(s);
}

bool StepTax(GameState& s, int k, int step) {
  const int rate = s.TaxRate[k];
  if (step > 0 ? rate >= 9 : rate <= 1) return false;
  // Both directions use the higher rate, so they cancel out: 4 to 5 adds 2 * 5 = 10 opposition, 5
  // to 4 takes 10 away.
  const int higher = step > 0 ? rate + 1 : rate;
  s.PartyStrength[k] = Sat<i16>(static_cast<std::int64_t>(s.PartyStrength[k]) - step);
  s.TaxRate[k] = static_cast<u8>(rate + step);
  s.PartyOpposition[k] = Sat<i16>(static_cast<std::int64_t>(s.PartyOpposition[k]) + step * 2 * higher);
  return true;
}

void frmMain::OpenBudget() {
  frmTaxes& taxes = game_.Get<frmTaxes>();
  taxes.Show();
  taxes.Ref();
  taxes.Ref2();
}

}  // namespace zk
