// The event loop of tests.
#include "platform/SimulatedLoop.h"

#include <algorithm>

#include "platform/Form.h"
#include "platform/Timer.h"

namespace platform {

// Runs timers and player input on a clock that moves only inside Advance, so a test sees the same
// order on each run. armed_ holds at most one entry per timer, as the old one is removed before a
// new one is added, and seq settles equal due times in order of arming. Player steps take two
// paths: RunModal takes them singly from script_, while DoEvents empties waiting_ as a batch.
void SimulatedLoop::StartTimer(Timer& timer, int ms) {
  StopTimer(timer);
  armed_.push_back({&timer, now_ + ms, ms, ++seq_});
}

void SimulatedLoop::StopTimer(Timer& timer) {
  armed_.erase(std::remove_if(armed_.begin(), armed_.end(), [&](const Armed& a) { return a.timer == &timer; }),
               armed_.end());
}

std::int64_t SimulatedLoop::DueIn(const Timer& timer) const {
  for (const auto& a : armed_)
    if (a.timer == &timer) return a.due - now_;
  return -1;
}

std::int64_t SimulatedLoop::NextDueIn() const {
  std::int64_t next = -1;
  for (const auto& a : armed_)
    if (next < 0 || a.due - now_ < next) next = a.due - now_;
  return next;
}

// A timer of 10 ms armed at 0 fires at 10 and 20 during Advance(25); the clock then stands at 25
// with 5 ms to go.
void SimulatedLoop::Advance(std::int64_t ms) {
  const std::int64_t end = now_ + ms;
  for (;;) {
    auto next = std::min_element(armed_.begin(), armed_.end(), [](const Armed& a, const Armed& b) {
      return a.due != b.due ? a.due < b.due : a.seq < b.seq;
    });
    if (next == armed_.end() || next->due > end) break;
    now_ = next->due;
    // Copied out, and the entry rescheduled, before Fire: a handler may start or stop timers,
    // which invalidates next.
    Timer* t = next->timer;
    // A timer ticks again after its interval unless its handler stops it.
    next->due = now_ + next->interval;
    next->seq = ++seq_;
    t->Fire();
  }
  now_ = end;
}

void SimulatedLoop::Queue(std::string description, std::function<void()> step) {
  script_.push_back({std::move(description), std::move(step)});
}

void SimulatedLoop::QueueWaiting(std::string description, std::function<void()> step) {
  waiting_.push_back({std::move(description), std::move(step)});
}

void SimulatedLoop::DoEvents() {
  ++doEvents;
  // What arrives while these run waits for the next call.
  std::deque<Step> due;
  due.swap(waiting_);
  for (Step& step : due) step.run();
}

void SimulatedLoop::RunModal(Form& form) {
  while (form.Visible() && !quitting_) {
    if (script_.empty() && whenIdle && whenIdle()) continue;
    if (script_.empty())
      throw ScriptExhausted("modal form " + form.name + " waits for the player, but the script has no step left");
    // Taken off the queue before it runs, since a step may itself open a modal form that needs the
    // following one.
    Step step = std::move(script_.front());
    script_.pop_front();
    step.run();
  }
}

}  // namespace platform
