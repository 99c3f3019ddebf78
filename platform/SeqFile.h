// Sequential text files of the game: items separated by commas or line
// ends, texts in double quotes. The writer commits atomically.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {

struct SeqItem {
  std::string text;
  bool quoted = false;
};

// The largest file the readers take. The game's own files hold a few KB (a
// save about 3 KB, the top ten and the chief names under 2 KB); a file far
// larger is none of them, and reading it whole would cost its size in time
// and memory. 8 MiB leaves room a thousand times over and reads in
// milliseconds.
constexpr std::size_t kMaxFileBytes = std::size_t{8} << 20;

// The whole content of a plain file of at most kMaxFileBytes; nullopt when it
// cannot be opened, is larger or is no plain file. `missing` then tells
// whether it does not exist at all.
std::optional<std::string> ReadWholeFile(const std::string& path, bool* missing = nullptr);

class SeqReader {
 public:
  // Reads the whole file; nullopt as for ReadWholeFile.
  static std::optional<SeqReader> Open(const std::string& path, bool* missing = nullptr);
  static SeqReader FromText(std::string text);

  // The next item, or nullopt past the end of the file. A quoted text that
  // runs to the end of the file without its closing quote was cut off: it
  // ends the file like a missing item.
  std::optional<SeqItem> Next();
  bool AtEnd() const;

 private:
  explicit SeqReader(std::string text) : text_(std::move(text)) {}
  std::string text_;
  std::size_t pos_ = 0;
};

// An item's number: empty counts as 0, a number may stand in quotes, "." is
// the decimal point. nullopt when the item is no number.
std::optional<double> SeqNumber(const SeqItem& item);

class SeqWriter {
 public:
  explicit SeqWriter(std::string path) : path_(std::move(path)) {}
  void Text(const std::string& s);
  void Number(std::int64_t v);
  void Number(double v);
  // Writes every value to a temporary file beside the target and renames it
  // over the target. On failure the old file stays and false is returned.
  bool Commit();

 private:
  std::string path_;
  std::string content_;
};

}  // namespace platform
