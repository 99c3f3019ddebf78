// Reading an effect file.
#include "decisions/EffectFile.h"

#include <cmath>

#include "platform/Numbers.h"

namespace zk {

// Turns an effect file into a checked object or a reason for refusing it. Opening and parsing are
// separate steps, and a failure in either yields no partly filled object.
std::optional<EffectFile> EffectFile::Read(const std::string& path, std::string* why) {
  std::optional<platform::SeqReader> reader = platform::SeqReader::Open(path);
  if (!reader) {
    if (why) *why = "cannot be read";
    return std::nullopt;
  }
  return Parse(std::move(*reader), why);
}

std::optional<EffectFile> EffectFile::Parse(platform::SeqReader reader, std::string* why) {
  EffectFile file;
  for (int field = 1; field <= kFields; ++field) {
    std::optional<platform::SeqItem> item = reader.Next();
    if (!item) {
      if (why) *why = "holds only " + platform::Digits(field - 1) + " of its 22 values";
      return std::nullopt;
    }
    if (field <= kChanges) {
      std::optional<double> n = platform::SeqNumber(*item);
      // Infinities and NaN are refused too, as changes go straight into sums on the state.
      if (!n || !std::isfinite(*n)) {
        if (why) *why = "has no number in field " + platform::Digits(field);
        return std::nullopt;
      }
      file.change_[field - 1] = *n;
    }
    // Moving the text out must come after the number is read from the same item.
    file.text_[field - 1] = std::move(item->text);
  }
  return file;
}

}  // namespace zk
