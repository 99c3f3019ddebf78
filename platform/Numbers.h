// Number helpers of the game: wide sums stored saturated (never wrapped),
// half-even rounding, and the fixed-format number texts.
#pragma once

#include <cstdint>
#include <limits>
#include <string>

namespace platform {

// Rounds to the nearest whole number, halves to the even neighbour.
double RoundHalfEven(double v);

// Stores a wide result in an integer field of type T: real values are
// rounded half-even, and anything beyond the field's width is held at its
// nearest limit.
template <class T>
T Sat(double v) {
  if (v != v) return T{0};
  v = RoundHalfEven(v);
  if (v <= static_cast<double>(std::numeric_limits<T>::min())) return std::numeric_limits<T>::min();
  if (v >= static_cast<double>(std::numeric_limits<T>::max())) return std::numeric_limits<T>::max();
  return static_cast<T>(v);
}

template <class T>
T Sat(std::int64_t v) {
  if (v < static_cast<std::int64_t>(std::numeric_limits<T>::min())) return std::numeric_limits<T>::min();
  if (v > static_cast<std::int64_t>(std::numeric_limits<T>::max())) return std::numeric_limits<T>::max();
  return static_cast<T>(v);
}

template <class T>
T Sat(int v) { return Sat<T>(static_cast<std::int64_t>(v)); }
template <class T>
T Sat(long long v) { return Sat<T>(static_cast<std::int64_t>(v)); }

// a / b in double precision; 0 when b is 0 or less.
double SafeQuotient(double a, double b);

// "#,##0": digits grouped by three with ",", a leading "-" when negative.
std::string FormatThousands(std::int64_t v);
// "0.0": one decimal with ".", halves rounded away from zero.
std::string FormatOneDecimal(double v);
// Plain digits, no leading blank.
std::string Digits(std::int64_t v);

}  // namespace platform
