// Tells in which watched folders something changed: an entry added, removed
// or renamed, a file written or given other attributes, or the folder itself
// removed or renamed (and with it every watched folder under it).
#pragma once

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

namespace platform {

class FolderWatch {
 public:
  FolderWatch();
  ~FolderWatch();
  FolderWatch(const FolderWatch&) = delete;
  FolderWatch& operator=(const FolderWatch&) = delete;

  // Whether changes in the folder are seen from now on: false when it does
  // not exist or cannot be watched, which leaves the other folders watched.
  bool Add(const std::string& folder);
  // Gives `changed` each watched folder in which something changed since
  // the last look, or "" once for all of them when the system lost count.
  // A folder removed or renamed is no longer watched until added again.
  // While nothing changed, a look is one read that finds nothing.
  void Look(const std::function<void(const std::string& folder)>& changed);
  // Starts again with a watch of its own and no folder: in a child made by
  // fork, which would otherwise share the parent's.
  void Renew();

 private:
  void Forget(const std::string& folder);
  int fd_;
  std::unordered_map<std::string, int> watchOf_;            // by folder
  std::unordered_map<int, std::vector<std::string>> paths_;  // a folder reached by links has several
};

}  // namespace platform
