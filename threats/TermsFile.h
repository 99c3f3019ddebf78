// A party's terms for helping in a civil war: the text the president reads,
// and what the deal does to the nine groups and to the Americans.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "platform/SeqFile.h"

namespace zk {

class TermsFile {
 public:
  static constexpr int kFields = 20;

  // Reads and checks the whole file. nullopt when it is missing, holds fewer
  // than 20 values or has a change that is no number; `why` then says which.
  static std::optional<TermsFile> Read(const std::string& path, std::string* why = nullptr);
  static std::optional<TermsFile> Parse(platform::SeqReader reader, std::string* why = nullptr);

  const std::string& Text() const { return text_; }
  // Changes of the strength and the opposition of group k = 1..9.
  double Strength(int k) const { return change_[k - 1]; }
  double Opposition(int k) const { return change_[8 + k]; }
  double Americans() const { return change_[18]; }

 private:
  std::string text_;
  std::array<double, kFields - 1> change_{};
};

}  // namespace zk
