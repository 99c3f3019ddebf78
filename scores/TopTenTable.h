// The table of the ten best reigns kept in \Data\Top: reading, checking,
// placing a reign and writing it back.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "frame/GameState.h"
#include "platform/SeqFile.h"

namespace zk {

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
  TopTenTable table;
  TopTenFault fault = TopTenFault::None;
};
// The 70 values, seven to a row. A row reads whole when every number is
// whole and fits its column and its level is 0, 1 or 2. The rows that read
// whole keep their order at the top; rows of nobody fill the rest, and the
// fault is Broken when there are any.
TopTenRead ParseTopTen(platform::SeqReader in);
// A missing file gives a fresh table.
TopTenRead ReadTopTen(const std::string& path);
// Rewrites the file whole; false, with the old file kept, when it fails.
bool WriteTopTen(const std::string& path, const TopTenTable& table);
// Keeps the file's bytes as they are beside it, in `path`.bad, before it is
// rewritten; false when they could not be kept.
bool KeepBrokenTopTen(const std::string& path);

}  // namespace zk
