// While one lives, this process can open no further file: an open fails as
// with too many open files (root included), and the files open stay usable.
#pragma once

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

namespace zk::test {

class DescriptorsFull {
 public:
  DescriptorsFull() {
    ::getrlimit(RLIMIT_NOFILE, &old_);
    // A new file takes the lowest free number: that one is over the limit.
    const int lowest = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    ::close(lowest);
    rlimit limit = old_;
    limit.rlim_cur = static_cast<rlim_t>(lowest);
    ::setrlimit(RLIMIT_NOFILE, &limit);
  }
  ~DescriptorsFull() { ::setrlimit(RLIMIT_NOFILE, &old_); }
  DescriptorsFull(const DescriptorsFull&) = delete;
  DescriptorsFull& operator=(const DescriptorsFull&) = delete;

 private:
  rlimit old_{};
};

}  // namespace zk::test
