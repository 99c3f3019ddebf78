// The event loop the forms run on: one-shot timers, letting pending events
// run, and modal forms. The desktop has a Qt loop; tests a simulated one.
#pragma once

#include <functional>
#include <string>

namespace platform {

class Form;
class Timer;

class EventLoop {
 public:
  virtual ~EventLoop() = default;
  // (Re)starts `timer` to tick every `ms` milliseconds until stopped.
  virtual void StartTimer(Timer& timer, int ms) = 0;
  virtual void StopTimer(Timer& timer) = 0;
  // Lets pending window events run once.
  virtual void DoEvents() = 0;
  // Returns when `form` is hidden (or the program quits).
  virtual void RunModal(Form& form) = 0;
  // Ends the program.
  virtual void Quit() = 0;
  virtual bool Quitting() const = 0;
};

}  // namespace platform
