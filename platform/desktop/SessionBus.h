// The desktop's message bus. Where the session has none, the bus library
// forks a launcher at every connection, Qt's and SDL's alike (under a bare X
// server, about 20 ms each); the game needs no bus it would have to start
// itself.
#pragma once

#include <optional>
#include <string>

namespace platform {

// Marks the session bus as absent when the environment names none and the
// session's runtime folder has no bus socket. Call first in main, before
// any thread starts.
void SkipSessionBusLaunch();

// The bus address of the player's own environment, which a program the game
// starts gets: what the variable held before the game marked the bus absent
// (none where it was unset), else what it holds.
std::optional<std::string> PlayersSessionBusAddress();

}  // namespace platform
