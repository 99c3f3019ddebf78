// Tells when folders change: an entry added, removed or renamed in one of
// them, or the folder itself removed or renamed; asked for, also a file in
// one of them written or given other attributes.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_set>

#include "platform/ReadySignal.h"

namespace platform {

class FolderWatch {
 public:
  enum class What { Entries, EntriesAndContents };
  explicit FolderWatch(What what = What::Entries);
  ~FolderWatch();
  FolderWatch(const FolderWatch&) = delete;
  FolderWatch& operator=(const FolderWatch&) = delete;

  // Whether the folder is watched (false when it does not exist yet).
  bool Add(const std::string& folder);
  // Whether a watched folder changed since the last call. After a change
  // the folders must be added again.
  bool Changed();
  // False when the system gives no watch; nothing is then seen to change.
  bool Working() const { return fd_ >= 0; }

 private:
  void Stop();
  int fd_ = -1;
  std::uint32_t mask_;
  ReadySignal ready_{fd_};  // spares the read while nothing changed
  std::unordered_set<std::string> folders_;
};

}  // namespace platform
