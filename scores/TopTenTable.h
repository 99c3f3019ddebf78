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

// Missing: there is no file. Unreadable: there is one, but it cannot be
// opened or is far larger than a table; nothing of it is read.
enum class TopTenFault { None, Missing, Broken, Unreadable };
struct TopTenRead {
  TopTenTable table;
  TopTenFault fault = TopTenFault::None;
};
// The 70 values, seven to a row. A row reads whole when every number is
// whole and fits its column and its level is 0, 1 or 2. The rows that read
// whole keep their order at the top; rows of nobody fill the rest, and the
// fault is Broken when there are any.
TopTenRead ParseTopTen(platform::SeqReader in);
// A missing or unreadable file gives a fresh table.
TopTenRead ReadTopTen(const std::string& path);
// Rewrites the file whole; false, with the old file kept, when it fails.
bool WriteTopTen(const std::string& path, const TopTenTable& table);
// Keeps the file's bytes as they are beside it, in `path`.bad, before it is
// rewritten; false when they could not be kept.
bool KeepBrokenTopTen(const std::string& path);

// A finished reign placed into the file's table as PlaceInTopTen does, and
// the table written back. Reading, placing and writing are one step that
// another copy of the game storing a reign at the same moment waits for.
// A file that is there but unreadable is never written over, and a broken
// one is kept first (KeepBrokenTopTen).
struct TopTenStore {
  TopTenRead read;      // the table with the reign placed, and what its reading found
  bool locked = false;  // false: the table was not to be had alone, and nothing was written
  bool saved = false;
};
TopTenStore StoreReign(const std::string& path, const TopTenRow& row, std::int64_t placingScore);

}  // namespace zk
