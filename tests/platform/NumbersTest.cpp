// Rounding, saturation and the number formats.
#include <gtest/gtest.h>

#include "platform/Numbers.h"

using namespace platform;

TEST(Numbers, RoundHalfEven) {
  // Ties go to the even neighbour: 2.5 gives 2 but 3.5 gives 4. The -0 is an integer zero, and
  // negative zero equals zero, so the sign of the last result is not checked.
  const std::pair<double, double> cases[] = {{2.5, 2}, {3.5, 4}, {-2.5, -2}, {-3.5, -4}, {1.7, 2},
                                             {1.5, 2}, {0.5, 0}, {7.5, 8},   {2.4, 2},   {-0.4, -0}};
  for (auto [in, out] : cases) EXPECT_EQ(RoundHalfEven(in), out) << in;
}

TEST(Numbers, SaturatesAtEachWidth) {
  EXPECT_EQ(Sat<std::int16_t>(std::int64_t{40000}), 32767);
  EXPECT_EQ(Sat<std::int16_t>(std::int64_t{-40000}), -32768);
  EXPECT_EQ(Sat<std::int16_t>(32767.4), 32767);
  // The product is taken in 64 bits, where it is 2,800,000,000, and only then cut to the 32-bit
  // limit.
  EXPECT_EQ(Sat<std::int32_t>(std::int64_t{140} * 20000000), 2147483647);
  EXPECT_EQ(Sat<std::int32_t>(-3e9), -2147483647 - 1);
  EXPECT_EQ(Sat<std::uint8_t>(std::int64_t{256}), 255);
  EXPECT_EQ(Sat<std::uint8_t>(std::int64_t{-1}), 0);
  EXPECT_EQ(Sat<std::int32_t>(11999964.12), 11999964);
  // Fractions are rounded before they are stored, with the tie at 32.5 going to the even 32.
  EXPECT_EQ(Sat<std::int16_t>(32.5), 32);
}

TEST(Numbers, SafeQuotient) {
  EXPECT_EQ(SafeQuotient(5, 200), 0.025);
  EXPECT_EQ(SafeQuotient(5, 0), 0);
  // A negative divisor gives 0 just as zero does.
  EXPECT_EQ(SafeQuotient(5, -3), 0);
}

TEST(Numbers, Formats) {
  EXPECT_EQ(FormatThousands(0), "0");
  EXPECT_EQ(FormatThousands(999), "999");
  EXPECT_EQ(FormatThousands(1000), "1,000");
  EXPECT_EQ(FormatThousands(-50000000), "-50,000,000");
  EXPECT_EQ(FormatThousands(2147483647), "2,147,483,647");
  EXPECT_EQ(FormatThousands(-2147483648LL), "-2,147,483,648");
  EXPECT_EQ(FormatOneDecimal(11.406844), "11.4");
  // Ties go away from zero here, unlike RoundHalfEven. Both 0.25 and -1.25 are exact in binary, so
  // they are true ties.
  EXPECT_EQ(FormatOneDecimal(0.25), "0.3");
  EXPECT_EQ(FormatOneDecimal(-1.25), "-1.3");
  EXPECT_EQ(FormatOneDecimal(0.04), "0.0");
  EXPECT_EQ(FormatOneDecimal(100), "100.0");
  EXPECT_EQ(Digits(-7), "-7");
}
