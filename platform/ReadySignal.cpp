// A descriptor's readiness, posted by the kernel to a shared ring.
#include "platform/ReadySignal.h"

#include <linux/io_uring.h>
#include <poll.h>
#include <sys/mman.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstring>

namespace platform {

namespace {
// Watches one descriptor through a multishot io_uring poll, so that asking about it while nothing
// came only reads shared memory. The constructor sets up the ring, maps its three areas, resolves
// the field pointers and calls Arm. Fired then drains the completions and arms again once the
// kernel has ended the poll. After a failure ring_ is -1 and Fired answers true from then on, so
// doubt costs a needless look, not lost input.
constexpr unsigned kEntries = 4;
constexpr unsigned kCompletions = 64;

unsigned* At(void* base, unsigned offset) { return reinterpret_cast<unsigned*>(static_cast<char*>(base) + offset); }

void* Map(int ring, std::size_t size, off_t what) {
  void* p = ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_POPULATE, ring, what);
  return p == MAP_FAILED ? nullptr : p;
}

int Enter(int ring, unsigned submit, unsigned flags) {
  return static_cast<int>(::syscall(__NR_io_uring_enter, ring, submit, 0, flags, nullptr, 0));
}
}  // namespace

ReadySignal::ReadySignal(int fd) : fd_(fd) {
  if (fd_ < 0) return;
  io_uring_params p;
  std::memset(&p, 0, sizeof p);
  p.flags = IORING_SETUP_CQSIZE;
  p.cq_entries = kCompletions;
  ring_ = static_cast<int>(::syscall(__NR_io_uring_setup, kEntries, &p));
  if (ring_ < 0) return;
  // The kernel writes the final entry counts and offsets back into p, so the sizes come from
  // there; each runs to the end of the last array in its area.
  sqRingSize_ = p.sq_off.array + p.sq_entries * sizeof(unsigned);
  cqRingSize_ = p.cq_off.cqes + p.cq_entries * sizeof(io_uring_cqe);
  sqesSize_ = p.sq_entries * sizeof(io_uring_sqe);
  sqRing_ = Map(ring_, sqRingSize_, IORING_OFF_SQ_RING);
  cqRing_ = Map(ring_, cqRingSize_, IORING_OFF_CQ_RING);
  sqes_ = Map(ring_, sqesSize_, IORING_OFF_SQES);
  if (!sqRing_ || !cqRing_ || !sqes_) {
    Stop();
    return;
  }
  sqTail_ = At(sqRing_, p.sq_off.tail);
  sqMask_ = At(sqRing_, p.sq_off.ring_mask);
  sqArray_ = At(sqRing_, p.sq_off.array);
  sqFlags_ = At(sqRing_, p.sq_off.flags);
  cqHead_ = At(cqRing_, p.cq_off.head);
  cqTail_ = At(cqRing_, p.cq_off.tail);
  cqMask_ = At(cqRing_, p.cq_off.ring_mask);
  cqes_ = At(cqRing_, p.cq_off.cqes);
  if (!Arm()) Stop();
}

ReadySignal::~ReadySignal() { Stop(); }

void ReadySignal::Stop() {
  if (sqes_) ::munmap(sqes_, sqesSize_);
  if (cqRing_) ::munmap(cqRing_, cqRingSize_);
  if (sqRing_) ::munmap(sqRing_, sqRingSize_);
  // Cleared so that a second Stop, such as the destructor's after a failure, does nothing.
  sqes_ = cqRing_ = sqRing_ = nullptr;
  if (ring_ >= 0) ::close(ring_);
  ring_ = -1;
}

// A poll on the descriptor that posts each time something arrives.
bool ReadySignal::Arm() {
  const unsigned tail = *sqTail_;
  // The tail keeps counting up and the mask picks the slot: with 4 entries the mask is 3, so tail
  // 5 uses slot 1.
  const unsigned index = tail & *sqMask_;
  io_uring_sqe& s = static_cast<io_uring_sqe*>(sqes_)[index];
  std::memset(&s, 0, sizeof s);
  s.opcode = IORING_OP_POLL_ADD;
  s.fd = fd_;
  s.poll32_events = POLLIN;
  s.len = IORING_POLL_ADD_MULTI;
  sqArray_[index] = index;
  // Stored last and with release order, so a kernel that sees the new tail also sees the finished
  // entry and its index.
  __atomic_store_n(sqTail_, tail + 1, __ATOMIC_RELEASE);
  return Enter(ring_, 1, 0) == 1;
}

bool ReadySignal::Fired() {
  if (ring_ < 0) return true;
  unsigned head = *cqHead_;
  unsigned tail = __atomic_load_n(cqTail_, __ATOMIC_ACQUIRE);
  // Completions the ring had no room for wait in the kernel until asked for.
  if (head == tail && !(__atomic_load_n(sqFlags_, __ATOMIC_ACQUIRE) & IORING_SQ_CQ_OVERFLOW)) return false;
  bool armed = true, failed = false;
  do {
    for (; head != tail; ++head) {
      const io_uring_cqe& c = static_cast<const io_uring_cqe*>(cqes_)[head & *cqMask_];
      // Without this flag the poll has ended and posts nothing more until Arm.
      if (!(c.flags & IORING_CQE_F_MORE)) armed = false;
      if (c.res < 0) failed = true;
    }
    // Frees the slots before Enter below, which needs room to move the overflowed completions into
    // the ring.
    __atomic_store_n(cqHead_, head, __ATOMIC_RELEASE);
    if (!(__atomic_load_n(sqFlags_, __ATOMIC_ACQUIRE) & IORING_SQ_CQ_OVERFLOW)) break;
    if (Enter(ring_, 0, IORING_ENTER_GETEVENTS) < 0) failed = true;
    tail = __atomic_load_n(cqTail_, __ATOMIC_ACQUIRE);
  } while (!failed);
  if (failed || (!armed && !Arm())) Stop();
  return true;
}

}  // namespace platform
