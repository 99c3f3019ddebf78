// The game's sound effects, each made from a fixed seed.
#pragma once

#include <string>
#include <vector>

#include "tools/assets/Synth.h"

namespace assets {

struct NamedWave {
  std::string file;  // under sound/
  Wave samples;      // mastered, ready to write
};

std::vector<NamedWave> MakeWaves();

}  // namespace assets
