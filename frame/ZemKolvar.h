// The message window: the black backdrop of the screen with the message
// line in its middle. It never takes input.
#pragma once

#include <string>

#include "platform/Form.h"

namespace zk {

class Game;

class ZemKolvar : public platform::Form {
 public:
  static constexpr const char* kName = "ZemKolvar";
  explicit ZemKolvar(Game& game);

  void Write(const std::string& text) { Label1.Caption = text; }
  void Clear() { Label1.Caption.assign(1, ' '); }  // one blank
  void SetRed(bool red) { BackColor = red ? platform::colors::Red : platform::colors::Black; }
  const std::string& Text() const { return Label1.Caption; }

  platform::Control& Label1;
};

}  // namespace zk
