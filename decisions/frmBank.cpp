// The Swiss bank window and its transfer.
#include "decisions/frmBank.h"

#include <charconv>
#include <limits>
#include <optional>
#include <string>

#include "frame/Game.h"
#include "platform/Numbers.h"

namespace zk {

using namespace platform;

namespace {

constexpr int kPx = kTwipsPerPixel;
constexpr int kInnerLeft = 10 * kPx, kInnerWidth = 341 * kPx;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The amount as the player typed it: digits, optionally grouped by ",", a
// sign and a "." fraction, blanks around it. Nothing for anything else.
std::optional<double> ReadAmount(const std::string& text) {
  std::size_t begin = text.find_first_not_of(" \t");
  if (begin == std::string::npos) return std::nullopt;
  std::size_t end = text.find_last_not_of(" \t") + 1;

  bool negative = false;
  if (text[begin] == '-' || text[begin] == '+') {
    negative = text[begin] == '-';
    ++begin;
  }
  // Whole dollars, a "," only between two digits; then an optional fraction.
  std::string number;
  std::size_t i = begin;
  for (; i < end && (IsDigit(text[i]) || text[i] == ','); ++i) {
    if (text[i] == ',') {
      if (i == begin || !IsDigit(text[i - 1]) || i + 1 >= end || !IsDigit(text[i + 1])) return std::nullopt;
      continue;
    }
    number += text[i];
  }
  if (i < end && text[i] == '.') {
    number += '.';
    for (++i; i < end && IsDigit(text[i]); ++i) number += text[i];
  }
  if (i != end || number.find_first_of("0123456789") == std::string::npos) return std::nullopt;

  double value = 0;
  auto [ptr, ec] = std::from_chars(number.data(), number.data() + number.size(), value, std::chars_format::fixed);
  if (ec == std::errc::result_out_of_range) {
    // Too many digits to hold: before the point more than any treasury
    // holds, after it a fraction of a cent.
    const bool whole = number.find_first_of("123456789") < number.find('.');
    value = whole ? std::numeric_limits<double>::infinity() : 0.0;
  } else if (ec != std::errc() || ptr != number.data() + number.size()) {
    return std::nullopt;
  }
  return negative ? -value : value;
}

}  // namespace

frmBank::frmBank(Game& game) : Form(game.forms, kName, 5445, 3225), game_(game) {
  BackColor = colors::Black;
  BorderStyle = Border::FixedSingle;
  AddLabel("Label1", -1, {kInnerLeft, 8 * kPx, kInnerWidth, 28 * kPx}, {colors::Yellow, {"Arial Narrow", 18}, Align::Center},
           "Your Swiss bank account holds:");
  AddLabel("Label2", -1, {kInnerLeft, 36 * kPx, kInnerWidth, 34 * kPx}, {colors::White, {"Arial Narrow", 20.25}, Align::Center})
      .WordWrap = false;
  AddLabel("Label3", -1, {kInnerLeft, 76 * kPx, kInnerWidth, 28 * kPx}, {colors::Yellow, {"Arial Narrow", 18}, Align::Center},
           "Amount to transfer:");
  Control& text = Add(ControlKind::TextBox, "Text1");
  text.Place(60 * kPx, 106 * kPx, 241 * kPx, 34 * kPx);
  text.font = {"Arial Narrow", 18};
  text.Alignment = Align::Center;
  text.ForeColor = colors::Black;
  text.BackColor = colors::White;
  Control& proceed = AddButton("Command3", -1, {100 * kPx, 154 * kPx, 161 * kPx, 44 * kPx}, "Proceed", colors::Yellow,
                               {"Arial Narrow", 18});
  proceed.Click = [this] { Command3_Click(); };
}

void frmBank::Form_Load() { ShowAccount(); }

void frmBank::ShowAccount() {
  (*this)("Label2").Caption = FormatThousands(game_.state.SwissBankAccount);
  (*this)("Text1").Caption = FormatThousands(game_.state.Treasury);
}

void frmBank::Command3_Click() {
  GameState& s = game_.state;
  const std::optional<double> amount = ReadAmount((*this)("Text1").Caption);
  if (!amount) {
    game_.sound.PlayClick();
    Hide();  // the message window lies under the bank
    game_.Say("Mr.President, type the amount in dollars, like 1,000,000.");
    return;
  }
  if (*amount < 0) return;
  game_.sound.PlayClick();
  if (*amount > s.Treasury) {
    Hide();
    game_.Say("In your dreams!");
    return;
  }
  // Whole dollars move: the amount is rounded once and leaves the treasury
  // as it enters the account.
  const double moved = RoundHalfEven(*amount);
  const double account = moved + s.SwissBankAccount;
  if (account > std::numeric_limits<i32>::max()) {
    // The account holds no more than its figure can show; nothing moves.
    Hide();
    game_.Say("Mr.President, your Swiss bank account cannot hold that much!");
    return;
  }
  s.Treasury = Sat<i32>(s.Treasury - moved);
  s.SwissBankAccount = Sat<i32>(account);
  ShowAccount();
}

}  // namespace zk
