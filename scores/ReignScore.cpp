// The score of a reign.
#include "scores/ReignScore.h"

#include <cmath>

#include "platform/Numbers.h"

namespace zk {

using platform::FormatThousands;

double LevelMultiplier(int level) {
  switch (level) {
    case Easy:
      return 1;
    case Hard:
      return 1.4;
    // Any level other than Easy and Hard scores as Normal.
    default:
      return 1.2;
  }
}

double ReignScore(i32 fortune, i16 months, u8 attempts, u8 revolutions, double multiplier) {
  // Doubles keep the products from overflowing 32 bits: 1,100 months alone make 2,200,000,000.
  const double sum = static_cast<double>(fortune) + static_cast<double>(months) * 2000000.0 +
                     static_cast<double>(attempts) * 5000000.0 + static_cast<double>(revolutions) * 10000000.0;
  return multiplier * sum;
}

double ReignScore(const GameState& s) {
  return ReignScore(s.SwissBankAccount, s.MonthsInPower, s.AssassinationAttempts, s.Revolutions,
                    LevelMultiplier(s.DifficultyLevel));
}

std::string ScorePoints(double score) {
  // Halves round away from zero: a score of 31,250,000 is 312.5 and shows as 313.
  return FormatThousands(static_cast<std::int64_t>(std::round(score / 100000.0)));
}

}  // namespace zk
