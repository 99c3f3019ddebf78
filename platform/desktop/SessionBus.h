// The desktop's message bus. Where the session has none, the bus library
// forks a launcher at every connection, Qt's and SDL's alike (under a bare X
// server, about 20 ms each); the game needs no bus it would have to start
// itself.
#pragma once

namespace platform {

// Marks the session bus as absent when the environment names none and the
// session's runtime folder has no bus socket. Call first in main, before
// any thread starts.
void SkipSessionBusLaunch();

}  // namespace platform
