// The budget and tax window.
#include "decisions/frmTaxes.h"

#include "decisions/Budget.h"
#include "decisions/frmBank.h"
#include "frame/Game.h"
#include "frame/Month.h"
#include "platform/Numbers.h"

namespace zk {

using namespace platform;

namespace {

// One taxed class's row: its controls by name.
struct TaxRow {
  // The names are the keys by which the constructor creates the controls and Ref finds them again.
  const char* className;
  const char* lower;
  const char* rate;
  const char* raise;
  const char* income;
  const char* perPerson;
};
// Slot 0 is empty, with null names, so that a class number from 1 to 5 can be used directly as
// index. Loops over this table must start at 1. The Workers have "+" on the lower-numbered button,
// while the other four classes have "-" there.
const TaxRow kRows[6] = {
    {},
    {"Workers", "Command2", "TaxRateC", "Command1", "TaxIncomeC", "Label21"},
    {"Peasants", "Command3", "TaxRateP", "Command4", "TaxIncomeP", "Label20"},
    {"Businessmen", "Command5", "TaxRateS", "Command6", "TaxIncomeS", "Label19"},
    {"Industrialists", "Command7", "TaxRateK", "Command8", "TaxIncomeK", "Label18"},
    {"Landowners", "Command9", "TaxRateL", "Command10", "TaxIncomeL", "Label17"},
};

// The order is that of the OutNum labels: 0 to 9 match the entries of Expenses, 10 is the total.
const char* const kExpenseCaptions[11] = {
    "State expenses:", "Education:", "Health care:", "Allowances:",  "Army:",          "Police:",
    "Prisons:",        "Unemployment benefits:",     "War expenses:", "Personal army:", "Total expenses:"};

constexpr int kPx = kTwipsPerPixel;
constexpr int kRowStep = 28 * kPx;
constexpr int kRowHeight = 28 * kPx;
constexpr int kTop = 8 * kPx;

// The tax table and the left column of expenses.
constexpr int kLeft = 10 * kPx;
// In pixels the "-" button takes 150 to 182, the rate 184 to 220 and the "+" button 222 to 254,
// which leaves 8 before the income column at 262.
constexpr int kLowerLeft = 150 * kPx, kRateLeft = 184 * kPx, kRaiseLeft = 222 * kPx;
constexpr int kStepWidth = 32 * kPx, kRateWidth = 36 * kPx;
constexpr int kIncomeLeft = 262 * kPx, kIncomeRight = 422 * kPx;
// The right column: income per person and the other expenses.
constexpr int kRightLeft = 440 * kPx, kRightEdge = 785 * kPx;
constexpr int kPersonValueLeft = 620 * kPx, kExpenseValueLeft = 655 * kPx;
constexpr int kLeftExpenseValueLeft = 250 * kPx;

// The expense lines: five on the left, five and the total on the right.
constexpr int kExpensesTop = kTop + 7 * kRowStep + 8 * kPx;
// In pixels the heading stands at 8 + 196 + 8 = 212 and the first expense at 240. The right column
// is the longer one with six lines, so the balance follows at 240 + 168 + 6 = 414.
constexpr int kFirstExpenseTop = kExpensesTop + kRowStep;
// The balance and the money, in the larger type, and the bank button beside them.
constexpr int kBalanceTop = kFirstExpenseTop + 6 * kRowStep + 6 * kPx;
constexpr int kBigRowStep = 36 * kPx;
constexpr int kBigRowHeight = 34 * kPx;

TextStyle Narrow(Color color, double size, Align align = Align::Left) { return {color, {"Arial Narrow", size}, align}; }

// Takes the right edge instead of a width, so figures of different length end on the same line.
// The label starts without text; Ref, Ref2 and ShowBalance write the captions.
Control& Value(Form& f, const std::string& name, int index, int left, int right, int top, double size = 18,
               int height = kRowHeight) {
  Control& c = f.AddLabel(name, index, {left, top, right - left, height}, Narrow(colors::White, size, Align::Right));
  c.WordWrap = false;
  return c;
}

}  // namespace

frmTaxes::frmTaxes(Game& game) : Form(game.forms, kName, 11925, 7410), game_(game) {
  BackColor = colors::Black;
  BorderStyle = Border::FixedSingle;
  const TextStyle caption = Narrow(colors::Yellow, 18);

  AddLabel("Label1", -1, {kLowerLeft, kTop, kRaiseLeft + kStepWidth - kLowerLeft, kRowHeight},
           Narrow(colors::Yellow, 18, Align::Center), "Tax Rate");
  AddLabel("Label2", -1, {kIncomeLeft, kTop, kIncomeRight - kIncomeLeft, kRowHeight},
           Narrow(colors::Yellow, 18, Align::Right), "Tax Income");
  AddLabel("Label3", -1, {kRightLeft, kTop, kRightEdge - kRightLeft, kRowHeight}, caption,
           "Monthly income per person");

  using Handler = void (frmTaxes::*)();
  // Both handler tables are indexed by class like kRows and must keep its order. For class 2 the
  // row names Command3 and Command4, so the entries here are Command3_Click for "-" and
  // Command4_Click for "+".
  const Handler lowerClick[6] = {nullptr, &frmTaxes::Command2_Click, &frmTaxes::Command3_Click, &frmTaxes::Command5_Click,
                                 &frmTaxes::Command7_Click, &frmTaxes::Command9_Click};
  const Handler raiseClick[6] = {nullptr, &frmTaxes::Command1_Click, &frmTaxes::Command4_Click, &frmTaxes::Command6_Click,
                                 &frmTaxes::Command8_Click, &frmTaxes::Command10_Click};
  for (int k = 1; k <= 5; ++k) {
    const TaxRow& r = kRows[k];
    const int top = kTop + k * kRowStep;
    AddLabel("lblClass", k, {kLeft, top, kLowerLeft - kLeft, kRowHeight}, caption, r.className);
    Control& lower = AddButton(r.lower, -1, {kLowerLeft, top + kPx, kStepWidth, kRowHeight - 2 * kPx}, "-",
                               colors::Yellow, {"Arial Narrow", 18, true});
    // h holds a copy of the handler, since lowerClick is local to the constructor.
    lower.Click = [this, h = lowerClick[k]] { (this->*h)(); };
    AddLabel(r.rate, -1, {kRateLeft, top, kRateWidth, kRowHeight}, Narrow(colors::White, 18, Align::Center))
        .WordWrap = false;
    Control& raise = AddButton(r.raise, -1, {kRaiseLeft, top + kPx, kStepWidth, kRowHeight - 2 * kPx}, "+",
                               colors::Yellow, {"Arial Narrow", 18, true});
    raise.Click = [this, h = raiseClick[k]] { (this->*h)(); };
    Value(*this, r.income, -1, kIncomeLeft, kIncomeRight, top);

    AddLabel("lblPerson", k, {kRightLeft, top, kPersonValueLeft - kRightLeft, kRowHeight}, caption,
             std::string(r.className) + ":");
    Value(*this, r.perPerson, -1, kPersonValueLeft, kRightEdge, top);
  }
  const int incomeTop = kTop + 6 * kRowStep;
  AddLabel("Label4", -1, {kLeft, incomeTop, kIncomeLeft - kLeft, kRowHeight}, caption, "Income:");
  Value(*this, "lblIncome", -1, kIncomeLeft, kIncomeRight, incomeTop);

  AddLabel("Label5", -1, {kLeft, kExpensesTop, kIncomeRight - kLeft, kRowHeight}, caption, "Expenses");
  for (int k = 0; k <= 10; ++k) {
    const bool right = k >= 5;
    const int top = kFirstExpenseTop + (right ? k - 5 : k) * kRowStep;
    const int left = right ? kRightLeft : kLeft;
    const int valueLeft = right ? kExpenseValueLeft : kLeftExpenseValueLeft;
    AddLabel("lblExpense", k, {left, top, valueLeft - left, kRowHeight}, caption, kExpenseCaptions[k]);
    Value(*this, "OutNum", k, valueLeft, right ? kRightEdge : kIncomeRight, top);
  }

  const TextStyle big = Narrow(colors::Yellow, 21.75);
  const int moneyTop = kBalanceTop + kBigRowStep;
  AddLabel("Label6", -1, {kLeft, kBalanceTop, kLowerLeft - kLeft, kBigRowHeight}, big, "Balance:");
  Value(*this, "lblbalance", -1, kLowerLeft, kIncomeRight, kBalanceTop, 21.75, kBigRowHeight);
  AddLabel("Label7", -1, {kLeft, moneyTop, kLowerLeft - kLeft, kBigRowHeight}, big, "Money:");
  Value(*this, "Label22", -1, kLowerLeft, kIncomeRight, moneyTop, 21.75, kBigRowHeight);

  // The height of 36 + 34 pixels spans both the balance and the money line beside the button.
  Control& bank = AddButton("Command11", -1, {kRightLeft, kBalanceTop, kRightEdge - kRightLeft, kBigRowStep + kBigRowHeight},
                            "Transfer money to your Swiss bank account", colors::Yellow, {"Arial Narrow", 18});
  bank.Click = [this] { Command11_Click(); };
}

// Shared by Ref and Ref2, since either side of the budget may have changed. Each calls it after
// its review, so the balance is worked out from the reviewed state.
void frmTaxes::ShowBalance() { (*this)("lblbalance").Caption = FormatThousands(Balance(game_.state)); }

// The review comes first because the captions below are read from the state afterwards. The
// expense lines are not touched; they need Ref2.
void frmTaxes::Ref() {
  GameState& s = game_.state;
  ReviewTaxes(s);
  for (int k = 1; k <= 5; ++k) (*this)(kRows[k].perPerson).Caption = FormatThousands(s.IncomePerPerson[k]) + "$";
  for (int k = 1; k <= 5; ++k) {
    (*this)(kRows[k].rate).Caption = Digits(s.TaxRate[k]);
    (*this)(kRows[k].income).Caption = FormatThousands(s.TaxIncome[k]);
  }
  (*this)("lblIncome").Caption = FormatThousands(s.TotalTaxIncome);
  ShowBalance();
  (*this)("Label22").Caption = FormatThousands(s.Treasury);
}

// Leaves the tax figures and the money label as they are, so a full refresh of the window takes
// both Ref and Ref2.
void frmTaxes::Ref2() {
  GameState& s = game_.state;
  ReviewExpenses(s);
  for (int k = 0; k <= 9; ++k) (*this)("OutNum", k).Caption = FormatThousands(s.Expenses[k]);
  (*this)("OutNum", 10).Caption = FormatThousands(s.TotalExpenses);
  ShowBalance();
}

// The click sounds even when StepTax refuses the step; the window is then left as it is, without
// another review. LowerRate works the same way with a step of -1.
void frmTaxes::RaiseRate(int k) {
  game_.sound.PlayClick();
  if (StepTax(game_.state, k, +1)) Ref();
}

void frmTaxes::LowerRate(int k) {
  game_.sound.PlayClick();
  if (StepTax(game_.state, k, -1)) Ref();
}

// A number outside 1 to 5 gives an empty name. The check keeps the index inside kRows and away
// from slot 0, whose names are null.
const char* frmTaxes::RaiseButton(int k) { return k >= 1 && k <= 5 ? kRows[k].raise : ""; }
const char* frmTaxes::LowerButton(int k) { return k >= 1 && k <= 5 ? kRows[k].lower : ""; }

// The command numbers do not tell the direction: Command1 raises, but Command3 lowers. Keep each
// handler in step with the names in kRows and the constructor's tables.
void frmTaxes::Command1_Click() { RaiseRate(Workers); }
void frmTaxes::Command2_Click() { LowerRate(Workers); }
void frmTaxes::Command3_Click() { LowerRate(Peasants); }
void frmTaxes::Command4_Click() { RaiseRate(Peasants); }
void frmTaxes::Command5_Click() { LowerRate(Businessmen); }
void frmTaxes::Command6_Click() { RaiseRate(Businessmen); }
void frmTaxes::Command7_Click() { LowerRate(Industrialists); }
void frmTaxes::Command8_Click() { RaiseRate(Industrialists); }
void frmTaxes::Command9_Click() { LowerRate(Landowners); }
void frmTaxes::Command10_Click() { RaiseRate(Landowners); }

// ShowAccount is called outright so that the bank shows the current figures whether or not Show
// runs Form_Load. It also replaces an amount typed there earlier with the whole treasury.
void frmTaxes::Command11_Click() {
  game_.sound.PlayClick();
  Hide();
  frmBank& bank = game_.Get<frmBank>();
  bank.Show();
  bank.ShowAccount();
}

}  // namespace zk
