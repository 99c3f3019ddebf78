// Tells whether a file descriptor has had something to read since the last
// look, without a system call while nothing came: the kernel posts to a ring
// it shares with the game (io_uring, a poll that stays armed).
#pragma once

#include <cstddef>

namespace platform {

class ReadySignal {
 public:
  explicit ReadySignal(int fd);
  ~ReadySignal();
  ReadySignal(const ReadySignal&) = delete;
  ReadySignal& operator=(const ReadySignal&) = delete;

  // False when the system gives no ring; Fired then always answers true.
  bool Working() const { return ring_ >= 0; }
  // Whether the descriptor became readable since the last call (or may
  // have: any doubt answers true).
  bool Fired();

 private:
  bool Arm();
  void Stop();

  int fd_;
  int ring_ = -1;
  void* sqRing_ = nullptr;
  void* cqRing_ = nullptr;
  void* sqes_ = nullptr;
  std::size_t sqRingSize_ = 0, cqRingSize_ = 0, sqesSize_ = 0;
  unsigned* sqTail_ = nullptr;
  unsigned* sqMask_ = nullptr;
  unsigned* sqArray_ = nullptr;
  unsigned* sqFlags_ = nullptr;
  unsigned* cqHead_ = nullptr;
  unsigned* cqTail_ = nullptr;
  unsigned* cqMask_ = nullptr;
  void* cqes_ = nullptr;
};

}  // namespace platform
