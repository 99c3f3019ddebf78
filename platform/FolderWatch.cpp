// Folders watched with the kernel's inotify.
#include "platform/FolderWatch.h"

#include <cerrno>
#include <sys/inotify.h>
#include <unistd.h>

namespace platform {

namespace {
constexpr std::uint32_t kEntries = IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_DELETE_SELF | IN_MOVE_SELF;
constexpr std::uint32_t kContents = IN_MODIFY | IN_ATTRIB;
}  // namespace

FolderWatch::FolderWatch(What what)
    : fd_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)), mask_(what == What::Entries ? kEntries : kEntries | kContents) {}

FolderWatch::~FolderWatch() { Stop(); }

void FolderWatch::Stop() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

bool FolderWatch::Add(const std::string& folder) {
  if (fd_ < 0) return false;
  if (folders_.count(folder)) return true;
  if (::inotify_add_watch(fd_, folder.c_str(), mask_ | IN_ONLYDIR) < 0) {
    if (errno == ENOENT || errno == ENOTDIR) return false;  // nothing there to watch yet
    Stop();  // a folder that cannot be watched could change unseen
    return false;
  }
  folders_.insert(folder);
  return true;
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
