// Actions on the state: whether the action list lets one be taken
// (decisions/frmActions.cpp), what it does and what is left to the windows
// (decisions/Actions.cpp).
#pragma once

#include <string>

#include "decisions/EffectFile.h"
#include "frame/GameState.h"

namespace zk {

// Why the action list refuses an action.
enum class Refusal { None, ArmyAtWar, IslandsSold, DoneThisMonth, AidTooEarly, HelicopterOwned };
// The list's answer to a click on an action. The action becomes ActionIndex
// unless the Army is at war or the islands are gone.
Refusal ChooseAction(GameState& s, int action);
// What the list says to a refusal.
std::string RefusalText(Refusal refusal, const GameState& s);

// What is left to the windows once an action is taken.
struct ActionAftermath {
  int appoint = 0;            // a ChiefPost: the player picks the post's new chief
  bool askAmericans = false;  // the Americans answer the request for aid
};

// An action carried out: its file's changes, its own rule, its mark (and
// its twin's) and the strength bookkeeping.
ActionAftermath TakeAction(GameState& s, const EffectFile& file, int action);

// The Americans' answer to a request for aid, with the aid when they give it.
const char* AidAnswer(GameState& s);

}  // namespace zk
