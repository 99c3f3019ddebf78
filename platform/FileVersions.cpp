// Which version of a file is on the disk.
#include "platform/FileVersions.h"

#include <pthread.h>

#include <ctime>

namespace platform {

namespace {
// How long the watch alone may vouch for a file.
constexpr std::int64_t kRestampNs = 1'000'000'000;

std::int64_t Now(clockid_t clock) {
  timespec t;
  ::clock_gettime(clock, &t);
  return static_cast<std::int64_t>(t.tv_sec) * 1000000000 + t.tv_nsec;
}

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

}  // namespace

FileVersions::Clock FileVersions::SystemClock() { return {Now(CLOCK_REALTIME), Now(CLOCK_MONOTONIC)}; }

FileVersions& FileVersions::OfProcess() {
  // Never destroyed: a game may still ask while the program ends.
  static FileVersions& versions = *new FileVersions;
  static const int forks = ::pthread_atfork([] { versions.mutex_.lock(); }, [] { versions.mutex_.unlock(); },
                                            [] {
                                              versions.mutex_.unlock();
                                              versions.Renew();
                                            });
  (void)forks;
  return versions;
}

std::uint64_t FileVersions::Of(const std::string& path) {
  std::lock_guard<std::mutex> lock(mutex_);
  Look();
  const Clock now = sources_.now();
  const auto [it, added] = records_.try_emplace(path);
  Record& r = it->second;
  if (!added && r.watched && now.steadyNs - r.stampedAtNs < kRestampNs) return r.version;
  // Watched before the stamp is taken: a change meanwhile is seen next time.
  const bool watched = watch_.Add(FolderOf(path));
  const FileStamp stamp = sources_.stamp(path);
  const bool same = !added && r.settled && r.stamp == stamp;
  r.stamp = stamp;
  r.settled = stamp.SettledAt(now.wallNs);
  r.watched = watched && !stamp.link;  // the watch sees the link, not its target
  r.stampedAtNs = now.steadyNs;
  if (!same) r.version = ++lastVersion_;
  return r.version;
}

bool FileVersions::Watch(const std::string& folder) {
  std::lock_guard<std::mutex> lock(mutex_);
  return watch_.Add(folder);
}

std::uint64_t FileVersions::Changes() {
  std::lock_guard<std::mutex> lock(mutex_);
  Look();
  return changes_;
}

void FileVersions::Look() {
  bool any = false;
  watch_.Look([&](const std::string& folder) {
    any = true;
    if (folder.empty()) records_.clear();
    else std::erase_if(records_, [&](const auto& r) { return FolderOf(r.first) == folder; });
  });
  if (any) ++changes_;
}

void FileVersions::Renew() {
  watch_.Renew();
  records_.clear();
  ++changes_;
}

}  // namespace platform
