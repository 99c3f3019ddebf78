// What the disk says of a file.
#include "platform/FileStamp.h"

#include <sys/stat.h>

#include <algorithm>
#include <ctime>

namespace platform {

namespace {
// Longer than the coarsest tick a file system stamps files with (two
// seconds on FAT; whole seconds on some others).
constexpr std::int64_t kSettleNs = 3'000'000'000;

std::int64_t Ns(const timespec& t) { return static_cast<std::int64_t>(t.tv_sec) * 1000000000 + t.tv_nsec; }
}  // namespace

FileStamp FileStamp::Of(const std::string& path) {
  struct stat st;
  if (::lstat(path.c_str(), &st) != 0) return {};
  const bool link = S_ISLNK(st.st_mode);
  if (link && ::stat(path.c_str(), &st) != 0) return {};
  return {true,
          link,
          Ns(st.st_mtim),
          Ns(st.st_ctim),
          static_cast<std::uint64_t>(st.st_size),
          static_cast<std::uint64_t>(st.st_ino),
          static_cast<std::uint64_t>(st.st_dev)};
}

bool FileStamp::SettledAt(std::int64_t nowNs) const {
  return !found || std::max(modifiedNs, changedNs) < nowNs - kSettleNs;
}

}  // namespace platform
