/*
 * Starts one reign with default arguments and checks only its opening treasury.
 */
#include <gtest/gtest.h>
#include "support/TestGame.h"
TEST(Smoke, ReignStarts) {
  zk::test::TestGame t;
  t.StartReign();
  EXPECT_EQ(t.State().Treasury, 50000000);
}
