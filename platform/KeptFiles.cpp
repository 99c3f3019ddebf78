// Files read once and kept.
#include "platform/KeptFiles.h"

namespace platform {

bool KeptFiles::Unchanged(Entry& e, const std::string& path) {
  const FileStamp now = FileStamp::Of(path);
  if (e.value && e.settled && e.stamp == now) return true;
  e.stamp = now;
  e.settled = now.Settled();
  return false;
}

}  // namespace platform
