// The restart: the finished game's windows go, the record is reset and the
// logo window opens the road to the next reign.
#include "frame/Game.h"
#include "frame/ZemKolvar.h"
#include "frame/frmStart.h"
#include "frame/frmlogo.h"
#include "scores/frmTop102.h"

namespace zk {

namespace {
const char* const kUnloadFirst[] = {"frmMain",    "frmTaxes", "frmPolice", "frmOptions", "frmBank",
                                    "frmActions", "frmShow",  "frmPolc",   "frmArmyC"};
const char* const kUnloadAfter[] = {"frmArmy",       "frmSave", "frmLoad",   "frmHistory", "frmWAR",
                                    "frmGameLoaded", "frmAIN",  "frmTop102", "frmPrRev"};
}  // namespace

void ResetRecord(GameState& s) {
  GameState fresh;
  fresh.PresidentName = "Anonymous";
  fresh.DifficultyLevel = Normal;
  fresh.DisplayModeSet = s.DisplayModeSet;
  fresh.SavedDisplayMode = s.SavedDisplayMode;
  fresh.DisplayChangeParam = s.DisplayChangeParam;
  fresh.InRevolution = s.InRevolution;
  fresh.RevTable = s.RevTable;
  fresh.ButtonParty = s.ButtonParty;
  fresh.AttemptStrength = s.AttemptStrength;
  fresh.AssasinSoundPlayed = s.AssasinSoundPlayed;
  s = std::move(fresh);
}

void frmTop102::GRestart() {
  // This window goes with the others: nothing of it is used after that.
  Game& game = game_;
  GameState& s = game.state;
  s.DisplayModeSet = 1;
  if (s.RestartArmed == 0) return;
  for (const char* name : kUnloadFirst) game.forms.Unload(name);
  game.Get<ZemKolvar>().Clear();
  for (const char* name : kUnloadAfter) game.forms.Unload(name);
  s.OppositionEventDone = 0;
  s.UsaAirBase = 0;
  s.UsaNavalBase = 0;
  game.Get<frmlogo>().Show();
  ResetRecord(s);
  if (platform::Form* start = game.forms.Find(frmStart::kName)) (*start)("Command2").Caption = "Level Normal";
}

}  // namespace zk
