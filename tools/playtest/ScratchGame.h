// A scratch game: a copy of a reign between two months, to try moves on
// with the game's own code.
#pragma once

#include <cstdint>

#include "Session.h"

namespace playtest {

// Makes `to` a copy of the reign `from` stands in, between two months: the
// state, the main window's own values, and the draws from `draw` on.
void CopyReign(Session& from, Session& to, std::uint64_t draw);

// Clears what the end of a reign left in `w`: every window but the main
// window and the message window, the main window's timers and the message;
// the reign counts as going on.
void ClearEnd(Session& w);

}  // namespace playtest
