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

  // The menu and the strength bookkeeping (frame/frmMain.cpp).
  void Label5_Click(int Index);
  void Label5_MouseMove(int Index);
  void FixNum();

  // The start of a reign (frame/Reign.cpp).
  void Initialize();
  void CreateChiefs();

  // The month (frame/Month.cpp).
  void EndOfTurn();
  void Timer1_Timer();
  void EndOfTurn2();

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

  // Party requests (decisions/Requests.cpp).
  void Request();
  void ShowAction2();
  void MakeRequest();
  void DontMakeRequest();

  // The menu's windows: the action list (decisions/frmActions.cpp), the
  // budget (decisions/Budget.cpp), the police report
  // (decisions/PoliceReport.cpp), the army screen (decisions/ArmyScreen.cpp).
  void OpenActions();
  void OpenBudget();
  void OpenPoliceReport();
  void OpenArmyScreen();
  void ArmyIn();

  // Delayed steps and the game over (frame/Delayed.cpp).
  void Timer2_Timer();
  void Timer4_Timer();
  void Timer5_Timer();
  void Timer6_Timer();

  // The month's threats: coups and revolutions (threats/Revolution.cpp), help
  // and the civil-war battle (threats/CivilWar.cpp), assassination attempts
  // and the C.I.A. (threats/Assassination.cpp), uprisings
  // (threats/Uprisings.cpp), wars and offers (threats/Wars.cpp), random
  // events and newspapers (threats/RandomEvents.cpp).
  void Drakovis();
  void Revolution();
  void RevolutionStart();
  void Choose();
  void Timer3_Timer();
  void ShowCia();
  void AssasinThink();
  void AssasinTry();
  void Prisoners();
  void Guerillas();
  void CheckVictory();
  void Deal();
  void Never();
  void RandomEvents();

  // Scores, options and saved games (scores/).
  void TopTen();
  void See();
  void OpenOptions();
  void ProSave();
  void ProLoad();
  void save();
  void Load();

  // Enables and shows the main window again at the end of a month's episode
  // (frame/frmMain.cpp).
  void EndEpisode();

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

  // The timers' delays, in ms.
  static constexpr int kTimer1Ms = 3000;              // the month's second step
  static constexpr int kTimer2Ms = 5000;              // the verdict of a flight
  static constexpr int kTimer3Ms = 7500;              // the civil-war battle
  static constexpr int kTimer4AfterBlowMs = 4000;     // game over after a fatal blow
  static constexpr int kTimer4AfterVerdictMs = 6000;  // game over after a verdict or a lost battle
  static constexpr int kTimer5Ms = 5500;              // the blow of an assassination attempt
  static constexpr int kTimer6Ms = 5500;              // the death by the C.I.A.

 private:
  void DrawChiefValues(ChiefTable& table, int abilityFrom);
  void DrawChiefNames(ChiefTable& table);
  bool namesUnreadable_ = false;
  // The menu faces found so far, "<k>b" and "<k>a" of each button.
  const std::string& Face(int k, char kind);
  std::array<std::string, 12> faces_;

 protected:
  Game& game_;
  GameState& s_;
};

}  // namespace zk
