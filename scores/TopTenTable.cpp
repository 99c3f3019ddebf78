// The top-ten table and its file.
#include "scores/TopTenTable.h"

#include <chrono>
#include <cmath>
#include <limits>
#include <optional>

#include "platform/FileLock.h"
#include "platform/FileReplace.h"
#include "platform/Numbers.h"
#include "scores/ReignScore.h"

namespace zk {

using platform::FormatThousands;

TopTenRow RowOf(const GameState& s) {
  TopTenRow row;
  row.name = s.PresidentName;
  row.fortune = s.SwissBankAccount;
  row.months = s.MonthsInPower;
  row.attempts = s.AssassinationAttempts;
  row.revolutions = s.Revolutions;
  row.victims = s.Victims;
  row.level = s.DifficultyLevel <= Hard ? s.DifficultyLevel : static_cast<u8>(Normal);
  return row;
}

double RowScore(const TopTenRow& row) {
  return ReignScore(row.fortune, row.months, row.attempts, row.revolutions, LevelMultiplier(row.level));
}

std::int64_t RoundedScore(double score) { return platform::Sat<std::int64_t>(score); }

int PlaceInTopTen(TopTenTable& table, const TopTenRow& row, std::int64_t placingScore) {
  for (int k = 0; k < 10; ++k) {
    if (RoundedScore(RowScore(table[k])) > placingScore) continue;
    for (int j = 9; j > k; --j) table[j] = table[j - 1];
    table[k] = row;
    return k;
  }
  return -1;
}

std::string RowText(const TopTenRow& row, double score) {
  static const char* const kWords[3] = {"easy", "normal", "hard"};
  const char* word = kWords[row.level <= Hard ? row.level : int{Normal}];
  return "President " + row.name + " made it alive at " + word + " level, with a score of " + ScorePoints(score) +
         " points. He gained a fortune of " + FormatThousands(row.fortune) + ", by staying in power for " +
         platform::Digits(row.months) + " months and encountering " + platform::Digits(row.attempts) +
         " assasinations and " + platform::Digits(row.revolutions) + " revolutions! He has the blood of " +
         FormatThousands(row.victims) + " people on his hands!";
}

TopTenTable FreshTopTen() {
  TopTenTable table;
  for (TopTenRow& row : table) row.name = "Nobody";
  return table;
}

namespace {

// The next value as a whole number that fits T; nullopt for anything else.
template <class T>
std::optional<T> WholeNumber(platform::SeqReader& in) {
  std::optional<platform::SeqItem> item = in.Next();
  if (!item) return std::nullopt;
  std::optional<double> v = platform::SeqNumber(*item);
  if (!v || *v != std::trunc(*v)) return std::nullopt;
  if (*v < static_cast<double>(std::numeric_limits<T>::min()) ||
      *v > static_cast<double>(std::numeric_limits<T>::max()))
    return std::nullopt;
  return static_cast<T>(*v);
}

}  // namespace

TopTenRead ParseTopTen(platform::SeqReader in) {
  TopTenRead read{FreshTopTen(), TopTenFault::None};
  int kept = 0;
  for (int r = 0; r < 10; ++r) {
    // All seven values are taken, so that a bad one spoils its own row only.
    std::optional<platform::SeqItem> name = in.Next();
    auto fortune = WholeNumber<i32>(in);
    auto months = WholeNumber<i16>(in);
    auto attempts = WholeNumber<u8>(in);
    auto revolutions = WholeNumber<u8>(in);
    auto victims = WholeNumber<i32>(in);
    auto level = WholeNumber<u8>(in);
    if (!name || !fortune || !months || !attempts || !revolutions || !victims || !level || *level > Hard) {
      read.fault = TopTenFault::Broken;
      continue;
    }
    read.table[kept++] = {name->text, *fortune, *months, *attempts, *revolutions, *victims, *level};
  }
  return read;
}

TopTenRead ReadTopTen(const std::string& path) {
  bool missing = false;
  std::optional<platform::SeqReader> in = platform::SeqReader::Open(path, &missing);
  if (!in) return {FreshTopTen(), missing ? TopTenFault::Missing : TopTenFault::Unreadable};
  return ParseTopTen(std::move(*in));
}

bool WriteTopTen(const std::string& path, const TopTenTable& table) {
  platform::SeqWriter out(path);
  for (const TopTenRow& row : table) {
    out.Text(row.name);
    out.Number(std::int64_t{row.fortune});
    out.Number(std::int64_t{row.months});
    out.Number(std::int64_t{row.attempts});
    out.Number(std::int64_t{row.revolutions});
    out.Number(std::int64_t{row.victims});
    out.Number(std::int64_t{row.level});
  }
  return out.Commit();
}

bool KeepBrokenTopTen(const std::string& path) {
  // Kept whole like every file the game writes: a kill mid-copy leaves the
  // old Top.bad, never half of the new one.
  const std::optional<std::string> bytes = platform::ReadWholeFile(path);
  return bytes && platform::ReplaceFile(path + ".bad", *bytes);
}

TopTenStore StoreReign(const std::string& path, const TopTenRow& row, std::int64_t placingScore) {
  // Another copy holds the lock for a read and two writes at most; one that
  // holds it far longer is stuck, and the reign is not stored.
  const platform::FileLock lock(path, std::chrono::seconds(5));
  TopTenStore store{ReadTopTen(path)};
  PlaceInTopTen(store.read.table, row, placingScore);
  store.locked = lock.Held();
  // A table that is there is never written over unread.
  if (!store.locked || store.read.fault == TopTenFault::Unreadable) return store;
  const bool kept = store.read.fault != TopTenFault::Broken || KeepBrokenTopTen(path);
  store.saved = kept && WriteTopTen(path, store.read.table);
  return store;
}

}  // namespace zk
