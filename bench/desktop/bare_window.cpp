// The start-up reference: a bare Qt Widgets window of 800 x 600, reporting
// its first frame the way the game does (ZK_FIRST_FRAME).
#include <QApplication>
#include <QWidget>

#include "platform/desktop/FirstFrame.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.setWindowTitle(QStringLiteral("bare window"));
  window.resize(800, 600);
  platform::ReportFirstFrame(window);
  window.show();
  return app.exec();
}
