/*
 * Loads the wave player from its module, and checks that failing to load one gives no player. The
 * good case looks beside the executable and measures the sound queued by a click. The last test
 * needs a process that cannot read /proc, so it forks a child, hides /proc there and judges it by
 * its exit status, its error output and a mark file.
 */
#include "platform/desktop/WaveModule.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sched.h>
#include <stdlib.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/desktop/SdlWavePlayer.h"

namespace {

namespace fs = std::filesystem;

TEST(WaveModule, TheModuleBesideTheExecutableMakesAPlayerThatPlaysAClick) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  std::unique_ptr<platform::WavePlayer> player = platform::LoadWaveModuleBesideExecutable("Zem Kolvar");
  ASSERT_TRUE(player);
  // The module's player is the SDL one, built from the same code.
  auto& sdl = static_cast<platform::SdlWavePlayer&>(*player);
  ASSERT_TRUE(sdl.HasDevice());
  player->Play(ZK_CLICK_WAVE);
  // More than a hundredth of a second of sound must be queued.
  EXPECT_GT(sdl.QueuedBytes(), sdl.BytesPerSecond() / 100);
}

TEST(WaveModule, AMissingModuleLeavesTheGameSilent) {
  // One path does not exist; the other names a file that is no shared library. Both must give an
  // empty pointer.
  EXPECT_FALSE(platform::LoadWaveModule("/nonexistent/libzk_waves.so", "Zem Kolvar"));
  EXPECT_FALSE(platform::LoadWaveModule("/etc/hostname", "Zem Kolvar"));
}

// Opens without creating, so a missing file is a failure. The text goes out in one write because
// the kernel takes an id map only as a single write.
bool WriteFile(const char* path, const std::string& text) {
  const int fd = ::open(path, O_WRONLY);
  if (fd < 0) return false;
  const bool written = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
  ::close(fd);
  return written;
}

// This process, alone in a mount namespace of its own, sees an empty /proc.
bool HideProc() {
  // The ids are read first: inside a new user namespace they are unmapped until the maps are
  // written.
  const uid_t uid = ::getuid();
  const gid_t gid = ::getgid();
  // A privileged process can take a mount namespace directly. Otherwise a user namespace comes
  // with it, in which the process becomes root by a map such as "0 1000 1".
  if (::unshare(CLONE_NEWNS) != 0) {
    if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return false;
    // An unprivileged process may write its gid map only after setgroups is denied. The result is
    // ignored; if the denial was needed, the gid map's own write fails.
    WriteFile("/proc/self/setgroups", "deny");
    if (!WriteFile("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") ||
        !WriteFile("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1"))
      return false;
  }
  // The mounts are made private first, so that the empty /proc does not spread to the namespace
  // the process came from.
  return ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
         ::mount("none", "/proc", "tmpfs", 0, nullptr) == 0;
}

// Without /proc the executable's folder is unknown: a module in the current
// folder is never loaded, and the game says once that it plays silent.
TEST(WaveModule, NoCodeIsLoadedFromAGuessedFolder) {
  const fs::path dir = fs::temp_directory_path() / ("zk-planted-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  fs::copy_file(ZK_PLANTED_MODULE, dir / platform::kWaveModule, fs::copy_options::overwrite_existing);
  const fs::path mark = dir / "mark";
  int err[2];
  ASSERT_EQ(::pipe(err), 0);
  const pid_t pid = ::fork();
  // The child must leave through _exit, without running the test program's own cleanup. Status 77
  // means that /proc could not be hidden, 78 that the folder could not be entered, 1 that a player
  // was made and 0 that none was.
  if (pid == 0) {
    ::dup2(err[1], 2);
    ::close(err[0]);
    if (!HideProc()) ::_exit(77);
    if (::chdir(dir.c_str()) != 0) ::_exit(78);
    ::setenv("ZK_PLANTED_MARK", mark.c_str(), 1);
    ::_exit(platform::LoadWaveModuleBesideExecutable("Zem Kolvar") ? 1 : 0);
  }
  ::close(err[1]);
  std::string said;
  char buf[512];
  // The read ends only when no write end is open, which is why the parent has closed its own.
  // Reading before waitpid also keeps a child with much to say from blocking on a full pipe.
  for (ssize_t n; (n = ::read(err[0], buf, sizeof buf)) > 0;) said.append(buf, static_cast<std::size_t>(n));
  ::close(err[0]);
  int status = 0;
  ASSERT_EQ(::waitpid(pid, &status, 0), pid);
  // Looked up before the folder and the mark in it are removed. The removal precedes the checks
  // that can leave the test early.
  const bool planted = fs::exists(mark);
  fs::remove_all(dir);
  ASSERT_TRUE(WIFEXITED(status));
  if (WEXITSTATUS(status) == 77) GTEST_SKIP() << "no mount namespace to hide /proc in";
  EXPECT_EQ(WEXITSTATUS(status), 0) << "a player was made";
  EXPECT_FALSE(planted) << "the module in the current folder was loaded";
  EXPECT_EQ(said, "No sound: the executable's folder cannot be read (/proc/self/exe)\n");
}

}  // namespace
