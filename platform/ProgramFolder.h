// Paths of the game's files, written with backslashes as the game writes
// them ("\data\names"), resolved under a folder case-insensitively.
#pragma once

#include <optional>
#include <string>
#include <unordered_map>

#include "platform/FolderWatch.h"

namespace platform {

class ProgramFolder {
 public:
  explicit ProgramFolder(std::string root) : root_(std::move(root)) {}
  const std::string& Root() const { return root_; }
  // The folder of the running executable as the system names it; none
  // where that cannot be read (no /proc). Code is loaded from here only.
  static std::optional<std::string> OfExecutable();
  // The folder of the game's data: the executable's, else the current one.
  static std::string OfData();
  // "\Data\Top" -> root/Data/Top, each component matched without regard to
  // case; a component that does not exist is kept as written. A path found
  // is kept, and looked for again once one of its folders has changed.
  std::string Resolve(const std::string& gamePath) const;
  // The same without remembering: every component looked for on the disk.
  static std::string ResolveUnder(const std::string& base, const std::string& gamePath);

 private:
  std::string root_;
  mutable std::unordered_map<std::string, std::string> resolved_;
  mutable FolderWatch watch_;
};

bool FileExists(const std::string& path);

}  // namespace platform
