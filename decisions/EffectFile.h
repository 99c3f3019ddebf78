// An effect file: the changes an action or a party request brings to the
// country, its heading, its side effects and its outcome message.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "platform/SeqFile.h"

namespace zk {

class EffectFile {
 public:
  static constexpr int kFields = 22;
  static constexpr int kChanges = 19;  // fields 1 to 19 are numbers

  // Reads and checks the whole file. nullopt when it is missing, holds fewer
  // than 22 values or has a change that is no number; `why` then says which.
  static std::optional<EffectFile> Read(const std::string& path, std::string* why = nullptr);
  static std::optional<EffectFile> Parse(platform::SeqReader reader, std::string* why = nullptr);

  // Field 1 to 22 as written: an empty field empty, a quoted one without
  // its quotes.
  const std::string& Text(int field) const { return text_[field - 1]; }
  // Change 1 to 19: strengths 1-9, oppositions 10-18, the Americans' 19.
  double Change(int field) const { return change_[field - 1]; }

  const std::string& Heading() const { return Text(20); }
  const std::string& SideEffects() const { return Text(21); }
  const std::string& Outcome() const { return Text(22); }

 private:
  std::array<std::string, kFields> text_{};
  std::array<double, kChanges> change_{};
};

}  // namespace zk
