// Paths of the game's files, written with backslashes as the game writes
// them ("\data\names"), resolved under a folder case-insensitively.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>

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
  struct Found {
    std::string path;
    bool watched;  // every folder on the way is
  };
  std::string root_;
  mutable std::unordered_map<std::string, Found> resolved_;
  mutable std::uint64_t changes_ = 0;  // the process's watch's count when resolved_ was last right
};

bool FileExists(const std::string& path);

}  // namespace platform
