// Reading a party's terms.
#include "threats/TermsFile.h"

#include <cmath>

#include "platform/Numbers.h"

namespace zk {

// Only the opening can fail here; all checks of the content are in Parse. The caller may pass a
// null `why`.
std::optional<TermsFile> TermsFile::Read(const std::string& path, std::string* why) {
  std::optional<platform::SeqReader> reader = platform::SeqReader::Open(path);
  if (!reader) {
    if (why) *why = "cannot be read";
    return std::nullopt;
  }
  return Parse(std::move(*reader), why);
}

std::optional<TermsFile> TermsFile::Parse(platform::SeqReader reader, std::string* why) {
  TermsFile file;
  for (int field = 1; field <= kFields; ++field) {
    std::optional<platform::SeqItem> item = reader.Next();
    if (!item) {
      // The field that failed is not counted: when the eighth is missing, the message says 7.
      if (why) *why = "holds only " + platform::Digits(field - 1) + " of its 20 values";
      return std::nullopt;
    }
    if (field == 1) {
      file.text_ = std::move(item->text);
      continue;
    }
    std::optional<double> n = platform::SeqNumber(*item);
    if (!n || !std::isfinite(*n)) {
      if (why) *why = "has no number in field " + platform::Digits(field);
      return std::nullopt;
    }
    // Field 1 is the text, so fields 2 to 10 become the strengths, 11 to 19 the oppositions and 20
    // the Americans' change.
    file.change_[field - 2] = *n;
  }
  return file;
}

}  // namespace zk
