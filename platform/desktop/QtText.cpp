// The game's texts in Qt.
#include "platform/desktop/QtText.h"

#include <QStringDecoder>

namespace platform {

QString ToQt(const std::string& text) {
  // Stateless makes a sequence cut off at the end count as an error too.
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  QString s = utf8(QByteArrayView(text.data(), static_cast<qsizetype>(text.size())));
  if (!utf8.hasError()) return s;
  // Qt may lack this codec; the Latin-1 fallback then differs only for bytes 0x80 to 0x9F.
  QStringDecoder ansi("windows-1252");
  if (ansi.isValid()) return ansi(QByteArrayView(text.data(), static_cast<qsizetype>(text.size())));
  return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

std::string FromQt(const QString& text) { return text.toStdString(); }

}  // namespace platform
