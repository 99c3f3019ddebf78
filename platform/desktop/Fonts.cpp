// The game's fonts.
#include "platform/desktop/Fonts.h"

#include <QApplication>
#include <QString>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>
#include <future>
#include <thread>

namespace platform {

namespace {

struct Face {
  const char* name;
  const char* family;
  QFont::Weight weight;  // the least weight the face is drawn with
};

// "Impact" would otherwise resolve to a dingbat font where the URW fonts
// are installed, so every name is mapped explicitly.
const Face kFaces[] = {{"Arial Narrow", "Liberation Sans Narrow", QFont::Normal},
                       {"Arial", "Liberation Sans", QFont::Normal},
                       {"Arial Black", "Liberation Sans", QFont::Black},
                       {"Impact", "Liberation Sans Narrow", QFont::Bold}};

const Face* FaceOf(const QString& name) {
  for (const Face& f : kFaces)
    if (name.compare(QLatin1String(f.name), Qt::CaseInsensitive) == 0) return &f;
  return nullptr;
}

std::future<void> configRead;  // the read ahead, while it runs

}  // namespace

void InstallFonts() {
  for (const Face& f : kFaces) QFont::insertSubstitution(QString::fromLatin1(f.name), QString::fromLatin1(f.family));
  QFont base(QStringLiteral("Liberation Sans"));
  base.setPixelSize(12);
  QApplication::setFont(base);
}

void ReadFontConfigAhead() {
  if (configRead.valid()) return;
  std::promise<void> read;
  configRead = read.get_future();
  std::thread([read = std::move(read)]() mutable {
    FcInit();
    read.set_value();
  }).detach();
}

void AwaitFontConfig() {
  // Qt's own start of the library finds the configuration loaded instead
  // of reading it a second time alongside.
  if (configRead.valid()) configRead.wait();
}

int PixelSize(double points) { return std::max(1, static_cast<int>(std::lround(points * 96.0 / 72.0))); }

QFont GameFont(const Font& font) {
  const QString name = QString::fromStdString(font.name);
  const Face* face = FaceOf(name);
  QFont q(face ? QString::fromLatin1(face->family) : name);
  q.setPixelSize(PixelSize(font.size));
  QFont::Weight weight = font.bold ? QFont::Bold : QFont::Normal;
  if (face && face->weight > weight) weight = face->weight;
  q.setWeight(weight);
  return q;
}

}  // namespace platform
