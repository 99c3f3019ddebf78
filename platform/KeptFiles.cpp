// Files read once and kept.
#include "platform/KeptFiles.h"

#include <ctime>

namespace platform {

namespace {
// How long the watch alone may vouch for a file: some changes (a folder
// above swapped, a file written through a mapping) reach no watch.
constexpr std::int64_t kRestampNs = 1'000'000'000;

std::int64_t MonotonicNs() {
  timespec t;
  ::clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<std::int64_t>(t.tv_sec) * 1000000000 + t.tv_nsec;
}

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}
}  // namespace

bool KeptFiles::Unchanged(Entry& e, const std::string& path) {
  if (watch_.Changed()) ++round_;
  const std::int64_t at = MonotonicNs();
  const bool vouched = e.watchedIn == round_ && watch_.Working() && at - e.stampedAtNs < kRestampNs;
  if (e.value && e.settled && vouched) return true;
  // Watched before the stamp is taken: a change meanwhile is seen next time.
  e.watchedIn = watch_.Add(FolderOf(path)) ? round_ : 0;
  e.stampedAtNs = at;
  const FileStamp now = FileStamp::Of(path);
  if (e.value && e.settled && e.stamp == now) return true;
  e.stamp = now;
  e.settled = now.Settled();
  return false;
}

}  // namespace platform
