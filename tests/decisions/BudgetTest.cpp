// The budget screen, the tax rate buttons and the Swiss bank.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Numbers.h"
#include "support/TestGame.h"

namespace zk::test {
namespace {

// The sound tests compare the whole list with this, so a button that clicked twice, or played a
// second sound, would fail too.
const std::vector<std::string> kClick{"click.wav"};
const char kDreams[] = "In your dreams!";
const char kNotANumber[] = "Mr.President, type the amount in dollars, like 1,000,000.";
// Comes when the account would pass 2,147,483,647, the most its 32-bit field holds.
const char kAccountFull[] = "Mr.President, your Swiss bank account cannot hold that much!";

// Each test starts from a fresh Normal reign. The helpers go through the real menu and buttons, so
// the recomputation done on opening has already run before a test looks at the state. A failed
// ASSERT_TRUE leaves only the helper it stands in; the test body runs on.
class Budget : public ::testing::Test {
 protected:
  void SetUp() override { t.StartReign(Normal); }

  // Index 1 of the menu's Label5 array is the budget. Values that a test wants corrected or summed
  // by the opening must be set before this call.
  void Open() { ASSERT_TRUE(t.Click("frmMain", "Label5", 1)); }
  // Opens the bank through the budget screen's transfer button.
  void OpenBank() {
    Open();
    ASSERT_TRUE(t.Click("frmTaxes", "Command11"));
  }

