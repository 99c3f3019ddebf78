// Saved games: the save and load windows' entry points, and writing and
// reading the chosen slot.
#include <filesystem>
#include <fstream>

#include "frame/Game.h"
#include "frame/frmMain.h"
#include "platform/ProgramFolder.h"
#include "scores/SaveFile.h"
#include "scores/frmGameLoaded.h"
#include "scores/frmLoad.h"
#include "scores/frmSave.h"

namespace zk {

namespace {

const char kNamesFile[] = "\\Save\\names";

std::string SlotFile(int slot) { return "\\Save\\Save" + std::to_string(slot); }

bool SlotChosen(const GameState& s) { return s.SaveSlot >= 1 && s.SaveSlot <= 5; }

// The Save folder, made when it is missing; false when it cannot be.
bool SaveFolder(Game& game) {
  std::error_code ec;
  const std::filesystem::path folder = std::filesystem::path(game.Path(kNamesFile)).parent_path();
  std::filesystem::create_directories(folder, ec);
  return std::filesystem::is_directory(folder, ec);
}

// The descriptions of the file into the five boxes, five values at a time:
// the last group stands, and a short one leaves the boxes it does not reach.
void FillDescriptions(Game& game, SlotRows& rows) {
  std::optional<std::vector<std::string>> names = ReadSlotNames(game.Path(kNamesFile));
  if (!names) return;
  for (std::size_t i = 0; i < names->size(); ++i) rows.texts[i % 5]->Caption = (*names)[i];
}

}  // namespace

void frmMain::ProSave() {
  frmSave& window = game_.Get<frmSave>();
  window.Show();
  const std::string path = game_.Path(kNamesFile);
  if (!platform::FileExists(path)) {
    const bool created = SaveFolder(game_) && std::ofstream(path, std::ios::binary).good();
    if (!created) game_.Say("Mr.President, the slot descriptions (Save\\names) could not be created.");
  }
  FillDescriptions(game_, window.rows);
}

void frmMain::ProLoad() {
  frmLoad& window = game_.Get<frmLoad>();
  window.Show();
  FillDescriptions(game_, window.rows);
}

void frmMain::save() { SaveGame(game_); }

void frmMain::Load() { LoadGame(game_); }

bool SaveGame(Game& game) {
  const GameState& s = game.state;
  if (!SlotChosen(s)) {
    game.Say("Mr.President, choose a slot first.");
    return false;
  }
  const int slot = s.SaveSlot;
  if (!SaveFolder(game) || !WriteSaveFile(game.Path(SlotFile(slot)), s)) {
    game.Say("Mr.President, the game could not be saved in slot " + std::to_string(slot) + " (Save\\Save" +
             std::to_string(slot) + "): the slot keeps what it held.");
    return false;
  }
  return true;
}

bool LoadGame(Game& game) {
  if (!SlotChosen(game.state)) {
    game.Say("Mr.President, choose a slot first.");
    return false;
  }
  const int slot = game.state.SaveSlot;
  SaveRead read = ReadSaveFile(game.Path(SlotFile(slot)), game.state);
  if (!read.state) {
    game.Say(SaveFaultText(read, slot));
    return false;
  }
  game.state = std::move(*read.state);
  game.loop.DoEvents();
  frmGameLoaded& window = game.Get<frmGameLoaded>();
  window.Fill(game.state);
  window.Show();
  return true;
}

}  // namespace zk
