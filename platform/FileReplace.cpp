// Replacing a file whole through a temporary of its own.
#include "platform/FileReplace.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <system_error>

namespace fs = std::filesystem;

namespace platform {

namespace {

// A temporary of the target "Top" is named "Top.zk-tmp.<key>.<check>": eight
// hex digits drawn at random, and eight that check them against the target's
// name. No name a player or another program gives a file ("Top.new.backup",
// a copy of a temporary) passes for one.
constexpr std::string_view kInfix = ".zk-tmp.";
constexpr std::size_t kKeyChars = 8;

std::string Hex8(std::uint32_t v) {
  char buf[9];
  std::snprintf(buf, sizeof buf, "%08x", static_cast<unsigned>(v));
  return buf;
}

// What follows the target's name in the name of its temporary `key`.
std::string TemporarySuffix(const std::string& targetName, const std::string& key) {
  std::uint32_t check = 2166136261u;  // FNV-1a of the target's name and the key
  for (unsigned char c : targetName + '/' + key) check = (check ^ c) * 16777619u;
  return std::string(kInfix) + key + "." + Hex8(check);
}

bool IsTemporaryOf(const std::string& targetName, const std::string& name) {
  const std::size_t keyAt = targetName.size() + kInfix.size();
  if (name.size() != keyAt + 2 * kKeyChars + 1 || name.compare(0, targetName.size(), targetName) != 0) return false;
  return name.compare(targetName.size(), std::string::npos,
                      TemporarySuffix(targetName, name.substr(keyAt, kKeyChars))) == 0;
}

// Whether `name` still names the open file `fd`.
bool SameFile(int fd, const std::string& name) {
  struct stat opened{}, named{};
  return ::fstat(fd, &opened) == 0 && ::stat(name.c_str(), &named) == 0 && opened.st_dev == named.st_dev &&
         opened.st_ino == named.st_ino;
}

// A temporary is in use while its writer holds a lock on it; an unlocked
// one was left by a rewrite that never finished. Only a plain file of this
// user's with no other name is taken for one.
void RemoveStaleTemporaries(const std::string& path) {
  const fs::path target(path);
  std::error_code ec;
  fs::directory_iterator it(target.parent_path().empty() ? fs::path(".") : target.parent_path(), ec);
  if (ec) return;
  const std::string targetName = target.filename().string();
  for (const fs::directory_entry& entry : it) {
    if (!IsTemporaryOf(targetName, entry.path().filename().string())) continue;
    const std::string candidate = entry.path().string();
    const int fd = ::open(candidate.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0) continue;
    struct stat st{};
    const bool ours = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_nlink == 1 && st.st_uid == ::geteuid();
    if (ours && ::flock(fd, LOCK_EX | LOCK_NB) == 0 && SameFile(fd, candidate)) ::unlink(candidate.c_str());
    ::close(fd);
  }
}

// Creates a fresh temporary beside `path` with `mode` (less the umask) and
// locks it; -1 on failure.
int CreateTemporary(const std::string& path, mode_t mode, std::string& name) {
  const std::string targetName = fs::path(path).filename().string();
  std::random_device random;
  for (int attempt = 0; attempt < 8; ++attempt) {
    name = path + TemporarySuffix(targetName, Hex8(random()));
    const int fd = ::open(name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd < 0 && errno == EEXIST) continue;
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
  // A rewrite keeps the old file's bits; a new file is made as any program
  // makes one: read and write for all, less the umask.
  struct stat old{};
  const bool rewrite = ::stat(path.c_str(), &old) == 0;
  std::string tmp;
  const int fd = CreateTemporary(path, rewrite ? (old.st_mode & 0777) : 0666, tmp);
  if (fd < 0) return false;
  if (rewrite) ::fchmod(fd, old.st_mode & 07777);  // the bits the umask took
  bool ok = WriteAll(fd, content);
  ok = ok && ::fsync(fd) == 0;
  ok = ok && std::rename(tmp.c_str(), path.c_str()) == 0;
  if (!ok) ::unlink(tmp.c_str());
  ::close(fd);  // releases the lock, after the rename or the removal
  if (ok) SyncFolder(path);
  return ok;
}

}  // namespace platform
