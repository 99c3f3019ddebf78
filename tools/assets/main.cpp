// Draws the game's pictures and synthesises its waves into a folder:
//   zk_assets OUTPUT_DIR
#include <QDir>
#include <QGuiApplication>
#include <cstdio>

#include "tools/assets/AboutPicture.h"
#include "tools/assets/ArmyPictures.h"
#include "tools/assets/BmpWriter.h"
#include "tools/assets/MenuWords.h"
#include "tools/assets/Newspapers.h"
#include "tools/assets/Pictures.h"
#include "tools/assets/WavWriter.h"
#include "tools/assets/Waves.h"

// Exits with 2 on wrong usage, 1 if anything could not be written and 0 otherwise. A failed write
// is reported and counted but does not stop the run, so one run names each file that failed.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT_DIR\n", argv[0]);
    return 2;
  }
  // Must come before the application object, which picks its platform plugin when constructed. A
  // value already set is kept.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const QDir out(QString::fromLocal8Bit(argv[1]));
  int failures = 0;
  auto check = [&](bool ok, const QString& file) {
    if (!ok) {
      std::fprintf(stderr, "zk_assets: cannot write %s\n", qPrintable(file));
      ++failures;
    }
  };
  // The folders come first, because saving a file does not create them. An existing folder counts
  // as success.
  for (const char* dir : {"res", "images", "sound"}) check(out.mkpath(dir), out.filePath(dir));

  auto png = [&](const QImage& img, const QString& name) {
    const QString path = out.filePath(name);
    check(img.save(path, "PNG"), path);
  };
  png(assets::MakeLogo(), "res/logo.png");
  png(assets::MakeIcon(), "res/icon.png");
  png(assets::MakeArmyMap(), "res/armymap.png");
  png(assets::MakeAmericanFlag(), "res/usflag.png");
  png(assets::MakeAboutPicture(), "res/about.png");
  // Each word gives three pictures: for 0 they are res/menu0.png, images/0b.bmp at rest and
  // images/0a.bmp highlighted.
  for (int i = 0; i < static_cast<int>(assets::kMenuWords.size()); ++i) {
    png(assets::MakeBuiltInFace(i), QString("res/menu%1.png").arg(i));
    const QString rest = out.filePath(QString("images/%1b.bmp").arg(i));
    check(assets::WriteBmp24(rest, assets::MakeRestFace(i)), rest);
    const QString lit = out.filePath(QString("images/%1a.bmp").arg(i));
    check(assets::WriteBmp24(lit, assets::MakeHighlightFace(i)), lit);
  }

  for (const assets::FrontPage& page : assets::MakeNewspapers()) {
    const QString path = out.filePath("images/" + page.file);
    check(assets::WriteBmp24(path, page.image), path);
  }

  for (const assets::NamedWave& w : assets::MakeWaves()) {
    const QString path = out.filePath("sound/" + QString::fromStdString(w.file));
    check(assets::WriteWav(path.toStdString(), w.samples), path);
  }
  return failures == 0 ? 0 : 1;
}
