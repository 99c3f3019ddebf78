// Strength bookkeeping and the derived values of the record.
#include "frame/GameState.h"

#include "platform/Numbers.h"

using platform::Sat;

namespace zk {

std::string ChiefCell::Text() const {
  if (auto* s = std::get_if<std::string>(&value)) return *s;
  return std::to_string(std::get<std::int32_t>(value));
}

std::int32_t ChiefCell::Number() const {
  if (auto* n = std::get_if<std::int32_t>(&value)) return *n;
  return 0;
}

bool UsedRow(const ChiefRow& row) { return row[Name].IsText() && row[Name].Text() == "EMPTY"; }

const char* PartyName(int party) {
  static const char* const kNames[10] = {"",     "Workers", "Peasants",   "Businessmen", "Industrialists",
                                         "Landowners", "Army",    "Police", "Guerrillas",  "Prisoners"};
  return party >= 1 && party <= 9 ? kNames[party] : "";
}

// Adds in 64 bits, because ten strengths at the i16 limit of 32767 would make 327670; the sum is
// narrowed only where it is stored or returned as an i16.
std::int64_t FullStrength(const GameState& s, bool withPersonalArmy) {
  std::int64_t sum = withPersonalArmy ? s.PersonalArmy : 0;
  for (int k = 1; k <= 9; ++k) sum += s.PartyStrength[k];
  return sum;
}

i16 StrengthSum(const GameState& s, bool withPersonalArmy) { return Sat<i16>(FullStrength(s, withPersonalArmy)); }

i16 RebelShare(std::int64_t rebels, std::int64_t total) {
  return Sat<i16>(platform::SafeQuotient(static_cast<double>(rebels), static_cast<double>(total)) * 100.0);
}

// Divides by the stored TotalStrength, so that must be up to date before the call; the other eight
// shares stay as they are.
void StrengthShare(GameState& s, int k) {
  s.StrengthPercent[k] = static_cast<float>(platform::SafeQuotient(s.PartyStrength[k], s.TotalStrength) * 100.0);
}

void ShareStrengths(GameState& s) {
  // The shares come from the full sum, even when the stored total is held at
  // its limit, so that they always add up to 100.
  const std::int64_t sum = FullStrength(s, true);
  s.TotalStrength = Sat<i16>(sum);
  const double total = static_cast<double>(sum);
  for (int k = 1; k <= 9; ++k)
    s.StrengthPercent[k] = static_cast<float>(platform::SafeQuotient(s.PartyStrength[k], total) * 100.0);
  s.PersonalArmyPercent = Sat<i16>(platform::SafeQuotient(s.PersonalArmy, total) * 100.0);
}

// The floors come before the shares, which are taken from the raised values. Groups 1 to 8 keep at
// least 1, while the prisoners may stand at 0.
void FixNum(GameState& s) {
  for (int k = 1; k <= 8; ++k)
    if (s.PartyStrength[k] < 1) s.PartyStrength[k] = 1;
  if (s.PartyStrength[9] < 0) s.PartyStrength[9] = 0;
  ShareStrengths(s);
}

// An index of 98 moves to 109, while 99 would give 110 and goes back to 1.
void AdvanceNameIndex(GameState& s) { s.NameIndex = s.NameIndex + 11 > 109 ? 1 : static_cast<i16>(s.NameIndex + 11); }

i32 PopularityRule(const GameState& s) {
  // Adds up the opposed people: 1000 people at an opposition of 40 add 400. The personal army's
  // men count in TotalPopulation but add nothing here. Opposition above 100 can bring the result
  // below zero, which the upper feedback steps of SecondHalf need.
  double sum = 0;
  for (int k = 1; k <= 9; ++k) sum += static_cast<double>(s.PartyPopulation[k]) / 100.0 * s.PartyOpposition[k];
  if (s.TotalPopulation == 0) return Sat<i32>(100.0);
  return Sat<i32>(100.0 - sum / s.TotalPopulation * 100.0);
}

i32 TaxIncomeRule(const GameState& s, int k) {
  // The product is held at the i32 limit before the rate is applied. The starting workers give 140
  // * 2206140 = 308859600, and at a rate of 2 an income of 6177192.
  i32 product = Sat<i32>(static_cast<std::int64_t>(s.IncomePerPerson[k]) * s.PartyPopulation[k]);
  return Sat<i32>(static_cast<double>(product) / 100.0 * s.TaxRate[k]);
}

void ComputeTaxIncome(GameState& s) {
  std::int64_t total = 0;
  for (int k = 1; k <= 5; ++k) {
    s.TaxIncome[k] = TaxIncomeRule(s, k);
    total += s.TaxIncome[k];
  }
  s.TotalTaxIncome = Sat<i32>(total);
}

i32 TaxIncomeTotal(const GameState& s) {
  std::int64_t total = 0;
  for (int k = 1; k <= 5; ++k) total += TaxIncomeRule(s, k);
  return Sat<i32>(total);
}

i32 ExpensesTotal(const std::array<i32, 10>& lines) {
  std::int64_t total = 0;
  for (i32 e : lines) total += e;
  return Sat<i32>(total);
}

i32 PopulationTotal(const GameState& s) {
  std::int64_t sum = s.PersonalArmyMembers;
  for (int k = 1; k <= 9; ++k) sum += s.PartyPopulation[k];
  return Sat<i32>(sum);
}

}  // namespace zk
