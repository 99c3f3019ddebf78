// The lock copies of the game take on a file they update.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <thread>

#include "platform/FileLock.h"

using namespace std::chrono_literals;
using platform::FileLock;

TEST(FileLock, ASecondHolderWaitsForTheFirstOrGivesUp) {
  const std::string path =
      (std::filesystem::temp_directory_path() / ("zk-lock-" + std::to_string(::getpid()))).string();
  // Held in an optional so that the thread below can release the lock with reset() while the test
  // is still running.
  std::optional<FileLock> first(std::in_place, path, 0ms);
  ASSERT_TRUE(first->Held());
  EXPECT_TRUE(std::filesystem::exists(path + ".lock"));
  {
    const auto began = std::chrono::steady_clock::now();
    const FileLock second(path, 50ms);
    EXPECT_FALSE(second.Held());
    EXPECT_GE(std::chrono::steady_clock::now() - began, 50ms);
  }
  std::thread letGo([&] {
    std::this_thread::sleep_for(30ms);
    first.reset();
  });
  // The 10 seconds are only a ceiling: the first holder lets go after about 30 ms, which ends the
  // wait.
  const FileLock third(path, 10s);
  EXPECT_TRUE(third.Held());
  // Joined before the thread object goes, since destroying a joinable std::thread ends the
  // program.
  letGo.join();
  EXPECT_FALSE(FileLock(path + ".missing/Top", 0ms).Held()) << "no folder for the lock";
  std::filesystem::remove(path + ".lock");
}
