// The renderer's tests run on Qt's offscreen platform with the game's fonts.
#include <QApplication>

#include <gtest/gtest.h>

#include "platform/desktop/Fonts.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  platform::InstallFonts();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
