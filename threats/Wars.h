// Wars and offers on the state (threats/Wars.cpp): the dice of a war and its
// end, and the two answers to an offer.
#pragma once

#include <string>

#include "frame/GameState.h"

namespace zk {

// The sides of the army's and the enemy's dice: 15 for an army strictly
// stronger than the enemy and 10 for the enemy, else the other way round.
struct WarDice {
  int army, enemy;
};
WarDice DiceOfWar(const GameState& s);
// Whether the army wins the war in WarState with these rolls.
bool WarWon(const GameState& s, int armyRoll, int enemyRoll);
// The war's end: peace, the state expenses of peace, and the changes of a
// victory or a defeat.
void EndWar(GameState& s, bool won);

// The answers to the month's offer (OfferKind), each with the strength
// bookkeeping and the month's second half. An accepted offer returns its
// message, empty for none.
std::string TakeOffer(GameState& s);
void TurnDownOffer(GameState& s);

}  // namespace zk
