// Folders watched with the kernel's inotify.
#include "platform/FolderWatch.h"

#include <sys/inotify.h>
#include <unistd.h>

#include <algorithm>

namespace platform {

namespace {
// Changes arrive through one non-blocking inotify descriptor, and two maps are kept in step: from
// a folder to its watch number, and from a watch number to the paths that reach it. Look drains
// the queued events, collects the folders touched, forgets those gone, and calls back only at the
// end. A folder gone has to go through Add again before its changes are seen.
constexpr std::uint32_t kEntries = IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO;
constexpr std::uint32_t kMask = kEntries | IN_MODIFY | IN_ATTRIB | IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR;
// A watch follows the folder itself and not its path, so a move ends it here just as a removal
// does.
constexpr std::uint32_t kGone = IN_DELETE_SELF | IN_MOVE_SELF | IN_IGNORED | IN_UNMOUNT;

int Open() { return ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC); }

// The character after the prefix decides: "/a/bc" is not within "/a/b", while "/a/b/c" is.
bool Within(const std::string& path, const std::string& folder) {
  return path.size() > folder.size() && path.compare(0, folder.size(), folder) == 0 &&
         (path[folder.size()] == '/' || folder.back() == '/');
}

void Note(std::vector<std::string>& seen, const std::string& folder) {
  if (std::find(seen.begin(), seen.end(), folder) == seen.end()) seen.push_back(folder);
}
}  // namespace

FolderWatch::FolderWatch() : fd_(Open()) {}

FolderWatch::~FolderWatch() {
  if (fd_ >= 0) ::close(fd_);
}

void FolderWatch::Renew() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = Open();
  // The maps are emptied without inotify_rm_watch: after a fork, that would take the watches from
  // the parent too.
  watchOf_.clear();
  paths_.clear();
}

bool FolderWatch::Add(const std::string& folder) {
  if (fd_ < 0) return false;
  if (watchOf_.count(folder)) return true;
  const int wd = ::inotify_add_watch(fd_, folder.c_str(), kMask);
  if (wd < 0) return false;
  watchOf_[folder] = wd;
  // The kernel gives one number for one folder however it is reached, so a second path joins the
  // first one's list.
  std::vector<std::string>& paths = paths_[wd];
  if (std::find(paths.begin(), paths.end(), folder) == paths.end()) paths.push_back(folder);
  return true;
}

void FolderWatch::Forget(const std::string& folder) {
  const auto it = watchOf_.find(folder);
  if (it == watchOf_.end()) return;
  const int wd = it->second;
  watchOf_.erase(it);
  std::vector<std::string>& paths = paths_[wd];
  paths.erase(std::remove(paths.begin(), paths.end(), folder), paths.end());
  // The kernel's watch goes only with the last path that uses it.
  if (!paths.empty()) return;
  paths_.erase(wd);
  ::inotify_rm_watch(fd_, wd);  // fails harmlessly when the kernel dropped it already
}

void FolderWatch::Look(const std::function<void(const std::string& folder)>& changed) {
  if (fd_ < 0) return;
  std::vector<std::string> seen;
  bool lost = false;
  // A folder gone by that path, with every watched one under it.
  auto gone = [&](const std::string& folder) {
    // Collected first, because Forget erases from the map being walked.
    std::vector<std::string> under;
    for (const auto& [f, wd] : watchOf_)
      if (f == folder || Within(f, folder)) under.push_back(f);
    for (const std::string& f : under) {
      Note(seen, f);
      Forget(f);
    }
  };
  alignas(inotify_event) char buf[4096];
  for (ssize_t n; (n = ::read(fd_, buf, sizeof buf)) > 0;) {
    for (const char* p = buf; p < buf + n;) {
      const auto* e = reinterpret_cast<const inotify_event*>(p);
      p += sizeof(inotify_event) + e->len;
      // The overflow event carries no valid watch number, so the lookup below passes over it and
      // only the flag remains.
      if (e->mask & IN_Q_OVERFLOW) lost = true;
      const auto it = paths_.find(e->wd);
      if (it == paths_.end()) continue;
      const std::vector<std::string> folders = it->second;  // a folder gone is forgotten meanwhile
      for (const std::string& folder : folders) {
        Note(seen, folder);
        // An entry "b" created, deleted or moved in "/a" means that "/a/b" may now name another
        // folder, so its old watch is given up.
        if (e->mask & kGone) gone(folder);
        else if ((e->mask & kEntries) && e->len > 0) gone(folder + '/' + e->name);  // if it was a watched folder
      }
    }
  }
  if (lost) {
    // What went meanwhile is not known either: every folder is watched anew.
    while (!watchOf_.empty()) {
      // A copy, since Forget still uses the name after erasing the map entry that held it.
      const std::string folder = watchOf_.begin()->first;
      Forget(folder);
    }
    changed("");
    return;
  }
  // The maps are settled by now, so `changed` may add a folder again.
  for (const std::string& folder : seen) changed(folder);
}

}  // namespace platform