  TestGame t;
};

TEST_F(Budget, OpeningRecomputesTheStateAndShowsIt) {
  GameState& s = t.State();
  // Popularity starts at 0, so the 49 expected below can only come from opening the screen.
  ASSERT_EQ(s.Popularity, 0);
  s.TaxRate[Businessmen] = 12;
  s.PartyStrength[Peasants] = -4;
  s.PartyStrength[Army] = -4;  // not a taxed class: left alone
  s.Expenses[WarExpenses] = 1000;
  s.Treasury = 1234567;
  // Cleared so that a matching total below proves the opening summed the taxes.
  s.TotalTaxIncome = 0;

  Open();
  EXPECT_TRUE(t.IsVisible("frmTaxes"));
  EXPECT_FALSE(t.IsModal("frmTaxes"));
  EXPECT_EQ(t.Sounds(), kClick);

  // The opening brings a rate above the limit of 9 back to 9, and a taxed class's strength below 1
  // up to 1.
  EXPECT_EQ(s.TaxRate[Businessmen], 9);
  EXPECT_EQ(s.PartyStrength[Peasants], 1);
  EXPECT_EQ(s.PartyStrength[Army], -4);
  // Population times income per head times rate: 2,206,140 x 140 x 2 % = 6,177,192.
  EXPECT_EQ(s.TaxIncome[Workers], 6177192);
  // 4,813 x 62,331 x 4 % = 11,999,964.12, and the fraction is gone from the stored figure.
  EXPECT_EQ(s.TaxIncome[Industrialists], 11999964);
  i32 sum = 0;
  // Classes 1 to 5 are the taxed ones; slot 0 is no class.
  for (int k = 1; k <= 5; ++k) sum += s.TaxIncome[k];
  EXPECT_EQ(s.TotalTaxIncome, sum);
  i32 expenses = 0;
  for (i32 e : s.Expenses) expenses += e;
  EXPECT_EQ(s.TotalExpenses, expenses);
  EXPECT_EQ(s.Popularity, 49);

  EXPECT_EQ(t.Caption("frmTaxes", "Label21"), "140$");
  EXPECT_EQ(t.Caption("frmTaxes", "Label18"), "62,331$");
  EXPECT_EQ(t.Caption("frmTaxes", "TaxRateC"), "2");
  EXPECT_EQ(t.Caption("frmTaxes", "TaxRateS"), "9");
  EXPECT_EQ(t.Caption("frmTaxes", "TaxIncomeC"), "6,177,192");
  EXPECT_EQ(t.Caption("frmTaxes", "TaxIncomeK"), "11,999,964");
  EXPECT_EQ(t.Caption("frmTaxes", "lblIncome"), platform::FormatThousands(sum));
  EXPECT_EQ(t.Caption("frmTaxes", "OutNum", Education), "3,571,748");
  EXPECT_EQ(t.Caption("frmTaxes", "OutNum", WarExpenses), "1,000");
  // Index 10 of the expense column holds the total, not a budget line of its own.
  EXPECT_EQ(t.Caption("frmTaxes", "OutNum", 10), platform::FormatThousands(expenses));
  EXPECT_EQ(t.Caption("frmTaxes", "lblbalance"), platform::FormatThousands(std::int64_t{sum} - expenses));
  EXPECT_EQ(t.Caption("frmTaxes", "Label22"), "1,234,567");
}

// Both sums are driven past 32 bits. Expenses of 4,000,000,000 must be held at 2,147,483,647, and
// the balance is then taken from that held total, not from the true one.
TEST_F(Budget, BalanceShowsADeficitAndSumsNeverWrap) {
  GameState& s = t.State();
  for (i32& e : s.Expenses) e = 0;
  s.Expenses[StateExpenses] = 2000000000;
  s.Expenses[ArmyLine] = 2000000000;
  s.IncomePerPerson[Workers] = 1000;  // 1,000 x 2,206,140 is beyond 32 bits
  Open();
  EXPECT_EQ(s.TotalExpenses, 2147483647);
  // A 32-bit product would wrap to -2,088,827,296 and make the tax negative, so checking the sign
  // is enough to catch it.
  EXPECT_GT(s.TaxIncome[Workers], 0);
  EXPECT_EQ(t.Caption("frmTaxes", "lblbalance"),
            platform::FormatThousands(std::int64_t{s.TotalTaxIncome} - 2147483647));
  EXPECT_EQ(t.Caption("frmTaxes", "lblbalance").front(), '-');
}

// Each raise is followed by the lowering of the same class, so every pair should end where it
// began and the next class still starts from its opening rate.
TEST_F(Budget, EachRateButtonStepsItsOwnClass) {
  struct Case {
    const char* button;
    Party party;
    const char* rateLabel;
    int step;
  } cases[] = {
      {"Command1", Workers, "TaxRateC", +1},        {"Command2", Workers, "TaxRateC", -1},
      {"Command4", Peasants, "TaxRateP", +1},       {"Command3", Peasants, "TaxRateP", -1},
      {"Command6", Businessmen, "TaxRateS", +1},    {"Command5", Businessmen, "TaxRateS", -1},
      {"Command8", Industrialists, "TaxRateK", +1}, {"Command7", Industrialists, "TaxRateK", -1},
      {"Command10", Landowners, "TaxRateL", +1},    {"Command9", Landowners, "TaxRateL", -1},
  };
  // From the opening rates: Workers 2 to 3 costs 6 points of opposition, and back.
  GameState& s = t.State();
  Open();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    // A copy, as s refers to the live state that the click is about to change.
    const GameState before = s;
    t.ClearSounds();
    ASSERT_TRUE(t.Click("frmTaxes", c.button));
    EXPECT_EQ(t.Sounds(), kClick);
    const int oldRate = before.TaxRate[c.party];
    const int costlyRate = c.step > 0 ? oldRate + 1 : oldRate;  // the rate on the high side of the step
    EXPECT_EQ(s.TaxRate[c.party], oldRate + c.step);
    EXPECT_EQ(s.PartyStrength[c.party], before.PartyStrength[c.party] - c.step);
    // A step costs or gives back twice the higher of its two rates. From 2 to 3 adds 2 x 3 = 6,
    // and from 3 to 2 takes the same 6 away, so going up and down gains nothing.
    EXPECT_EQ(s.PartyOpposition[c.party], before.PartyOpposition[c.party] + c.step * 2 * costlyRate);
    for (int k = 1; k <= 9; ++k)
      if (k != c.party) {
        EXPECT_EQ(s.PartyStrength[k], before.PartyStrength[k]) << k;
        EXPECT_EQ(s.PartyOpposition[k], before.PartyOpposition[k]) << k;
      }
    // The refresh follows at once.
    EXPECT_EQ(t.Caption("frmTaxes", c.rateLabel), std::to_string(oldRate + c.step));
    // The rule is worked out from the state after the click, so income still based on the old rate
    // would fail here.
    EXPECT_EQ(s.TaxIncome[c.party], TaxIncomeRule(s, c.party));
    EXPECT_EQ(t.Caption("frmTaxes", "lblIncome"), platform::FormatThousands(s.TotalTaxIncome));
    EXPECT_EQ(s.Popularity, PopularityRule(s));
  }
}

// Rates stay within 1 to 9. A button pressed at the limit still clicks but changes neither rate,
// strength nor opposition. Strength has a floor of 1 which does not soften the opposition: raising
// 2 to 3 at strength 1 still adds 6.
TEST_F(Budget, RateLimitsOnlyClick) {
  struct Case {
    const char* what;
    const char* button;
    u8 rate;
    i16 strength;
    u8 rateAfter;
    i16 strengthAfter;
    i16 oppositionChange;
  } cases[] = {
      {"raise at 9", "Command1", 9, 50, 9, 50, 0},
      {"lower at 1", "Command2", 1, 50, 1, 50, 0},
      {"lower from 2 to 1", "Command2", 2, 50, 1, 51, -4},
      {"raise from 8 to 9", "Command1", 8, 50, 9, 49, 18},
      {"raise at strength 1 keeps 1", "Command1", 2, 1, 3, 1, 6},
      {"rate 12 is 9 on opening", "Command1", 12, 50, 9, 50, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A game for each case, so that no rate or opposition carries over from the one before.
    TestGame g;
    g.StartReign(Normal);
    GameState& s = g.State();
    s.TaxRate[Workers] = c.rate;
    s.PartyStrength[Workers] = c.strength;
    s.PartyOpposition[Workers] = 20;
    // The opening comes before the button, which is why the case starting at rate 12 presses
    // "raise" at 9 and gets no opposition for it.
    ASSERT_TRUE(g.Click("frmMain", "Label5", 1));
    g.ClearSounds();
    ASSERT_TRUE(g.Click("frmTaxes", c.button));
    EXPECT_EQ(g.Sounds(), kClick);
    EXPECT_EQ(s.TaxRate[Workers], c.rateAfter);
    EXPECT_EQ(s.PartyStrength[Workers], c.strengthAfter);
    EXPECT_EQ(s.PartyOpposition[Workers], 20 + c.oppositionChange);
    EXPECT_EQ(g.Caption("frmTaxes", "TaxRateC"), std::to_string(c.rateAfter));
  }
}

TEST_F(Budget, TransferButtonProposesTheWholeTreasury) {
  GameState& s = t.State();
  s.SwissBankAccount = 1500;
  OpenBank();
  EXPECT_FALSE(t.IsVisible("frmTaxes"));
  EXPECT_TRUE(t.IsVisible("frmBank"));
  EXPECT_FALSE(t.IsModal("frmBank"));
  EXPECT_EQ(t.Caption("frmBank", "Label2"), "1,500");
  EXPECT_EQ(t.Caption("frmBank", "Text1"), "50,000,000");

  // The proposed text, thousands separators and all, moves everything.
  ASSERT_TRUE(t.Click("frmBank", "Command3"));
  EXPECT_EQ(s.Treasury, 0);
  EXPECT_EQ(s.SwissBankAccount, 50001500);
  EXPECT_EQ(t.Caption("frmBank", "Label2"), "50,001,500");
  // After a transfer the box proposes what is left in the treasury, here nothing.
  EXPECT_EQ(t.Caption("frmBank", "Text1"), "0");
  EXPECT_TRUE(t.IsVisible("frmBank"));

  // The menu hides the bank; the next visit shows the new figures.
  s.Treasury = 700;
  // Going through the menu again also checks that the budget screen has the treasury set just
  // above, not the figure of its first showing.
  OpenBank();
  EXPECT_EQ(t.Caption("frmTaxes", "Label22"), "700");
  EXPECT_EQ(t.Caption("frmBank", "Label2"), "50,001,500");
  EXPECT_EQ(t.Caption("frmBank", "Text1"), "700");
}

TEST_F(Budget, TransferRulesAndRefusals) {
  // Three outcomes are told apart: a transfer clicks and leaves the bank open, a refusal clicks,
  // gives a message and closes the bank, and a negative amount does nothing at all, without even a
  // sound. Zero counts as a transfer, but is refused when the treasury is below zero, since 0 is
  // more than -5.
  struct Case {
    std::string text;
    i32 treasury, account;
    i32 treasuryAfter, accountAfter;
    std::string message;  // " ": the menu's cleared line stands
    bool sound;
    bool bankStays;
  } cases[] = {
      // The amount is rounded once, halves to even, and that many dollars move.
      {"2.5", 11, 0, 9, 2, " ", true, true},
      {"1.5", 11, 0, 9, 2, " ", true, true},
      {"0.5", 11, 0, 11, 0, " ", true, true},
      {"0.6", 11, 0, 10, 1, " ", true, true},
      {"0." + std::string(400, '0') + "1", 11, 0, 11, 0, " ", true, true},  // about 0, not too much
      {"0", 11, 0, 11, 0, " ", true, true},
      {"-0", 11, 0, 11, 0, " ", true, true},
      {"11", 11, 5, 0, 16, " ", true, true},
      {"  1,000  ", 5000, 0, 4000, 1000, " ", true, true},
      {"+1,234,567.25", 2000000, 0, 765433, 1234567, " ", true, true},
      {".5", 11, 3, 11, 3, " ", true, true},
      {"10.5", 11, 3, 1, 13, " ", true, true},
      {"12", 11, 0, 11, 0, kDreams, true, false},
      {"0", -5, 0, -5, 0, kDreams, true, false},
      {"99999999999999999999999999", 2147483647, 0, 2147483647, 0, kDreams, true, false},
      {std::string(400, '9'), 2147483647, 0, 2147483647, 0, kDreams, true, false},
      {"-3", 11, 0, 11, 0, " ", false, true},
      {"-1,000.5", 11, 0, 11, 0, " ", false, true},
      {"1,000", 1000, 2147483000, 1000, 2147483000, kAccountFull, true, false},
      {"647", 1000, 2147483000, 353, 2147483647, " ", true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    TestGame g;
    g.StartReign(Normal);
    GameState& s = g.State();
    s.Treasury = c.treasury;
    s.SwissBankAccount = c.account;
    ASSERT_TRUE(g.Click("frmMain", "Label5", 1));
    ASSERT_TRUE(g.Click("frmTaxes", "Command11"));
    // Typed after the bank has opened, because opening it fills the box with the treasury.
    ASSERT_TRUE(g.Type("frmBank", "Text1", c.text));
    g.ClearSounds();
    ASSERT_TRUE(g.Click("frmBank", "Command3"));
    EXPECT_EQ(s.Treasury, c.treasuryAfter);
    EXPECT_EQ(s.SwissBankAccount, c.accountAfter);
    // Added in 64 bits, as 2,147,483,000 + 1,000 does not fit in 32.
    EXPECT_EQ(std::int64_t{s.Treasury} + s.SwissBankAccount, std::int64_t{c.treasury} + c.account)
        << "no dollar is made or lost";
    EXPECT_EQ(g.Message(), c.message);
    EXPECT_EQ(g.Sounds(), c.sound ? kClick : std::vector<std::string>{});
    EXPECT_EQ(g.IsVisible("frmBank"), c.bankStays);
    // The message alone cannot decide this: a negative amount leaves " " as well, and only the
    // missing click sets it apart.
    const bool moved = c.message == " " && c.sound;
    // A transfer replaces the typed text by the new proposal; otherwise the text stays as typed,
    // even on the closed bank.
    EXPECT_EQ(g.Caption("frmBank", "Text1"), moved ? platform::FormatThousands(c.treasuryAfter) : c.text);
    EXPECT_EQ(g.Caption("frmBank", "Label2"), platform::FormatThousands(c.accountAfter));
  }
}

// The text must be an amount from end to end. "12abc" may not pass as 12, commas must stand
// between proper groups of digits, and exponents, hex, infinities and currency signs are refused.
TEST_F(Budget, TextThatIsNoAmountMovesNothing) {
  GameState& s = t.State();
  for (const char* text : {"", "   ", "abc", "1.2.3", "1,,000", ",100", "100,", "1 000", "0x10", "1e3", "inf", "nan",
                           "$100", "--5", "12abc", "."}) {
    SCOPED_TRACE(text);
    // Reopened for each text, because the refusal before it closed the bank.
    OpenBank();
    ASSERT_TRUE(t.Type("frmBank", "Text1", text));
    t.ClearSounds();
    ASSERT_TRUE(t.Click("frmBank", "Command3"));
    EXPECT_EQ(t.Message(), kNotANumber);
    EXPECT_EQ(t.Sounds(), kClick);
    // The opening treasury, untouched after any number of refused texts.
    EXPECT_EQ(s.Treasury, 50000000);
    EXPECT_EQ(s.SwissBankAccount, 0);
    EXPECT_FALSE(t.IsVisible("frmBank"));
  }
}

}  // namespace
}  // namespace zk::test
