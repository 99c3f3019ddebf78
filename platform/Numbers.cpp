// Number helpers of the game.
#include "platform/Numbers.h"

#include <cmath>
#include <cstdlib>

namespace platform {

// Rounds and divides doubles, and writes numbers as text with "," and "." fixed whatever the
// locale.
double RoundHalfEven(double v) {
  double r = std::round(v);              // halves away from zero
  // For 2.5 std::round gives 3, but twice the rounded 1.25 gives 2; 3.5 becomes 4 either way.
  if (std::fabs(v - std::trunc(v)) == 0.5) r = 2.0 * std::round(v / 2.0);
  return r;
}

double SafeQuotient(double a, double b) { return b > 0 ? a / b : 0.0; }

std::string Digits(std::int64_t v) { return std::to_string(v); }

std::string FormatThousands(std::int64_t v) {
  // Negated as unsigned, since the lowest 64-bit value has no positive counterpart.
  std::string digits = std::to_string(v < 0 ? -static_cast<unsigned long long>(v) : static_cast<unsigned long long>(v));
  std::string out;
  int n = static_cast<int>(digits.size());
  for (int i = 0; i < n; ++i) {
    out += digits[i];
    int left = n - 1 - i;
    // 1234567 gets a comma with 6 and with 3 digits left: "1,234,567".
    if (left > 0 && left % 3 == 0) out += ',';
  }
  return v < 0 ? "-" + out : out;
}

std::string FormatOneDecimal(double v) {
  double tenths = std::round(v * 10.0);
  // Catches negative zero too, so -0.04 gives "0.0" without a minus.
  if (tenths == 0) return "0.0";
  long long t = static_cast<long long>(tenths);
  unsigned long long a = t < 0 ? -static_cast<unsigned long long>(t) : static_cast<unsigned long long>(t);
  return (t < 0 ? "-" : "") + std::to_string(a / 10) + "." + std::to_string(a % 10);
}

}  // namespace platform
