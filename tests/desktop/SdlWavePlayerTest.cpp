/*
 * Checks the wave player by two measures: how long a call keeps its caller, and how many bytes of
 * sound are queued after it. For each test the fixture writes a fresh folder of good and broken
 * wave files and selects SDL's dummy audio driver, which must happen before a player is
 * constructed. Queued bytes are compared with fractions of BytesPerSecond(), so the limits hold
 * whatever format the device has. The lengths tell the sounds apart: the tone lasts 0.5 seconds,
 * while the ding must stay within 0.3.
 */
#include "platform/desktop/SdlWavePlayer.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "RunQueueWait.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Well under the half second that a tone lasts, so a Play that waited for its sound to end could
// not pass.
constexpr auto kQuick = std::chrono::milliseconds(100);
// Closing waits for the device's thread to finish its buffer.
constexpr auto kClosing = std::chrono::milliseconds(1000);

void Put(std::ofstream& out, std::uint32_t v, int bytes) {
  // Lowest byte first, as wave files store numbers: 44100 (0xAC44) in 4 bytes goes out as 44 AC 00
  // 00.
  for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((v >> (8 * i)) & 0xFF));
}

// A sine tone as a 16-bit PCM wave file; `padTo`: that many bytes long, with
// a chunk of filling that players skip.
void WriteTone(const fs::path& path, int rate, int channels, double seconds, std::uint32_t padTo = 0) {
  // For 22050 Hz, one channel and 0.5 seconds this gives 11025 frames and 22050 bytes of samples,
  // a file of 22094 bytes with its 44 bytes of headers.
  const std::uint32_t frames = static_cast<std::uint32_t>(rate * seconds);
  const std::uint32_t data = frames * channels * 2;
  // The filling chunk has 8 bytes of header of its own. Padding a 0.2 second tone (8820 bytes) to
  // 22094 leaves 22094 - 44 - 8820 - 8 = 13222. `padTo` must be at least 52 + data, since the
  // subtraction is unsigned and would wrap.
  const std::uint32_t fill = padTo > 0 ? padTo - 44 - data - 8 : 0;
  std::ofstream out(path, std::ios::binary);
  out.write("RIFF", 4);
  // The RIFF size leaves out its own first 8 bytes, hence 36 and not 44.
  Put(out, 36 + data + (padTo > 0 ? 8 + fill : 0), 4);
  out.write("WAVEfmt ", 8);
  Put(out, 16, 4);
  Put(out, 1, 2);
  Put(out, channels, 2);
  Put(out, rate, 4);
  Put(out, rate * channels * 2, 4);
  Put(out, channels * 2, 2);
  Put(out, 16, 2);
  if (padTo > 0) {
    out.write("JUNK", 4);
    Put(out, fill, 4);
    out << std::string(fill, '\0');
  }
  out.write("data", 4);
  Put(out, data, 4);
  for (std::uint32_t i = 0; i < frames; ++i) {
    // The peak of 8000 stays well inside the 16-bit range, so the cast cannot overflow.
    const auto s = static_cast<std::int16_t>(8000 * std::sin(i * 2 * 3.14159265 * 440 / rate));
    for (int c = 0; c < channels; ++c) Put(out, static_cast<std::uint16_t>(s), 2);
  }
}

// The folder name carries the process id, so test processes running side by side do not overwrite
// each other's waves.
class SdlWavePlayerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    dir_ = fs::temp_directory_path() / ("zk-waves-" + std::to_string(::getpid()));
    fs::create_directories(dir_);
    WriteTone(dir_ / "tone.wav", 22050, 1, 0.5);
    WriteTone(dir_ / "stereo44.wav", 44100, 2, 0.5);
    std::ofstream(dir_ / "garbage.wav") << "this is no wave file at all, only words";
    std::ofstream(dir_ / "empty.wav");
    WriteTone(dir_ / "whole.wav", 22050, 1, 0.5);
    // 30 bytes end inside the format chunk: 12 of RIFF header, 8 of chunk header and 10 of the
    // chunk's 16. The file starts like a wave but has no samples.
    fs::resize_file(dir_ / "whole.wav", 30);
    fs::rename(dir_ / "whole.wav", dir_ / "truncated.wav");
    // A path that exists and ends in .wav, yet is a directory.
    fs::create_directories(dir_ / "folder.wav");
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::string Path(const char* name) const { return (dir_ / name).string(); }

  fs::path dir_;
};

// Runs `f` and fails when it takes longer than `limit`, not counting the time
// a loaded machine kept it from the processor: a call that waits for the
// sound to play still fails.
void ExpectQuick(const std::function<void()>& f, const std::string& what, std::chrono::milliseconds limit = kQuick) {
  // Only the calling thread's wait is counted. A call that took 130 ms, 50 of them spent waiting
  // for a processor, counts as 80 and passes a limit of 100. Where the kernel gives no count both
  // readings are 0 and the plain elapsed time decides.
  const auto waitedBefore = platform::test::RunQueueWait();
  const auto start = Clock::now();
  f();
  const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start);
  const auto waited = platform::test::RunQueueWait() - waitedBefore;
  EXPECT_LT(took - waited, limit) << what << ": " << took.count() << " ms, kept from the processor for "
                                  << waited.count() << " ms";
}

