// The words on the six main-menu buttons, by button index.
#pragma once

#include <array>

namespace assets {

inline constexpr std::array<const char*, 6> kMenuWords = {"Actions", "Financial", "Police", "Army", "Proceed", "Options"};

}  // namespace assets
