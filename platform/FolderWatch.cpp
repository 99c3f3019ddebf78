// Folders watched with the kernel's inotify.
#include "platform/FolderWatch.h"

#include <cerrno>
#include <sys/inotify.h>
#include <unistd.h>

namespace platform {

FolderWatch::FolderWatch() : fd_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {}

FolderWatch::~FolderWatch() { Stop(); }

void FolderWatch::Stop() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

void FolderWatch::Add(const std::string& folder) {
  if (fd_ < 0 || folders_.count(folder)) return;
  constexpr std::uint32_t kMask = IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_DELETE_SELF | IN_MOVE_SELF;
  if (::inotify_add_watch(fd_, folder.c_str(), kMask | IN_ONLYDIR) < 0) {
    if (errno == ENOENT || errno == ENOTDIR) return;  // nothing there to watch yet
    Stop();  // a folder that cannot be watched could change unseen
    return;
  }
  folders_.insert(folder);
}

bool FolderWatch::Changed() {
  if (fd_ < 0 || !ready_.Fired()) return false;
  bool changed = false;
  alignas(inotify_event) char buf[4096];
  while (::read(fd_, buf, sizeof buf) > 0) changed = true;
  if (changed) folders_.clear();
  return changed;
}

}  // namespace platform
