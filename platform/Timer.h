// A timer control of a form: armed by an interval in ms, stopped by 0.
#pragma once

#include <functional>
#include <string>

namespace platform {

class Forms;

class Timer {
 public:
  Timer(Forms& forms, std::string name) : name(std::move(name)), forms_(forms) {}
  ~Timer();
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;

  // A non-zero interval starts the count afresh; 0 stops the timer.
  void SetInterval(int ms);
  int Interval() const { return interval_; }
  // Called by the event loop on a tick.
  void Fire();

  const std::string name;
  std::function<void()> Tick;

 private:
  Forms& forms_;
  int interval_ = 0;
};

}  // namespace platform
