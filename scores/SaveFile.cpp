// Writing and reading a saved game and the slots' descriptions.
#include "scores/SaveFile.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>

namespace zk {

using platform::SeqItem;
using platform::SeqReader;
using platform::SeqWriter;

namespace {

// Every saved value in the order of its line. `s` is a GameState, const for
// the writer; `v` is called once per line with the field.
template <class S, class V>
void EachSavedLine(S& s, V&& v) {
  // Writer and reader both walk this one list, so its order is the file format: a line added,
  // dropped or moved shifts all that follow, and games saved before no longer read right. The
  // loops that start at 1 leave element 0 out of the file; after a load it holds what the base
  // record held.
  for (int k = 1; k <= 9; ++k) v(s.PartyStrength[k]);        // 1-9
  for (int k = 1; k <= 9; ++k) v(s.StrengthPercent[k]);      // 10-18
  v(s.PoliceFailed);                                         // 19
  for (int k = 1; k <= 9; ++k) v(s.PartyOpposition[k]);      // 20-28
  for (int k = 1; k <= 9; ++k) v(s.PartyPopulation[k]);      // 29-37
  for (int k = 0; k <= 9; ++k) v(s.Expenses[k]);             // 38-47
  v(s.TotalExpenses);                                        // 48
  for (int k = 1; k <= 5; ++k) v(s.IncomePerPerson[k]);      // 49-53
  for (int k = 1; k <= 5; ++k) v(s.TaxRate[k]);              // 54-58
  for (int k = 1; k <= 5; ++k) v(s.TaxIncome[k]);            // 59-63
  v(s.TotalTaxIncome);                                       // 64
  v(s.Treasury);                                             // 65
  v(s.Popularity);                                           // 66
  v(s.ReignStarted);                                         // 67
  v(s.TotalPopulation);                                      // 68
  v(s.PersonalArmy);                                         // 69
  v(s.AmericanOpposition);                                   // 70
  v(s.TotalStrength);                                        // 71
  v(s.ActionIndex);                                          // 72
  v(s.SpareInteger);                                         // 73
  v(s.SpareLong);                                            // 74
  v(s.SwissBankAccount);                                     // 75
  v(s.MonthsInPower);                                        // 76
  v(s.WarState);                                             // 77
  v(s.AttackingGuerrillas);                                  // 78
  v(s.AidAsked);                                             // 79
  v(s.AidWait);                                              // 80
  v(s.PersonalArmyPercent);                                  // 81
  v(s.PersonalArmyMembers);                                  // 82
  v(s.NameIndex);                                            // 83
  v(s.HermositaStrength);                                    // 84
  v(s.FerazStrength);                                        // 85
  v(s.DescalzaStrength);                                     // 86
  v(s.UsaBases);                                             // 87
  v(s.PartyAttempts);                                        // 88
  // ParseSave reports a bad level under this line's number, 89, so the two must change together.
  v(s.DifficultyLevel);                                      // 89
  v(s.AssassinationAttempts);                                // 90
  v(s.Revolutions);                                          // 91
  v(s.Victims);                                              // 92
  v(s.SavedScore);                                           // 93
  // From here the number of lines comes from the arrays' own sizes, so resizing one in GameState
  // changes the file's layout. The tables of chiefs go row by row, 44 cells each.
  for (auto& x : s.ChiefNewsDone) v(x);                      // 94-100
  for (auto& row : s.PoliceChiefs)                           // 101-144
    for (auto& cell : row) v(cell);
  for (auto& row : s.ArmyChiefs)                             // 145-188
    for (auto& cell : row) v(cell);
  for (auto& x : s.ActionDone) v(x);                         // 189-214
  for (auto& x : s.EventDone) v(x);                          // 215-224
  for (auto& x : s.RequestDone) v(x);                        // 225-234
  for (auto& x : s.AssasinCooldown) v(x);                    // 235-242
  for (auto& x : s.RevCooldown) v(x);                        // 243-250
}

// A share as few digits as read back to the same single.
std::string ShareText(float f) {
  // The reader refuses a share that is not finite, and the whole save with it, so 0 is written
  // instead.
  if (!std::isfinite(f)) return "0";
  char buf[32];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, f);
  return ec == std::errc() ? std::string(buf, end) : std::string("0");
}

// Takes the item only when the number fills all of it: "12" and "-12" pass, while "12.5" stops at
// the point and "+12" at the sign. A quoted item is refused even when it holds digits, and so is a
// number too large for 64 bits.
std::optional<std::int64_t> WholeNumber(const SeqItem& item) {
  if (item.quoted || item.text.empty()) return std::nullopt;
  std::int64_t v = 0;
  const char* b = item.text.data();
  const char* e = b + item.text.size();
  auto [p, ec] = std::from_chars(b, e, v);
  if (ec != std::errc() || p != e) return std::nullopt;
  return v;
}

// The visitor that fills a record from the file, one item for each field. It keeps the first fault
// and the line where it happened.
class LineReader {
 public:
  explicit LineReader(SeqReader& in) : in_(in) {}

  template <class T>
  void operator()(T& field) {
    // EachSavedLine cannot be stopped halfway, so after a fault the remaining calls fall through
    // here. They read nothing more, and the line number stays at the fault.
    if (fault != SaveFault::None) return;
    ++line;
    std::optional<SeqItem> item = in_.Next();
    if (!item) {
      fault = SaveFault::Short;
      return;
    }
    if (!Take(*item, field)) fault = SaveFault::BadValue;
  }

  SaveFault fault = SaveFault::None;
  int line = 0;

