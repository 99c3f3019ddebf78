// What a careful president chooses, read from the state alone: the month's
// best move, the chiefs to sack, the money to bank, and the answers to the
// dialogs. The playtest's careful player and the careful monkey both play by
// these choices, through the same inputs (support/Inputs.h).
#pragma once

#include <cstdint>
#include <functional>

#include "Forecast.h"

namespace zk::careful {

// At most this many moves a month, each worth at least kWorthIt.
inline constexpr int kMovesPerMonth = 10;
inline constexpr double kWorthIt = 2.0;

// A move: an action 1..25, or a tax step as TaxMove(class, raise).
constexpr int TaxMove(int party, bool raise) { return 100 + 10 * party + (raise ? 1 : 0); }
constexpr bool IsTaxMove(int move) { return move >= 100; }
constexpr int TaxParty(int move) { return (move - 100) / 10; }
constexpr bool TaxRaise(int move) { return move % 10 != 0; }

// The move that makes the country safest and its gain; 0 when none helps.
int BestMove(const Forecast& f, const GameState& s, double& gain);

// An ambitious chief with a calm candidate to follow him, worth the sack.
bool SackArmyChief(const GameState& s);
bool SackPoliceChief(const GameState& s);

// The money to move to the Swiss bank: what lies beyond a reserve; 0 for none.
std::int32_t ToBank(const GameState& s);

// A refused month: the actions that bring money, worst first, then the tax
// raises by class.
inline constexpr int kMoneyActions[] = {15, 24, 1, 3, 5, 9, 11, 7};
inline constexpr int kMoneyTaxes[] = {5, 4, 3, 1, 2};
bool Pays(const GameState& s);

// The row (1..10) of the chief to appoint: the ablest without ambition; 0 for none.
int ChiefToChoose(const ChiefTable& list);
// Fight when the best ally gives better odds than a flight.
bool Fight(const GameState& s);
// The button (1..6) of the strongest ally among those `offered`; 0 for none.
int StrongestAlly(const GameState& s, const std::function<bool(int button)>& offered);
bool GrantRequest(const Forecast& f, const GameState& s);
bool AcceptOffer(const Forecast& f, const GameState& s);

}  // namespace zk::careful
