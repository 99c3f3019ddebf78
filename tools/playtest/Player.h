// A scripted player: its decisions between two months and its answers to the
// dialogs the month brings.
#pragma once

#include <string>

#include "Session.h"
#include "platform/Form.h"

namespace playtest {

class Player {
 public:
  virtual ~Player() = default;
  virtual std::string Name() const = 0;
  // The month's decisions, before "Proceed"; `refusals` counts the refused
  // "Proceed"s of this month. False when it has nothing left to try.
  virtual bool Decide(Session& s, int refusals) = 0;
  // Answers a dialog that waits for the player.
  virtual void Answer(Session& s, platform::Form& dialog) = 0;
};

// Clicks the first button of a dialog (the first candidate of a chief list,
// the form itself when it has no button).
void FirstButton(Session& s, platform::Form& dialog);

}  // namespace playtest
