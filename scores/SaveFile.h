// A saved game: the record's saved values, one per line in a fixed order,
// and the file of the five slots' descriptions.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "frame/GameState.h"
#include "platform/SeqFile.h"

namespace zk {

constexpr int kSaveLines = 250;

// Writes the saved values of `s`, line 1 first.
void WriteSave(platform::SeqWriter& out, const GameState& s);
// Writes the slot file whole; false, with the old file kept, when it fails.
bool WriteSaveFile(const std::string& path, const GameState& s);

enum class SaveFault { None, Missing, Short, BadValue };
struct SaveRead {
  std::optional<GameState> state;  // set only when the whole file checked out
  SaveFault fault = SaveFault::None;
  int line = 0;                    // the first line at fault
};
// Reads the saved values over a copy of `base`, so that the values a save
// does not hold stay as they were. Every line must be present and hold a
// value of its kind that fits its field; anything after the last is ignored.
SaveRead ParseSave(platform::SeqReader in, const GameState& base);
SaveRead ReadSaveFile(const std::string& path, const GameState& base);
// One line telling what is wrong with the slot `slot` (1 to 5).
std::string SaveFaultText(const SaveRead& read, int slot);

// The descriptions, in file order; nullopt when the file cannot be read.
std::optional<std::vector<std::string>> ReadSlotNames(const std::string& path);
bool WriteSlotNames(const std::string& path, const std::array<std::string, 5>& names);

}  // namespace zk
