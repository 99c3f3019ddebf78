// Party requests: at the end of a quiet month one of the taxed classes may
// ask the president for something; every type comes once in a round.
#include "decisions/Requests.h"

#include <algorithm>
#include <memory>
#include <string>

#include "decisions/EffectFile.h"
#include "decisions/Effects.h"
#include "decisions/frmShow2.h"
#include "frame/Game.h"
#include "frame/frmMain.h"
#include "platform/Numbers.h"

namespace zk {

namespace {

constexpr int kTypes = 7;
constexpr int kNoRequest = 8;
constexpr i16 kRefusalAnger = 10;
constexpr double kIncomeStep = 5;    // percent
constexpr double kSecurityCut = 20;  // percent of the army and police lines
constexpr double kAttackCost = 50;   // percent more state expenses

// The party behind each request type, and the names the dialog gives them.
constexpr Party kRequestParty[kTypes + 1] = {None,     Workers,     Workers,        Workers,
                                             Peasants, Businessmen, Industrialists, Landowners};

// The request's file, read and checked whole; nullptr, with the reason on
// the message window, when it cannot be used.
std::shared_ptr<const EffectFile> ReadRequestFile(Game& game, int type) {
  const std::string name = "Actions\\M" + platform::Digits(type);
  std::string why;
  std::shared_ptr<const EffectFile> file = game.files.Read<EffectFile>(game.Path("\\" + name), &why);
  if (!file) game.Say("Mr.President, the papers for this request are lost (" + name + " " + why + ").");
  return file;
}

// Income per person of a taxed class raised (or lowered) by 5 %.
void RaiseIncome(GameState& s, Party k) { s.IncomePerPerson[k] = RaisedBy(s.IncomePerPerson[k], kIncomeStep); }
void LowerIncome(GameState& s, Party k) { s.IncomePerPerson[k] = LoweredBy(s.IncomePerPerson[k], kIncomeStep); }

// What granting a request of the type does beyond its file.
void OwnRule(GameState& s, int type) {
  switch (type) {
    case 1:
      RaiseIncome(s, Workers);
      LowerIncome(s, Industrialists);
      break;
    case 2:
      s.Expenses[PoliceLine] = LoweredBy(s.Expenses[PoliceLine], kSecurityCut);
      s.Expenses[ArmyLine] = LoweredBy(s.Expenses[ArmyLine], kSecurityCut);
      // The police funds and the unemployment benefits stay as they are this month.
      for (int action = 9; action <= 12; ++action) s.ActionDone[action] = 1;
      break;
    case 3:
      ReleasePrisoners(s);
      break;
    case 4:
      RaiseIncome(s, Peasants);
      LowerIncome(s, Landowners);
      break;
    case 5:
    case 6:
      LowerIncome(s, Workers);
      RaiseIncome(s, Industrialists);
      break;
    case 7:
      // The Army goes after the guerrillas for a month, without the dead of a real attack.
      s.Expenses[StateExpenses] = RaisedBy(s.Expenses[StateExpenses], kAttackCost);
      s.AttackingGuerrillas = 1;
      s.WarState = 1;
      s.ActionDone[18] = 1;
      break;
    default:
      break;
  }
}

}  // namespace

void GrantPartyRequest(GameState& s, const EffectFile& file) {
  ApplyChanges(s, file);
  OwnRule(s, s.RequestType);
}

void RefusePartyRequest(GameState& s) {
  s.PartyOpposition[s.RequestParty] = platform::Sat<i16>(s.PartyOpposition[s.RequestParty] + kRefusalAnger);
}

void frmMain::Request() {
  Enabled = false;
  if (std::all_of(s_.RequestDone.begin() + 1, s_.RequestDone.begin() + 1 + kTypes, [](u8 d) { return d == 1; }))
    std::fill(s_.RequestDone.begin() + 1, s_.RequestDone.begin() + 1 + kTypes, u8{0});

  game_.random.Reseed();
  s_.RequestType = platform::Sat<u8>(game_.random.Die(14 - s_.DifficultyLevel));
  if (s_.RequestType == 3 && s_.PartyPopulation[Party::Prisoners] == 0) {
    EndEpisode();
    s_.RequestType = kNoRequest;
    return;
  }
  if (s_.RequestType > kTypes) {
    EndEpisode();
    return;
  }
  while (s_.RequestDone[s_.RequestType] == 1) s_.RequestType = s_.RequestType == kTypes ? 1 : s_.RequestType + 1;
  s_.RequestDone[s_.RequestType] = 1;

  s_.RequestParty = static_cast<u8>(kRequestParty[s_.RequestType]);
  Enabled = false;
  game_.Get<frmShow2>()("Label8").Caption = std::string("A request from the ") + PartyName(s_.RequestParty);
  ShowAction2();
}

void frmMain::ShowAction2() {
  if (s_.RequestType == 3 && s_.PartyPopulation[Party::Prisoners] == 0) {
    Enabled = true;
    return;
  }
  Enabled = false;
  std::shared_ptr<const EffectFile> file = ReadRequestFile(game_, s_.RequestType);
  if (!file) {
    // No request this month: the type stays open for the round.
    s_.RequestDone[s_.RequestType] = 0;
    Enabled = true;
    return;
  }
  frmShow2& dialog = game_.Get<frmShow2>();
  dialog.Fill(*file);
  dialog.Show(true);
}

void frmMain::MakeRequest() {
  if (std::shared_ptr<const EffectFile> file = ReadRequestFile(game_, s_.RequestType)) {
    GrantPartyRequest(s_, *file);
    game_.Say(file->Outcome());
  }
  EndEpisode();
}

void frmMain::DontMakeRequest() {
  RefusePartyRequest(s_);
  EndEpisode();
}

}  // namespace zk
