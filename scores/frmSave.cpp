// The save window.
#include "scores/frmSave.h"

#include "frame/Game.h"
#include "scores/SaveFile.h"

namespace zk {

using namespace platform;

namespace {
// Builds the five slot rows that the save and load windows share, and runs the save window. A
// click on an option stores the slot in the game's record and opens only that slot's description
// for typing. "Save" then writes the game through SaveGame and, if that worked, the descriptions,
// before the window is unloaded.
const char* const kOptionCaptions[] = {"", "Game  Slot 2", "Game Slot 3", "Game Slot 4", "Game Slot 5"};
const char kNamesFile[] = "\\Save\\names";
constexpr Color kButtonFace = 0xC0C0C0;
}  // namespace

SlotRows AddSlotRows(Form& form, const std::string& title, Color titleColour, const std::string& action) {
  const Font narrow{"Arial Narrow", 18};
  form.AddLabel("Label1", -1, {0, 0, 3615, 675}, {titleColour, {"Arial Narrow", 21.75}, Align::Center}, title)
      .WordWrap = false;
  SlotRows rows;
  for (int n = 1; n <= 5; ++n) {
    // Slot 1 sits at 720 and slot 5 at 720 + 600 * 4 = 3120, ending at 3555, just above the
    // buttons at 3600.
    const int top = 720 + 600 * (n - 1);
    Control& option = form.Add(ControlKind::OptionButton, "Option" + std::to_string(n));
    option.Place(120, top, 255, 435);
    option.Caption = kOptionCaptions[n - 1];
    option.ForeColor = colors::Black;
    option.BackColor = kButtonFace;  // a narrow grey strip round the mark
    rows.options[n - 1] = &option;

    Control& text = form.Add(ControlKind::TextBox, "Text" + std::to_string(n));
    text.Place(360, top, 3135, 435);
    text.font = narrow;
    text.ForeColor = colors::White;
    text.BackColor = colors::Black;
    // Stays only where FillDescriptions has no text for the row.
    text.Caption = "Empty slot";
    rows.texts[n - 1] = &text;
  }
  form.AddButton("Command1", -1, {120, 3600, 1335, 570}, action, colors::Yellow, narrow);
  form.AddButton("Command2", -1, {2160, 3600, 1335, 570}, "Cancel", colors::Yellow, narrow);
  return rows;
}

// Sets all five buttons, so the mark leaves the old slot as it reaches the new one. Slots count
// from 1 and the array from 0, hence n - 1.
void ChooseOption(SlotRows& rows, int n) {
  for (int i = 0; i < 5; ++i) rows.options[i]->Value = i == n - 1;
}

frmSave::frmSave(Game& game) : Form(game.forms, kName, 3615, 4245), game_(game) {
  BackColor = colors::Black;
  rows = AddSlotRows(*this, "Save Game", colors::White, "Save");
  rows.texts[0]->Caption = "";
  for (int n = 1; n <= 5; ++n) {
    rows.options[n - 1]->Click = [this, n] { Option_Click(n); };
    // No description can be typed until its slot is chosen; Option_Click enables the box.
    rows.texts[n - 1]->Enabled = false;
  }
  (*this)("Command1").Click = [this] { Command1_Click(); };
  (*this)("Command2").Click = [this] { Command2_Click(); };
}

void frmSave::Option_Click(int n) {
  game_.sound.PlayClick();
  for (int i = 1; i <= 5; ++i)
    if (i != n) rows.texts[i - 1]->Enabled = false;
  game_.state.SaveSlot = static_cast<u8>(n);
  // Enabled before it is given the focus, as it may still be disabled from the constructor or an
  // earlier choice.
  rows.texts[n - 1]->Enabled = true;
  SetFocus(*rows.texts[n - 1]);
  ChooseOption(rows, n);
}

void frmSave::Command1_Click() {
  game_.sound.PlayClick();
  if (game_.state.SaveSlot < 1 || game_.state.SaveSlot > 5) {
    game_.Say("Mr.President, choose a slot first.");
    return;
  }
  // The slot first: when it cannot be written, its description stays the
  // one of the game it still holds.
  const bool saved = SaveGame(game_);
  // The names file is written whole, so the four unchosen descriptions are gathered too. They are
  // copied out here, before the window that holds the boxes is unloaded.
  std::array<std::string, 5> names;
  for (int i = 0; i < 5; ++i) names[i] = rows.texts[i]->Caption;
  // When the game was not saved, && skips the names file and leaves it as it was.
  const bool namesWritten = saved && WriteSlotNames(game_.Path(kNamesFile), names);
  Hide();
  game_.forms.Unload(kName);
  if (!saved) return;  // SaveGame said why
  game_.Say(namesWritten ? "Game Saved"
                         : "Game Saved, but the slot descriptions (Save\\names) could not be written.");
}

void frmSave::Command2_Click() {
  game_.sound.PlayClick();
  Hide();
  game_.forms.Unload(kName);
}

}  // namespace zk
