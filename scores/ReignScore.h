// The score of a reign, and the table of the ten best reigns kept in
// \Data\Top: reading, checking, placing a reign and writing it back.
#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "frame/GameState.h"
#include "platform/SeqFile.h"

namespace zk {

// 1 for Easy, 1.2 for Normal, 1.4 for Hard.
double LevelMultiplier(int level);

// multiplier x (fortune + months x 2,000,000 + attempts x 5,000,000 +
// revolutions x 10,000,000); the victims never count.
double ReignScore(i32 fortune, i16 months, u8 attempts, u8 revolutions, double multiplier);
// The score of the reign in the record, as it stands.
double ReignScore(const GameState& s);
// A score in points: score / 100,000 as "#,##0".
std::string ScorePoints(double score);

// A row of the table: a finished reign.
struct TopTenRow {
  std::string name;
  i32 fortune = 0;
  i16 months = 0;
  u8 attempts = 0;
  u8 revolutions = 0;
  i32 victims = 0;
  u8 level = Easy;
  bool operator==(const TopTenRow&) const = default;
};
using TopTenTable = std::array<TopTenRow, 10>;

// The finished reign of the record as a row.
TopTenRow RowOf(const GameState& s);
double RowScore(const TopTenRow& row);
// A score rounded to a whole number, halves to even. Kept 64 bits wide, so
// that a very long reign is never clipped into a false tie.
std::int64_t RoundedScore(double score);

// Puts the reign into the table above the first row, from the top, whose
// rounded score is lower than or equal to `placingScore`; the rows below
// move down and the last one drops out. Returns the row taken, or -1 when
// the reign does not enter.
int PlaceInTopTen(TopTenTable& table, const TopTenRow& row, std::int64_t placingScore);

// The sentence a row shows beside its rank.
std::string RowText(const TopTenRow& row, double score);

// Ten rows of nobody, so that the first reigns enter.
TopTenTable FreshTopTen();

enum class TopTenFault { None, Missing, Broken };
struct TopTenRead {
  TopTenTable table;   // a fresh table unless the file read
  TopTenFault fault = TopTenFault::None;
};
// The 70 values, checked: every number whole and within its column, every
// level 0, 1 or 2. nullopt when the text is no complete table.
std::optional<TopTenTable> ParseTopTen(platform::SeqReader in);
TopTenRead ReadTopTen(const std::string& path);
// Rewrites the file whole; false, with the old file kept, when it fails.
bool WriteTopTen(const std::string& path, const TopTenTable& table,
                 std::size_t byteLimit = std::numeric_limits<std::size_t>::max());

}  // namespace zk
