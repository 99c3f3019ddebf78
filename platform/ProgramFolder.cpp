// Paths of the game's files.
#include "platform/ProgramFolder.h"

#include <filesystem>
#include <strings.h>
#include <sys/stat.h>
#include <system_error>

#include "platform/FileVersions.h"

namespace fs = std::filesystem;

namespace platform {

// Turns paths as the game writes them into paths on the disk. Resolve keeps what ResolveUnder
// found, together with whether every folder on the way is watched, and drops it all once the
// process-wide FileVersions counts a change. A path that does not exist is returned but not kept.
std::optional<std::string> ProgramFolder::OfExecutable() {
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (ec) return std::nullopt;
  return exe.parent_path().string();
}

std::string ProgramFolder::OfData() {
  if (std::optional<std::string> folder = OfExecutable()) return *folder;
  std::error_code ec;
  return fs::current_path(ec).string();
}

std::string ProgramFolder::Resolve(const std::string& gamePath) const {
  FileVersions& disk = FileVersions::OfProcess();
  const std::uint64_t changes = disk.Changes();
  if (changes != changes_) {
    // The count does not tell which folder changed, so every kept path goes.
    resolved_.clear();
    changes_ = changes;
  }
  auto it = resolved_.find(gamePath);
  struct stat st;
  // Without a watch, a kept path is checked on the disk at each use.
  if (it != resolved_.end() && (it->second.watched || ::stat(it->second.path.c_str(), &st) == 0)) return it->second.path;
  std::string path = ResolveUnder(root_, gamePath);
  // Watched before it is checked: a path that goes meanwhile is not kept.
  bool watched = true;
  // With root "/g" and path "/g/Data/Top", this watches "/g/Data" and "/g", then stops at "/",
  // which is shorter than the root.
  for (fs::path dir = fs::path(path).parent_path(); dir.string().size() >= root_.size(); dir = dir.parent_path()) {
    // Watch stands first so that it is still called for the upper folders after one has failed.
    watched = disk.Watch(dir.string()) && watched;
    // The top folder is its own parent; without this, a root of "/" would loop for ever.
    if (dir == dir.parent_path()) break;
  }
  if (::stat(path.c_str(), &st) != 0) {
    resolved_.erase(gamePath);
    return path;
  }
  resolved_.insert_or_assign(gamePath, Found{path, watched});
  return path;
}

std::string ProgramFolder::ResolveUnder(const std::string& base, const std::string& gamePath) {
  fs::path p(base);
  std::string part;
  auto step = [&] {
    if (part.empty() || part == ".") return;
    // Dropped without stepping back: "\data\..\names" becomes data/names under the base.
    if (part == "..") {  // game paths never climb out of their folder
      part.clear();
      return;
    }
    std::error_code ec;
    fs::path exact = p / part;
    // A name that exists as written wins; the folder is searched only when there is none, and the
    // first match in directory order is taken.
    if (!fs::exists(exact, ec) && fs::is_directory(p, ec)) {
      for (const auto& e : fs::directory_iterator(p, ec)) {
        if (strcasecmp(e.path().filename().c_str(), part.c_str()) == 0) {
          exact = e.path();
          break;
        }
      }
    }
    p = exact;
    part.clear();
  };
  for (char c : gamePath) {
    if (c == '\\' || c == '/') {
      step();
    } else {
      part += c;
    }
  }
  // The last component has no separator after it to trigger its step.
  step();
  return p.string();
}

bool FileExists(const std::string& path) {
  std::error_code ec;
  return fs::is_regular_file(path, ec);
}

}  // namespace platform