 private:
  template <class T>
  static bool Take(const SeqItem& item, T& field) {
    // Floats and chief cells have overloads of their own below; a field of any other type that is
    // not an integer fails to build here.
    static_assert(std::is_integral_v<T>);
    std::optional<std::int64_t> v = WholeNumber(item);
    // The limits are those of the field, so a value is refused rather than wrapped: an unsigned
    // one-byte field takes 255 but not 256.
    if (!v || *v < std::numeric_limits<T>::min() || *v > std::numeric_limits<T>::max()) return false;
    field = static_cast<T>(*v);
    return true;
  }
  static bool Take(const SeqItem& item, float& field) {
    if (item.quoted || item.text.empty()) return false;
    float v = 0;
    const char* b = item.text.data();
    const char* e = b + item.text.size();
    auto [p, ec] = std::from_chars(b, e, v);
    // The number must fill the whole item, and texts that parse as infinity or NaN are refused.
    if (ec != std::errc() || p != e || !std::isfinite(v)) return false;
    field = v;
    return true;
  }
  static bool Take(const SeqItem& item, ChiefCell& cell) {
    // The quotes alone decide what the cell becomes: "12" in quotes is text, a bare 12 is a
    // number, and bare text that is no number is a bad value.
    if (item.quoted) {
      cell = ChiefCell(item.text);
      return true;
    }
    std::int32_t n = 0;
    if (!Take(item, n)) return false;
    cell = ChiefCell(n);
    return true;
  }

  SeqReader& in_;
};

}  // namespace

void WriteSave(SeqWriter& out, const GameState& s) {
  EachSavedLine(s, [&out](const auto& field) {
    using T = std::decay_t<decltype(field)>;
    if constexpr (std::is_same_v<T, ChiefCell>) {
      if (field.IsText())
        out.Text(field.Text());
      else
        out.Number(static_cast<std::int64_t>(field.Number()));
    } else if constexpr (std::is_same_v<T, float>) {
      // Written as the double that its shortest text reads as, so that the
      // file holds "12.5", not the single's every binary digit.
      const std::string text = ShareText(field);
      // For the single 0.1 the text gives the double 0.1; widening the single itself would give
      // about 0.10000000149.
      double d = 0;
      std::from_chars(text.data(), text.data() + text.size(), d);
      out.Number(d);
    } else {
      out.Number(static_cast<std::int64_t>(field));
    }
  });
}

bool WriteSaveFile(const std::string& path, const GameState& s) {
  SeqWriter out(path);
  WriteSave(out, s);
  // WriteSave returns nothing, so this result is the caller's one sign of whether the save was
  // made.
  return out.Commit();
}

SaveRead ParseSave(SeqReader in, const GameState& base) {
  // Reading goes into a copy: fields the file does not hold keep the base's values, and a fault
  // halfway leaves the caller's record untouched.
  GameState loaded = base;
  LineReader reader(in);
  // The reader is passed by reference, so its fault and line can be read after the walk.
  EachSavedLine(loaded, reader);
  SaveRead read;
  if (reader.fault == SaveFault::None && loaded.DifficultyLevel > Hard) {
    // No level of the game: nothing could score or show it.
    reader.fault = SaveFault::BadValue;
    reader.line = 89;
  }
  if (reader.fault != SaveFault::None) {
    read.fault = reader.fault;
    read.line = reader.line;
    return read;
  }
  // Whatever follows the last saved value is never read.
  read.state = std::move(loaded);
  // The state is filled in on this path alone; a read with a fault returns without one.
  return read;
}

SaveRead ReadSaveFile(const std::string& path, const GameState& base) {
  std::optional<SeqReader> in = SeqReader::Open(path);
  // Whatever keeps the file from opening is reported as Missing, with no line set.
  if (!in) {
    SaveRead read;
    read.fault = SaveFault::Missing;
    return read;
  }
  return ParseSave(std::move(*in), base);
}

std::string SaveFaultText(const SaveRead& read, int slot) {
  const std::string where = "slot " + std::to_string(slot) + " (Save\\Save" + std::to_string(slot) + ")";
  switch (read.fault) {
    case SaveFault::None:
      return {};
    case SaveFault::Missing:
      return "Mr.President, there is no game saved in " + where + ".";
    case SaveFault::Short:
      return "Mr.President, the game in " + where + " is cut short at line " + std::to_string(read.line) +
             ": nothing was loaded.";
    case SaveFault::BadValue:
      // The message for a bad value stands after the switch, so that every path returns a text.
      break;
  }
  return "Mr.President, the game in " + where + " is broken at line " + std::to_string(read.line) +
         ": nothing was loaded.";
}

// No value means the file did not open; an empty list means it opened but held no descriptions.
std::optional<std::vector<std::string>> ReadSlotNames(const std::string& path) {
  std::optional<SeqReader> in = SeqReader::Open(path);
  if (!in) return std::nullopt;
  std::vector<std::string> names;
  std::size_t kept = 0;  // blank lines at the end hold no description
  while (std::optional<SeqItem> item = in->Next()) {
    names.push_back(item->text);
    // A blank counts once something follows it: "A", blank, "C", blank gives three names, the
    // second empty. A quoted empty item counts even at the end.
    if (item->quoted || !item->text.empty()) kept = names.size();
  }
  names.resize(kept);
  return names;
}

bool WriteSlotNames(const std::string& path, const std::array<std::string, 5>& names) {
  SeqWriter out(path);
  // All five names are written each time, so the caller must pass the unchanged ones as well.
  for (const std::string& name : names) out.Text(name);
  return out.Commit();
}

}  // namespace zk
