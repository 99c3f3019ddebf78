// A file's permission bits, and the process's umask set for a while.
#pragma once

#include <sys/stat.h>

#include <string>

namespace zk::test {

// The permission bits of `path`; -1 when it cannot be read.
inline int ModeOf(const std::string& path) {
  struct stat st{};
  return ::stat(path.c_str(), &st) == 0 ? static_cast<int>(st.st_mode & 07777) : -1;
}

// While one lives, the process's umask is `mask`.
class Umask {
 public:
  explicit Umask(mode_t mask) : old_(::umask(mask)) {}
  ~Umask() { ::umask(old_); }
  Umask(const Umask&) = delete;
  Umask& operator=(const Umask&) = delete;

 private:
  mode_t old_;
};

}  // namespace zk::test
