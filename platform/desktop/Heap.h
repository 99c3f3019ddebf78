// How the program's heap hands memory back.
#pragma once

namespace platform {

// Buffers of a picture's or a sound's size are mapped on their own and go
// back to the system when freed, rather than staying in the heap as a hole
// that later small blocks keep from being returned. Call before any thread.
void ReturnBigBuffers();

}  // namespace platform
