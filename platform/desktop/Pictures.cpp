// Picture files as pixmaps.
#include "platform/desktop/Pictures.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QImage>
#include <QPixmapCache>
#include <QPointer>

#include <png.h>

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "platform/FileVersions.h"
#include "platform/desktop/QtText.h"

namespace platform {

namespace {

// A file that may have changed reads afresh.
QString VersionOf(const std::string& path, const QString& file) {
  return file + QLatin1Char('|') + QString::number(FileVersions::OfProcess().Of(path));
}

// A PNG file decoded without Qt, which must not be touched before it starts.
struct Decoded {
  int width = 0, height = 0;
  bool alpha = false;
  std::vector<std::uint8_t> bgra;  // 32 bits a pixel, as Qt lays them out
};

Decoded DecodePng(const std::string& path) {
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  Decoded d;
  if (!png_image_begin_read_from_file(&png, path.c_str())) return d;
  const bool alpha = (png.format & PNG_FORMAT_FLAG_ALPHA) != 0;
  png.format = PNG_FORMAT_BGRA;
  std::vector<std::uint8_t> pixels(PNG_IMAGE_SIZE(png));
  if (!png_image_finish_read(&png, nullptr, pixels.data(), 0, nullptr)) {
    png_image_free(&png);
    return d;
  }
  d.width = static_cast<int>(png.width);
  d.height = static_cast<int>(png.height);
  d.alpha = alpha;
  d.bgra = std::move(pixels);
  return d;
}

// The image takes the decoded pixels over rather than copying them: a
// full-screen picture is 1.8 MiB.
QImage ToImage(Decoded&& d) {
  if (d.bgra.empty()) return {};
  auto* pixels = new std::vector<std::uint8_t>(std::move(d.bgra));
  return QImage(
      pixels->data(), d.width, d.height, d.width * 4, d.alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32,
      [](void* owned) { delete static_cast<std::vector<std::uint8_t>*>(owned); }, pixels);
}

// A picture being read ahead; the decoding thread fills it in.
struct Reading {
  QString version;
  std::mutex mutex;
  std::condition_variable finished;
  bool done = false;
  Decoded decoded;
  std::vector<std::function<void()>> then;  // posted to the event loop once done
};

std::mutex readingMutex;
std::map<QString, std::shared_ptr<Reading>> reading;  // by file

std::shared_ptr<Reading> ReadingOf(const QString& file) {
  std::lock_guard<std::mutex> lock(readingMutex);
  auto it = reading.find(file);
  return it == reading.end() ? nullptr : it->second;
}

// The picture read ahead for this version of the file, if any.
std::optional<QImage> TakeReadAhead(const QString& file, const QString& version) {
  std::shared_ptr<Reading> r;
  {
    std::lock_guard<std::mutex> lock(readingMutex);
    auto it = reading.find(file);
    if (it == reading.end()) return std::nullopt;
    r = std::move(it->second);
    reading.erase(it);
  }
  std::unique_lock<std::mutex> lock(r->mutex);
  r->finished.wait(lock, [&] { return r->done; });
  if (r->version != version || r->decoded.bgra.empty()) return std::nullopt;
  return ToImage(std::move(r->decoded));
}

// Hidden forms hold no pictures, so the cache only spares a decode when a
// form shows again: the buttons' and faces' small pictures, not a big
// picture that is shown now and then.
void LimitCache() {
  static const bool limited = (QPixmapCache::setCacheLimit(1024), true);
  (void)limited;
}

}  // namespace

QPixmap LoadPicture(const std::string& path) {
  LimitCache();
  if (path.empty()) return {};
  const QString file = ToQt(path);
  const QFileInfo info(file);
  if (!info.isFile()) return {};
  const QString key = VersionOf(path, file);
  QPixmap pixmap;
  if (QPixmapCache::find(key, &pixmap)) return pixmap;
  if (std::optional<QImage> early = TakeReadAhead(file, key)) {
    pixmap = QPixmap::fromImage(std::move(*early));
    if (!pixmap.isNull()) QPixmapCache::insert(key, pixmap);
    return pixmap;
  }
  // Not QPixmap::load: it keeps its own pictures by the file's time and size.
  pixmap = QPixmap::fromImage(QImage(file));
  if (!pixmap.isNull()) QPixmapCache::insert(key, pixmap);
  return pixmap;
}

void ReadAhead(const std::string& path) {
  const QString file = ToQt(path);
  const QFileInfo info(file);
  if (!info.isFile()) return;
  std::lock_guard<std::mutex> lock(readingMutex);
  if (reading.count(file)) return;
  auto r = std::make_shared<Reading>();
  r->version = VersionOf(path, file);
  reading[file] = r;
  std::thread([r, path] {
    Decoded decoded = DecodePng(path);
    std::lock_guard<std::mutex> lock(r->mutex);
    r->decoded = std::move(decoded);
    r->done = true;
    r->finished.notify_all();
    for (const auto& then : r->then) QMetaObject::invokeMethod(QCoreApplication::instance(), then, Qt::QueuedConnection);
  }).detach();
}

bool WhenReadAhead(const std::string& path, QObject* context, std::function<void()> then) {
  std::shared_ptr<Reading> r = ReadingOf(ToQt(path));
  if (!r) return false;
  std::lock_guard<std::mutex> lock(r->mutex);
  if (r->done) return false;
  r->then.push_back([guard = QPointer<QObject>(context), then = std::move(then)] {
    if (guard) then();
  });
  return true;
}

}  // namespace platform
