// Help in a revolution and the civil-war battle: the rules that the list of
// allies, the deal and the battle apply to the record.
#pragma once

#include <memory>
#include <string>

#include "frame/GameState.h"
#include "threats/TermsFile.h"

namespace platform {
class Random;
}

namespace zk {

class Game;

// The terms' changes: the nine strengths (the Prisoners' only while there
// are prisoners), the nine oppositions and the Americans'.
void ApplyTerms(GameState& s, const TermsFile& terms);
// What party 1..7 asks besides its terms: money, budget lines and actions
// locked for the month.
void PayPrice(GameState& s, int ally);
// The sides of the battle's dice: 15 for the president's side when it is
// strictly stronger and 10 for the rebels, else the other way round.
struct BattleDice {
  int own, rebels;
};
BattleDice DiceOfBattle(const GameState& s);
// The rolls added to both sides' strengths: whether the president's side
// holds (a tie holds).
bool Battle(GameState& s, int ownRoll, int rebelRoll);
// A won battle: the revolution's parties lose strength, opposition and
// people, the personal army its dead.
void PunishRebels(GameState& s, platform::Random& random);

// Party p's terms, read and checked whole; nullptr when they cannot be
// used, with `lost` set to the message line that says why.
std::shared_ptr<const TermsFile> ReadTerms(Game& game, int p, std::string& lost);
// No party helps: the president fights with his own men alone. `lost`, the
// line that says which terms were lost (empty: none were), stays above the
// fight's until the battle.
void FightAlone(Game& game, const std::string& lost);
// The revolution sound, the two strengths on the message window (under
// `lost`, if any) and the battle's timer.
void StartCivilWar(Game& game, const std::string& lost = {});

}  // namespace zk
