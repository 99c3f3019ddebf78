/*
 * Checks that a picture comes out the same whether or not it was read ahead, and that a file
 * changed since its last reading is read again. Images with known pixels are drawn in memory,
 * written as PNG files into a directory of the test's own, loaded through the platform calls and
 * compared pixel by pixel. ReadAhead comes before LoadPicture where the early copy matters; the
 * last test loads the file twice instead.
 */
#include "platform/desktop/Pictures.h"

#include <QColor>
#include <QImage>
#include <QObject>
#include <QPainter>
#include <QTest>

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QBuffer>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// The corner colour fills the top left quarter, 32 by 24 of 64 by 48, and alone tells two pictures
// of one format apart. The half-transparent square gives the ARGB32 picture partial alpha to keep.
QImage Drawn(QImage::Format format, QColor corner) {
  QImage image(64, 48, format);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.fillRect(0, 0, 32, 24, corner);
  p.setPen(QColor(10, 200, 90));
  p.drawLine(0, 47, 63, 0);
  p.fillRect(40, 30, 10, 10, QColor(250, 20, 20, 128));
  return image;
}

// QImage's comparison fails when the formats differ, so both sides of each comparison are brought
// to ARGB32 first.
QImage Pixels(const QPixmap& p) { return p.toImage().convertToFormat(QImage::Format_ARGB32); }

QByteArray Png(const QImage& image) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes;
}

// The process id in the directory's name keeps test programs running side by side out of each
// other's files.
class Pictures : public ::testing::Test {
 protected:
  void SetUp() override { fs::create_directories(dir_); }
  void TearDown() override { fs::remove_all(dir_); }
  std::string Path(const char* name) const { return (dir_ / name).string(); }
  fs::path dir_ = fs::temp_directory_path() / ("zk-pictures-" + std::to_string(::getpid()));
};

TEST_F(Pictures, APictureReadAheadIsTheSamePicture) {
  struct Case {
    const char* file;
    QImage::Format format;
  } const cases[] = {{"opaque.png", QImage::Format_RGB32}, {"see-through.png", QImage::Format_ARGB32}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const QImage drawn = Drawn(c.format, QColor(30, 60, 220));
    ASSERT_TRUE(drawn.save(QString::fromStdString(Path(c.file)), "PNG"));
    // Qt's own reading of the same file is the reference, so anything PNG itself does to the
    // pixels is on both sides.
    const QImage plain = QImage(QString::fromStdString(Path(c.file))).convertToFormat(QImage::Format_ARGB32);
    platform::ReadAhead(Path(c.file));
    const QPixmap early = platform::LoadPicture(Path(c.file));
    EXPECT_EQ(early.hasAlphaChannel(), c.format == QImage::Format_ARGB32);
    EXPECT_EQ(Pixels(early), plain);
  }
}

TEST_F(Pictures, AFileRewrittenAfterItWasReadAheadIsReadAsRewritten) {
  const std::string file = Path("logo.png");
  ASSERT_TRUE(Drawn(QImage::Format_RGB32, Qt::blue).save(QString::fromStdString(file), "PNG"));
  platform::ReadAhead(file);
  // The rewrite comes once the first version is read ahead.
  QObject context;
  bool readAhead = false;
  // A false return means there is no reading to wait for and the callback is not counted on; only
  // a true one starts the wait of up to 10 s.
  const bool reading = platform::WhenReadAhead(file, &context, [&readAhead] { readAhead = true; });
  ASSERT_TRUE(!reading || QTest::qWaitFor([&readAhead] { return readAhead; }, 10000)) << "never read ahead";
  const QImage red = Drawn(QImage::Format_RGB32, Qt::red);
  ASSERT_TRUE(red.save(QString::fromStdString(file), "PNG"));
  // Moves the file's time well past the first version's, however coarse the file system's clock
  // is.
  fs::last_write_time(file, fs::last_write_time(file) + std::chrono::seconds(5));
  EXPECT_EQ(Pixels(platform::LoadPicture(file)), red.convertToFormat(QImage::Format_ARGB32));

  // Nor is a file that does not read as a PNG.
  const std::string words = Path("words.png");
  { std::ofstream(words) << "not a picture"; }
  platform::ReadAhead(words);
  EXPECT_TRUE(platform::LoadPicture(words).isNull());
}

// A file written over in place, to the same size, with its time set back:
// nothing in its stamp but the change time differs.
TEST_F(Pictures, APictureRewrittenKeepingItsSizeAndTimeShowsAsRewritten) {
  const std::string file = Path("flag.png");
  const QImage blue = Drawn(QImage::Format_RGB32, Qt::blue), red = Drawn(QImage::Format_RGB32, Qt::red);
  QByteArray first = Png(blue), second = Png(red);
  // Both files are padded to the longer length, so the rewrite cannot be told by its size.
  const qsizetype size = std::max(first.size(), second.size());
  first.resize(size, '\0');  // a PNG ends at its last chunk; what follows is not read
  second.resize(size, '\0');
  std::ofstream(file, std::ios::binary).write(first.constData(), size);
  // This first load gives the loader a blue picture it could wrongly hand out again below.
  ASSERT_EQ(Pixels(platform::LoadPicture(file)), blue.convertToFormat(QImage::Format_ARGB32));
  struct stat was;
  ASSERT_EQ(::stat(file.c_str(), &was), 0);
  std::ofstream(file, std::ios::binary).write(second.constData(), size);
  const timespec times[2] = {was.st_atim, was.st_mtim};
  ASSERT_EQ(::utimensat(AT_FDCWD, file.c_str(), times, 0), 0);
  EXPECT_EQ(Pixels(platform::LoadPicture(file)), red.convertToFormat(QImage::Format_ARGB32));
}

}  // namespace
