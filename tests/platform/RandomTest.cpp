// Dice and ranges, and the generator's draws.
#include <gtest/gtest.h>

#include "platform/Random.h"

using namespace platform;

TEST(Random, DiceAndRangesStayInsideTheirBounds) {
  // The largest double below one, the highest draw a generator can give.
  const double justBelowOne = 0.99999999999999989;
  EXPECT_EQ(Die(0.0, 9), 1);
  EXPECT_EQ(Die(justBelowOne, 9), 9);
  // A draw of exactly one would land on 10 and is held at the top face.
  EXPECT_EQ(Die(1.0, 9), 9);
  EXPECT_EQ(RangeRoll(0.0, 60, 85), 60);
  EXPECT_EQ(RangeRoll(justBelowOne, 60, 85), 85);
  // Both ends count, so there are 87 values: half of 87 is 43.5, cut to 43, plus 1.
  EXPECT_EQ(RangeRoll(0.5, 1, 87), 44);
  EXPECT_EQ(RangeRoll(justBelowOne, 8, 10), 10);
}

TEST(Random, ClockDrawsAreBelowOneAndVary) {
  ClockRandom r;
  double first = -1;
  bool varied = false;
  for (int i = 0; i < 2000; ++i) {
    r.Reseed();  // many reseeds in one clock tick still give fresh draws
    double d = r.Draw();
    ASSERT_GE(d, 0.0);
    ASSERT_LT(d, 1.0);
    // Draws are never negative, so -1 marks that none was kept yet.
    if (first < 0) first = d;
    else if (d != first) varied = true;
  }
  EXPECT_TRUE(varied);
}

TEST(Random, ScriptedDrawsComeInOrder) {
  ScriptedRandom r;
  r.Push({0.1, 0.9});
  r.Reseed();
  EXPECT_EQ(r.Draw(), 0.1);
  // The reseed left the script alone: 0.9 of ten sides is 9, plus 1.
  EXPECT_EQ(r.Die(10), 10);
  EXPECT_EQ(r.reseeds, 1);
  // The script is used up, so the draw comes from elsewhere but keeps to the same range.
  double fallback = r.Draw();
  EXPECT_GE(fallback, 0.0);
  EXPECT_LT(fallback, 1.0);
}
