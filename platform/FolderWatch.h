// Tells when folders change: an entry added, removed or renamed in one of
// them, or the folder itself removed or renamed. Edits inside files are not
// changes of a folder.
#pragma once

#include <string>
#include <unordered_set>

#include "platform/ReadySignal.h"

namespace platform {

class FolderWatch {
 public:
  FolderWatch();
  ~FolderWatch();
  FolderWatch(const FolderWatch&) = delete;
  FolderWatch& operator=(const FolderWatch&) = delete;

  void Add(const std::string& folder);
  // Whether a watched folder changed since the last call. After a change
  // the folders must be added again.
  bool Changed();
  // False when the system gives no watch; nothing is then seen to change.
  bool Working() const { return fd_ >= 0; }

 private:
  void Stop();
  int fd_ = -1;
  ReadySignal ready_{fd_};  // spares the read while nothing changed
  std::unordered_set<std::string> folders_;
};

}  // namespace platform
