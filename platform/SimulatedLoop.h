// An event loop on a virtual clock for tests: timers fire in time order as
// the test advances the clock, and modal forms consume a script of player
// steps. A modal form with no step left fails with a clear message.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/EventLoop.h"

namespace platform {

class ScriptExhausted : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class SimulatedLoop : public EventLoop {
 public:
  void StartTimer(Timer& timer, int ms) override;
  void StopTimer(Timer& timer) override;
  // Counts the call and delivers the input waiting for it (QueueWaiting).
  void DoEvents() override;
  void RunModal(Form& form) override;
  void Quit() override { quitting_ = true; }
  bool Quitting() const override { return quitting_; }

  // Moves the clock on by `ms`, firing every timer that falls due on the way.
  void Advance(std::int64_t ms);
  std::int64_t Now() const { return now_; }
  // Milliseconds until the timer's next tick, or -1 when it is stopped.
  std::int64_t DueIn(const Timer& timer) const;
  bool AnyTimerArmed() const { return !armed_.empty(); }
  // Milliseconds until the next tick of any timer, or -1 when none is armed.
  std::int64_t NextDueIn() const;

  // A player's step, taken by the next modal form that waits for input.
  void Queue(std::string description, std::function<void()> step);
  std::size_t Queued() const { return script_.size(); }
  // Input that the player gave while a handler was busy: the next DoEvents
  // delivers it, as the toolkit runs the pending events.
  void QueueWaiting(std::string description, std::function<void()> step);
  std::size_t Waiting() const { return waiting_.size(); }

  // Asked for a step when a modal form waits and the script is empty; when
  // it gives none, the wait fails with ScriptExhausted.
  std::function<bool()> whenIdle;

  int doEvents = 0;

 private:
  struct Armed {
    Timer* timer;
    std::int64_t due;
    int interval;
    std::uint64_t seq;
  };
  struct Step {
    std::string description;
    std::function<void()> run;
  };
  std::vector<Armed> armed_;
  std::deque<Step> script_;
  std::deque<Step> waiting_;
  std::int64_t now_ = 0;
  std::uint64_t seq_ = 0;
  bool quitting_ = false;
};

}  // namespace platform
