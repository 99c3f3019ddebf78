// The save window: five slots, each with its description, "Save" and
// "Cancel".
#pragma once

#include <array>
#include <string>

#include "platform/Form.h"

namespace zk {

class Game;

// The five rows of a slot window: option buttons Option1 to Option5 and text
// boxes Text1 to Text5, under a title in `titleColour`, over the buttons
// Command1 (`action`) and Command2 "Cancel".
struct SlotRows {
  std::array<platform::Control*, 5> options{};
  std::array<platform::Control*, 5> texts{};
};
SlotRows AddSlotRows(platform::Form& form, const std::string& title, platform::Color titleColour,
                     const std::string& action);
// Marks slot `n` (1 to 5) as the chosen one among the option buttons.
void ChooseOption(SlotRows& rows, int n);

class frmSave : public platform::Form {
 public:
  static constexpr const char* kName = "frmSave";
  explicit frmSave(Game& game);

  void Option_Click(int n);  // Option1_Click to Option5_Click
  void Command1_Click();     // "Save"
  void Command2_Click();     // "Cancel"

  SlotRows rows;

 private:
  Game& game_;
};

// Writes the record to the slot chosen; false, saying why on the message
// window, when no slot is chosen or the file cannot be written.
bool SaveGame(Game& game);

}  // namespace zk
