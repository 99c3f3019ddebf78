// The bare window with one line of text, as the logo has ("v.2.1.1" in
// 11-pixel bold Liberation Sans Narrow): what drawing any text at all adds
// to the first frame, with nothing of the game around it.
#include <QApplication>
#include <QLabel>
#include <QWidget>

#include "platform/desktop/FirstFrame.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.setWindowTitle(QStringLiteral("text window"));
  window.resize(800, 600);
  QLabel text(QStringLiteral("v.2.1.1"), &window);
  QFont font(QStringLiteral("Liberation Sans Narrow"));
  font.setPixelSize(11);
  font.setBold(true);
  text.setFont(font);
  text.setGeometry(768, 584, 33, 17);
  platform::ReportFirstFrame(window);
  window.show();
  return app.exec();
}
