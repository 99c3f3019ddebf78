// Replacing a file whole through a temporary of its own.
#include "platform/FileReplace.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace fs = std::filesystem;

namespace platform {

namespace {

constexpr std::string_view kSuffix = ".new";
constexpr std::size_t kUniqueChars = 6;  // the XXXXXX of mkstemp

// The temporaries of a target named "file": "file.new" (the fixed name
// older versions used) and "file.new.XXXXXX".
bool IsTemporaryOf(const std::string& target, const std::string& name) {
  const std::string base = target + std::string(kSuffix);
  if (name == base) return true;
  return name.size() == base.size() + 1 + kUniqueChars && name.compare(0, base.size(), base) == 0 &&
         name[base.size()] == '.';
}

// Whether `name` still names the open file `fd`.
bool SameFile(int fd, const std::string& name) {
  struct stat opened{}, named{};
  return ::fstat(fd, &opened) == 0 && ::stat(name.c_str(), &named) == 0 && opened.st_dev == named.st_dev &&
         opened.st_ino == named.st_ino;
}

// A temporary is in use while its writer holds a lock on it; an unlocked
// one was left by a rewrite that never finished.
void RemoveStaleTemporaries(const std::string& path) {
  const fs::path target(path);
  std::error_code ec;
  fs::directory_iterator it(target.parent_path().empty() ? fs::path(".") : target.parent_path(), ec);
  if (ec) return;
  const std::string targetName = target.filename().string();
  for (const fs::directory_entry& entry : it) {
    if (!IsTemporaryOf(targetName, entry.path().filename().string())) continue;
    const std::string candidate = entry.path().string();
    const int fd = ::open(candidate.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) continue;
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && SameFile(fd, candidate)) ::unlink(candidate.c_str());
    ::close(fd);
  }
}

// Creates a fresh temporary beside `path` and locks it; -1 on failure.
int CreateTemporary(const std::string& path, std::string& name) {
  for (int attempt = 0; attempt < 8; ++attempt) {
    name = path + std::string(kSuffix) + "." + std::string(kUniqueChars, 'X');
    const int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) return -1;
    // Another writer's clean-up may have taken the file between its creation
    // and our lock; then its name is gone or names another file.
    if (::flock(fd, LOCK_EX) == 0 && SameFile(fd, name)) return fd;
    ::close(fd);
  }
  return -1;
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

void SyncFolder(const std::string& path) {
  const fs::path folder = fs::path(path).parent_path();
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

bool ReplaceFile(const std::string& path, std::string_view content) {
  RemoveStaleTemporaries(path);
  std::string tmp;
  const int fd = CreateTemporary(path, tmp);
  if (fd < 0) return false;
  // The new file keeps the old one's permissions; a new one gets rw-r--r--.
  struct stat old{};
  ::fchmod(fd, ::stat(path.c_str(), &old) == 0 ? (old.st_mode & 07777) : 0644);
  bool ok = WriteAll(fd, content);
  ok = ok && ::fsync(fd) == 0;
  ok = ok && std::rename(tmp.c_str(), path.c_str()) == 0;
  if (!ok) ::unlink(tmp.c_str());
  ::close(fd);  // releases the lock, after the rename or the removal
  if (ok) SyncFolder(path);
  return ok;
}

}  // namespace platform
