// While one lives, no file of this process can grow past `room` bytes (none
// by default): a write past it fails as on a full disk (root included), and
// reading goes on.
#pragma once

#include <sys/resource.h>

#include <csignal>

namespace zk::test {

class DiskFull {
 public:
  explicit DiskFull(rlim_t room = 0) {
    oldSignal_ = std::signal(SIGXFSZ, SIG_IGN);
    ::getrlimit(RLIMIT_FSIZE, &old_);
    rlimit limit = old_;
    limit.rlim_cur = room;
    ::setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~DiskFull() {
    ::setrlimit(RLIMIT_FSIZE, &old_);
    std::signal(SIGXFSZ, oldSignal_);
  }
  DiskFull(const DiskFull&) = delete;
  DiskFull& operator=(const DiskFull&) = delete;

 private:
  rlimit old_{};
  void (*oldSignal_)(int) = nullptr;
};

}  // namespace zk::test
