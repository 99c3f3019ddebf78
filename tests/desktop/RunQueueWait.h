// How long a thread waited for a processor: the room a test that times the
// code gives a loaded machine, where a thread that is ready to run can wait
// far longer than the code takes.
#pragma once

#include <chrono>
#include <fstream>

namespace platform::test {

// How long this thread has waited for a processor since it started, as the
// kernel counts it; 0 where it does not.
inline std::chrono::milliseconds RunQueueWait() {
  std::ifstream stat("/proc/thread-self/schedstat");
  unsigned long long running = 0, waiting = 0;
  if (!(stat >> running >> waiting)) return {};
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::nanoseconds(waiting));
}

}  // namespace platform::test
