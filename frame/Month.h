// The month's rules on the state (frame/Month.cpp): the budget that its first
// half settles, the threat that its second step takes, its second half.
#pragma once

#include <cstdint>

#include "frame/GameState.h"

namespace zk {

// What a man of the personal army is paid a month.
inline constexpr i32 kPersonalArmyManPay = 5500;

// The figures the first half settles the budget by: the personal army's
// line, the population total, the tax incomes and the total of the expenses.
void SettleFigures(GameState& s);
// The tax income less the expenses, as the figures stand.
std::int64_t Balance(const GameState& s);
// The balance that the next "Proceed" settles.
std::int64_t NextBalance(const GameState& s);
// False when the treasury cannot cover the balance's deficit: the month is
// refused.
bool Covers(const GameState& s, std::int64_t balance);

// The month's second step takes the first of these that holds (a war comes
// second), else the chain of coups, revolutions, attempts and events.
inline constexpr i16 kCiaOpposition = 70;     // the Americans' opposition above it
inline constexpr i16 kPrisonersRising = 12;   // the prisoners' strength from it on
inline constexpr i16 kGuerrillasRising = 15;  // the guerrillas' strength from it on
bool CiaStrikes(const GameState& s);
bool PrisonersRise(const GameState& s);
bool GuerrillasRise(const GameState& s);

// The month's second half: cooldowns, prison unrest, the flight to the
// guerrillas and their growth, the angry parties, the feedback of a low
// popularity, and the strength bookkeeping.
void SecondHalf(GameState& s);

}  // namespace zk
