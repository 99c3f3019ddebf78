// A lock that copies of the game running at once take before they read,
// change and write back a file, so that to each other the three are one
// step. The lock is held on a file of its own, `<file>.lock`, made beside
// the file when missing and left there.
#pragma once

#include <chrono>
#include <string>

namespace platform {

class FileLock {
 public:
  // Takes the lock on `path`, waiting up to `wait` while another copy holds
  // it. Held() is false when it was not had by then or the lock's file
  // cannot be opened.
  FileLock(const std::string& path, std::chrono::milliseconds wait);
  ~FileLock();
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

  bool Held() const { return fd_ >= 0; }

 private:
  int fd_ = -1;
};

}  // namespace platform
