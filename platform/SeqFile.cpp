// Sequential text files of the game.
#include "platform/SeqFile.h"

#include "platform/FileReplace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>

namespace platform {

namespace {

// The file open as `fd` whole, if it is a plain file of at most
// kMaxFileBytes. Its size is looked at before anything is read, and the
// reading stops past the limit all the same, should the file grow meanwhile.
std::optional<std::string> ReadPlainFile(int fd) {
  struct stat st{};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size > static_cast<off_t>(kMaxFileBytes))
    return std::nullopt;
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(st.st_size));
  char buf[1 << 16];
  for (;;) {
    const ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return std::nullopt;
    if (n == 0) return bytes;
    bytes.append(buf, static_cast<std::size_t>(n));
    if (bytes.size() > kMaxFileBytes) return std::nullopt;
  }
}

}  // namespace

std::optional<std::string> ReadWholeFile(const std::string& path, bool* missing) {
  if (missing) *missing = false;
  // Not blocking, so that a pipe under the file's name cannot hold the game.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    if (missing) *missing = errno == ENOENT;
    return std::nullopt;
  }
  std::optional<std::string> bytes = ReadPlainFile(fd);
  ::close(fd);
  return bytes;
}

std::optional<SeqReader> SeqReader::Open(const std::string& path, bool* missing) {
  std::optional<std::string> text = ReadWholeFile(path, missing);
  if (!text) return std::nullopt;
  return SeqReader(std::move(*text));
}

SeqReader SeqReader::FromText(std::string text) { return SeqReader(std::move(text)); }

bool SeqReader::AtEnd() const { return pos_ >= text_.size(); }

namespace {
bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }
}  // namespace

std::optional<SeqItem> SeqReader::Next() {
  if (AtEnd()) return std::nullopt;
  const std::size_t n = text_.size();
  while (pos_ < n && IsBlank(text_[pos_])) ++pos_;
  SeqItem item;
  if (pos_ < n && text_[pos_] == '"') {
    item.quoted = true;
    ++pos_;
    bool closed = false;
    while (pos_ < n && !closed) {
      char c = text_[pos_++];
      if (c == '"') {
        if (pos_ < n && text_[pos_] == '"') {  // a doubled quote is one quote
          item.text += '"';
          ++pos_;
          continue;
        }
        closed = true;
      } else {
        item.text += c;
      }
    }
    // A text still open at the end of the file was cut short: it is no item.
    if (!closed) return std::nullopt;
    // Whatever follows the closing quote up to the separator is dropped.
    while (pos_ < n && text_[pos_] != ',' && !IsLineEnd(text_[pos_])) ++pos_;
  } else {
    while (pos_ < n && text_[pos_] != ',' && !IsLineEnd(text_[pos_])) item.text += text_[pos_++];
    while (!item.text.empty() && IsBlank(item.text.back())) item.text.pop_back();
  }
  // Consume the separator: a comma, or one line end (CR LF, LF or CR).
  if (pos_ < n) {
    if (text_[pos_] == ',') {
      ++pos_;
    } else if (text_[pos_] == '\r') {
      ++pos_;
      if (pos_ < n && text_[pos_] == '\n') ++pos_;
    } else if (text_[pos_] == '\n') {
      ++pos_;
    }
  }
  return item;
}

std::optional<double> SeqNumber(const SeqItem& item) {
  std::string s = item.text;
  std::size_t b = 0, e = s.size();
  while (b < e && IsBlank(s[b])) ++b;
  while (e > b && IsBlank(s[e - 1])) --e;
  if (b == e) return 0.0;
  if (s[b] == '+') ++b;
  double v = 0;
  auto [p, ec] = std::from_chars(s.data() + b, s.data() + e, v);
  if (ec != std::errc() || p != s.data() + e) return std::nullopt;
  return v;
}

void SeqWriter::Text(const std::string& s) {
  content_ += '"';
  for (char c : s) {
    if (c == '"') content_ += '"';
    content_ += c;
  }
  content_ += "\"\r\n";
}

void SeqWriter::Number(std::int64_t v) { content_ += std::to_string(v) + "\r\n"; }

void SeqWriter::Number(double v) {
  char buf[64];
  auto [p, ec] = std::to_chars(buf, buf + sizeof buf, v);
  content_.append(buf, ec == std::errc() ? p : buf);
  content_ += "\r\n";
}

bool SeqWriter::Commit() { return ReplaceFile(path_, content_); }

}  // namespace platform
