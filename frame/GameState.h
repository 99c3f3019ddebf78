// The game state record: one set of values for the whole run, filled at the
// start of a reign and reset by the restart.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <variant>

#include "platform/Display.h"

namespace zk {

using i16 = std::int16_t;
using i32 = std::int32_t;
using u8 = std::uint8_t;

enum Party : int { None = 0, Workers = 1, Peasants, Businessmen, Industrialists, Landowners, Army, Police, Guerrillas, Prisoners };
enum Difficulty : int { Easy = 0, Normal = 1, Hard = 2 };
enum Neighbor : int { Hermosita = 1, Feraz = 2, Descalza = 3 };
enum ExpenseLine : int {
  StateExpenses = 0, Education, HealthCare, Allowances, ArmyLine, PoliceLine, Prisons, Unemployment, WarExpenses, PersonalArmyLine
};
enum ChiefField : int { Rank = 0, Name = 1, Ability = 2, Ambition = 3 };
enum ChiefPost : int { ArmyChiefPost = 1, PoliceChiefPost = 2 };

// What a prisoner costs the Prisons line a month.
inline constexpr i32 kPrisonerKeep = 40;

// A cell of a chief table holds a number or a text.
struct ChiefCell {
  std::variant<std::int32_t, std::string> value{0};
  ChiefCell() = default;
  ChiefCell(std::int32_t n) : value(n) {}
  ChiefCell(std::string s) : value(std::move(s)) {}
  ChiefCell(const char* s) : value(std::string(s)) {}
  bool IsText() const { return std::holds_alternative<std::string>(value); }
  // As shown: a number in plain digits.
  std::string Text() const;
  // As counted: a text counts as 0.
  std::int32_t Number() const;
  bool operator==(const ChiefCell&) const = default;
};

using ChiefRow = std::array<ChiefCell, 4>;
using ChiefTable = std::array<ChiefRow, 11>;

// A candidate already appointed: his row keeps the name "EMPTY".
bool UsedRow(const ChiefRow& row);

struct GameState {
  // Groups, indexed by Party 1..9 (element 0 unused).
  std::array<i16, 10> PartyStrength{};
  std::array<float, 10> StrengthPercent{};
  std::array<i16, 10> PartyOpposition{};
  std::array<i32, 10> PartyPopulation{};

  // Economy.
  std::array<i32, 10> Expenses{};
  i32 TotalExpenses = 0;
  std::array<i32, 6> IncomePerPerson{};
  std::array<u8, 6> TaxRate{};
  std::array<i32, 6> TaxIncome{};
  i32 TotalTaxIncome = 0;
  i32 Treasury = 0;
  i32 SwissBankAccount = 0;

  // Derived values.
  i32 Popularity = 0;
  i32 TotalPopulation = 0;
  i16 TotalStrength = 0;
  i16 PersonalArmyPercent = 0;

  // The president and his reign.
  std::string PresidentName;
  i16 PersonalArmy = 0;
  i32 PersonalArmyMembers = 0;
  i16 PresidentDead = 0;
  i16 MonthsInPower = 0;
  u8 DifficultyLevel = 0;
  u8 AssassinationAttempts = 0;
  u8 Revolutions = 0;
  i32 Victims = 0;
  u8 PartyAttempts = 0;
  i16 ReignStarted = 0;
  i16 SpareInteger = 0;
  i32 SpareLong = 0;
  i32 SavedScore = 0;

  // Outside powers and wars.
  i16 AmericanOpposition = 0;
  i16 HermositaStrength = 0, FerazStrength = 0, DescalzaStrength = 0;
  u8 WarState = 0;
  u8 AttackingGuerrillas = 0;
  u8 AidAsked = 0;
  u8 AidWait = 0;
  u8 UsaBases = 0;
  u8 UsaNavalBase = 0, UsaAirBase = 0;
  u8 IslandsSold = 0;

  // Chiefs.
  ChiefTable PoliceChiefs{};
  ChiefTable ArmyChiefs{};
  u8 PoliceFailed = 0;
  i16 NameIndex = 0;
  u8 CoupChief = 0;
  u8 ChiefKilled = 0;

  // Marks of the month and of the reign.
  i16 ActionIndex = 0;
  std::array<u8, 26> ActionDone{};
  std::array<u8, 10> EventDone{};
  std::array<u8, 10> RequestDone{};
  std::array<u8, 8> AssasinCooldown{};
  std::array<u8, 8> RevCooldown{};
  std::array<u8, 7> ChiefNewsDone{};
  u8 OppositionEventDone = 0;
  u8 EventRoll = 0, OfferKind = 0;
  i32 CompensationAmount = 0;
  u8 RequestType = 0, RequestParty = 0;

  // Revolution and civil war.
  u8 RevStarter = 0;
  i16 RevStrength = 0, RevPercent = 0, OwnStrength = 0;
  u8 AllyParty = 0;
  u8 MassRevolution = 0;
  std::array<u8, 10> InRevolution{};
  std::array<std::array<i16, 2>, 8> RevTable{};
  std::array<u8, 8> ButtonParty{};
  std::array<std::array<u8, 2>, 9> AttemptStrength{};
  std::array<u8, 6> AssasinSoundPlayed{};

  // Scratch values.
  i16 Tmp = 0;
  u8 LoopCounter = 0, InnerLoopCounter = 0;

  // Values of the program rather than of a reign.
  u8 RestartArmed = 0;
  u8 DisplayModeSet = 0;
  platform::DisplayMode SavedDisplayMode{};
  i32 DisplayChangeParam = 0;
  u8 SaveSlot = 0;

  bool operator==(const GameState&) const = default;
};

// A group's name as the game writes it ("Workers" ... "Prisoners"); empty
// for anything else.
const char* PartyName(int party);

// Strength bookkeeping: floors, TotalStrength and the shares.
void FixNum(GameState& s);
// TotalStrength (held at its limit), the nine shares and PersonalArmyPercent
// from the strengths as they stand; no strength is held at its minimum.
void ShareStrengths(GameState& s);
// 100 - the population-weighted mean opposition, rounded half-even.
i32 PopularityRule(const GameState& s);
// Tax income of a taxed class k = 1..5.
i32 TaxIncomeRule(const GameState& s, int k);
// The five tax incomes and their total.
void ComputeTaxIncome(GameState& s);
// The total of the five tax incomes, held at the width of TotalTaxIncome.
i32 TaxIncomeTotal(const GameState& s);
// The sum of the ten expense lines, held at the width of TotalExpenses.
i32 ExpensesTotal(const std::array<i32, 10>& lines);
// The nine populations plus the personal army's men.
i32 PopulationTotal(const GameState& s);
// The nine strengths (plus the personal army when asked): the full sum, and
// the same held at the width of TotalStrength.
std::int64_t FullStrength(const GameState& s, bool withPersonalArmy);
i16 StrengthSum(const GameState& s, bool withPersonalArmy);
// The rebels' share in percent of the full strength, rounded half-even.
i16 RebelShare(std::int64_t rebels, std::int64_t total);
// StrengthPercent(k) for one group from the stored TotalStrength.
void StrengthShare(GameState& s, int k);
// Moves NameIndex on by one table of eleven names, back to 1 past the
// names file's end.
void AdvanceNameIndex(GameState& s);

}  // namespace zk
