// While one lives, no file of this process can grow: every write of a new
// file fails as on a full disk (root included), and reading goes on.
#pragma once

#include <sys/resource.h>

#include <csignal>

namespace zk::test {

class DiskFull {
 public:
  DiskFull() {
    oldSignal_ = std::signal(SIGXFSZ, SIG_IGN);
    ::getrlimit(RLIMIT_FSIZE, &old_);
    rlimit none = old_;
    none.rlim_cur = 0;
    ::setrlimit(RLIMIT_FSIZE, &none);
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
