/*
 * Rewrites one file with different leading bytes and asks after each step whether it is a readable
 * picture. The answer has to follow the bytes now on disk, not the .bmp in the name or an earlier
 * answer for the same path. Each step starts from the file the one before it left, so their order
 * matters.
 */
#include "platform/Picture.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

TEST(Picture, AFileChangedOnDiskIsJudgedAfresh) {
  const fs::path dir = fs::temp_directory_path() / ("zk-picture-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  const std::string face = (dir / "0a.bmp").string();
  auto write = [&](const std::string& bytes, int second) {
    std::ofstream(face, std::ios::binary) << bytes;
    // Each write gets a second of its own. The words and the PNG after them are both 30 bytes
    // long, so size alone would not show that rewrite.
    fs::last_write_time(face, fs::file_time_type(std::chrono::seconds(1700000000 + second)));
  };
  const std::string png("\x89PNG\r\n\x1a\n", 8);
  struct Step {
    const char* what;
    std::string bytes;  // empty: the file is removed
    bool readable;
  } const steps[] = {
      {"a bitmap", "BM" + std::string(40, '\0'), true},
      {"the same, asked again", "", true},
      {"rewritten as words", "these are words, not a picture", false},
      {"rewritten as a PNG of the same size", png + std::string(22, 'x'), true},
      {"a JPEG", std::string("\xFF\xD8\xFF\xE0", 4) + std::string(8, '\0'), true},
      {"too short", "BM", false},
  };
  int second = 0;
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    // The step that leaves the file alone is picked by its label, so the two texts must stay the
    // same.
    if (std::string(s.what) != "the same, asked again") write(s.bytes, ++second);
    EXPECT_EQ(platform::IsReadablePicture(face), s.readable);
  }
  fs::remove(face);
  EXPECT_FALSE(platform::IsReadablePicture(face));
  write("BM" + std::string(40, '\0'), ++second);
  EXPECT_TRUE(platform::IsReadablePicture(face));
  EXPECT_FALSE(platform::IsReadablePicture((dir / "missing.bmp").string()));
  fs::remove_all(dir);
}

}  // namespace
