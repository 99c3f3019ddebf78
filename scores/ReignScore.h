// The score of a reign, as the top ten, the history and a loaded game show
// it.
#pragma once

#include <string>

#include "frame/GameState.h"

namespace zk {

// 1 for Easy, 1.2 for Normal, 1.4 for Hard.
double LevelMultiplier(int level);

// multiplier x (fortune + months x 2,000,000 + attempts x 5,000,000 +
// revolutions x 10,000,000); the victims never count.
double ReignScore(i32 fortune, i16 months, u8 attempts, u8 revolutions, double multiplier);
// The score of the reign in the record, as it stands.
double ReignScore(const GameState& s);
// A score in points: score / 100,000 as "#,##0".
std::string ScorePoints(double score);

}  // namespace zk
