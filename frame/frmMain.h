// The main window: the menu strip along the top of the screen, the six
// timers of the month, and the game's shared procedures. Each procedure is
// defined in the folder of the part of the game it belongs to.
#pragma once

#include <array>
#include <string>

#include "frame/GameState.h"
#include "platform/Form.h"
#include "platform/Timer.h"

namespace zk {

class Game;

class frmMain : public platform::Form {
 public:
  static constexpr const char* kName = "frmMain";
  explicit frmMain(Game& game);

  void Form_Load() override;

  // The menu (frame/frmMain.cpp).
  void Label5_Click(int Index);
  void Label5_MouseMove(int Index);

  // The start of a reign (frame/Reign.cpp).
  void Initialize();
  void CreateChiefs();

  // The month (frame/Month.cpp).
  void EndOfTurn();
  void Timer1_Timer();
  void EndOfTurn2();
  void FixNum();

  // Appointing a chief (frame/Chiefs.cpp).
  void NewPoliceChief();
  void NewArmyChief();
  // Ten fresh candidates for a table whose candidates are all used; the
  // serving chief stays.
  void DrawCandidates(ChiefTable& table);

  // Actions (decisions/Actions.cpp).
  void ShowAction();
  void MakeAction();
  void AmericanAid();

  // Enables and shows the main window again at the end of a month's episode.
  void EndEpisode();
  // A month without threat or event: the second half, then the menu again.
  void QuietMonth();

  std::array<platform::Control*, 6> Label5{};
  platform::Timer& Timer1;
  platform::Timer& Timer2;
  platform::Timer& Timer3;
  platform::Timer& Timer4;
  platform::Timer& Timer5;
  platform::Timer& Timer6;

  // Values kept by the main window itself.
  std::uint8_t WasAtWar = 0;
  std::int16_t SurvivalRange = 0, SurvivalRoll = 0;
  std::uint8_t OppLimit = 0, StrLimit = 0;

  static constexpr int kTimer1Ms = 3000;

 private:
  void DrawChiefValues(ChiefTable& table, int abilityFrom);
  void DrawChiefNames(ChiefTable& table);
  bool namesUnreadable_ = false;

 protected:
  Game& game_;
  GameState& s_;
};

}  // namespace zk