TEST_F(SdlWavePlayerTest, ManyQuickCallsCutEachOtherOff) {
  auto player = std::make_unique<platform::SdlWavePlayer>();
  ASSERT_TRUE(player->HasDevice());
  // The tone's half second in device bytes. The 64 bytes added to it below leave room for rounding
  // in the conversion.
  const std::size_t tone = player->BytesPerSecond() / 2;
  const std::vector<std::string> paths = {Path("tone.wav"), Path("missing.wav"), Path("garbage.wav"),
                                          Path("tone.wav"), Path("stereo44.wav")};
  // Sixty rounds over the five paths, so good files follow bad ones and the other way round, and
  // the sample rate changes between calls.
  for (int i = 0; i < 300; ++i) {
    const std::string& path = paths[static_cast<std::size_t>(i) % paths.size()];
    ExpectQuick([&] { player->Play(path); }, path);
    // Only the last sound is waiting: nothing piles up behind it.
    ASSERT_LE(player->QueuedBytes(), tone + 64) << "call " << i;
  }
  player->Play(Path("tone.wav"));
  // Makes sure that a sound really is pending when the player is destroyed.
  EXPECT_GT(player->QueuedBytes(), 0u);
  ExpectQuick([&] { player.reset(); }, "closing while a sound plays", kClosing);
}

TEST_F(SdlWavePlayerTest, FilesComeOutInTheDeviceFormat) {
  platform::SdlWavePlayer player;
  ASSERT_TRUE(player.HasDevice());
  const double second = static_cast<double>(player.BytesPerSecond());
  for (const char* name : {"tone.wav", "stereo44.wav"}) {
    player.Play(Path(name));
    const double queued = static_cast<double>(player.QueuedBytes());
    // The lower limit lies above the 0.3 seconds allowed for the ding, so a file that failed to
    // load cannot pass as a tone.
    EXPECT_GT(queued, 0.35 * second) << name;
    EXPECT_LE(queued, 0.51 * second) << name;
  }
}

// The shorter tone is written over the kept one in place, to the same size,
// with the file's time set back as it was.
TEST_F(SdlWavePlayerTest, AWaveRewrittenWhileThePlayerRunsIsHeardAsRewritten) {
  platform::SdlWavePlayer player;
  ASSERT_TRUE(player.HasDevice());
  const double second = static_cast<double>(player.BytesPerSecond());
  player.Play(Path("tone.wav"));
  // The second play gives a player that keeps loaded waves the chance to use its copy before the
  // file changes.
  player.Play(Path("tone.wav"));
  EXPECT_GT(static_cast<double>(player.QueuedBytes()), 0.35 * second);
  struct stat was;
  ASSERT_EQ(::stat(Path("tone.wav").c_str(), &was), 0);
  // The new tone is padded to the old file's size, so neither the size nor, after utimensat, the
  // modification time gives the change away.
  WriteTone(dir_ / "tone.wav", 22050, 1, 0.2, static_cast<std::uint32_t>(was.st_size));
  ASSERT_EQ(fs::file_size(dir_ / "tone.wav"), static_cast<std::uintmax_t>(was.st_size));
  const timespec times[2] = {was.st_atim, was.st_mtim};
  ASSERT_EQ(::utimensat(AT_FDCWD, Path("tone.wav").c_str(), times, 0), 0);
  player.Play(Path("tone.wav"));
  // The new tone lasts 0.2 seconds and the old one 0.5, so the limit separates them.
  EXPECT_LE(static_cast<double>(player.QueuedBytes()), 0.21 * second) << "the old tone was played";
  fs::remove(dir_ / "tone.wav");
  player.Play(Path("tone.wav"));
  EXPECT_LE(static_cast<double>(player.QueuedBytes()), 0.3 * second) << "a removed file plays the ding";
}

TEST_F(SdlWavePlayerTest, MissingOrUnreadableFilePlaysTheDing) {
  platform::SdlWavePlayer player;
  ASSERT_TRUE(player.HasDevice());
  const double second = static_cast<double>(player.BytesPerSecond());
  for (const char* name : {"missing.wav", "garbage.wav", "empty.wav", "truncated.wav", "folder.wav"}) {
    // Starts the longer tone first: if the failed load left it queued, the count would exceed the
    // ding's limit.
    player.Play(Path("tone.wav"));
    ExpectQuick([&] { player.Play(Path(name)); }, name);
    const double queued = static_cast<double>(player.QueuedBytes());
    EXPECT_GT(queued, 0.1 * second) << name;
    EXPECT_LE(queued, 0.3 * second) << name;  // the ding, not the tone
  }
}

TEST_F(SdlWavePlayerTest, SilentWithoutAnAudioDevice) {
  // The driver name has to be in place while the player is constructed. It is put back at once
  // because the environment belongs to the whole process.
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  platform::SdlWavePlayer player;
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  EXPECT_FALSE(player.HasDevice());
  for (const char* name : {"tone.wav", "missing.wav"}) {
    ExpectQuick([&] { player.Play(Path(name)); }, name);
    EXPECT_EQ(player.QueuedBytes(), 0u);
  }
}

}  // namespace
