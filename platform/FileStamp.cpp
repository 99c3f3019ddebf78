// What the disk says of a file.
#include "platform/FileStamp.h"

#include <ctime>
#include <sys/stat.h>

namespace platform {

namespace {
// Far longer than a tick of the clock the file system stamps files with.
constexpr std::int64_t kSettleNs = 50'000'000;

std::int64_t Ns(const timespec& t) { return static_cast<std::int64_t>(t.tv_sec) * 1000000000 + t.tv_nsec; }
}  // namespace

FileStamp FileStamp::Of(const std::string& path) {
  struct stat st;
  if (::stat(path.c_str(), &st) != 0) return {};
  return {true,
          Ns(st.st_mtim),
          Ns(st.st_ctim),
          static_cast<std::uint64_t>(st.st_size),
          static_cast<std::uint64_t>(st.st_ino),
          static_cast<std::uint64_t>(st.st_dev)};
}

bool FileStamp::Settled() const {
  if (!found) return true;
  timespec now;
  ::clock_gettime(CLOCK_REALTIME, &now);
  return modifiedNs < Ns(now) - kSettleNs;
}

}  // namespace platform
