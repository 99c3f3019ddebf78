#include "tools/assets/Pictures.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/assets/MenuWords.h"
#include "tools/assets/Portrait.h"

namespace assets {

namespace {

// The game's narrow face, with look-alikes where it is missing.
QFont Narrow(int pixelSize, int weight) {
  QFont f;
  f.setFamilies({"Liberation Sans Narrow", "Arial Narrow", "DejaVu Sans Condensed", "Liberation Sans", "Sans"});
  f.setStyleHint(QFont::SansSerif);
  f.setPixelSize(pixelSize);
  f.setWeight(static_cast<QFont::Weight>(weight));
  return f;
}

// A text as a path, its baseline centred on (cx, baseline).
QPainterPath TextPath(const QString& text, const QFont& font, double cx, double baseline) {
  QPainterPath path;
  path.addText(0, 0, font, text);
  const QRectF box = path.boundingRect();
  path.translate(cx - box.center().x(), baseline);
  return path;
}

// A text as a path, centred in `box`: across by its ink, and down by its
// capitals, so that words with and without descenders share a baseline.
QPainterPath TextInBox(const QString& text, const QFont& font, const QRectF& box) {
  QPainterPath path;
  path.addText(0, 0, font, text);
  const double cap = QFontMetricsF(font).capHeight();
  path.translate(box.center().x() - path.boundingRect().center().x(), box.center().y() + cap / 2.0);
  return path;
}

}  // namespace

QImage MakeLogo() {
  QImage img(800, 600, QImage::Format_RGB888);
  img.fill(Qt::black);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);

  // A dim red glow and faint rays behind the general.
  QRadialGradient glow(QPointF(400, 230), 330);
  glow.setColorAt(0.0, QColor(70, 6, 4));
  glow.setColorAt(0.6, QColor(26, 2, 2));
  glow.setColorAt(1.0, Qt::black);
  p.fillRect(img.rect(), glow);
  p.setPen(Qt::NoPen);
  for (int k = 0; k < 24; ++k) {
    const double a0 = (k * 15.0) * std::numbers::pi / 180.0;
    const double a1 = a0 + 6.0 * std::numbers::pi / 180.0;
    QPainterPath ray;
    ray.moveTo(400, 200);
    ray.lineTo(400 + 700 * std::cos(a0), 200 + 700 * std::sin(a0));
    ray.lineTo(400 + 700 * std::cos(a1), 200 + 700 * std::sin(a1));
    ray.closeSubpath();
    QRadialGradient fade(QPointF(400, 200), 420);
    fade.setColorAt(0.0, QColor(110, 10, 6, 60));
    fade.setColorAt(1.0, QColor(110, 10, 6, 0));
    p.setBrush(fade);
    p.drawPath(ray);
  }

  DrawGeneral(p, QRectF(190, 6, 420, 462));

  // The bust fades into the black below.
  QLinearGradient dusk(0, 360, 0, 470);
  dusk.setColorAt(0.0, QColor(0, 0, 0, 0));
  dusk.setColorAt(1.0, QColor(0, 0, 0, 255));
  p.fillRect(QRectF(0, 360, 800, 240), dusk);
  p.fillRect(QRectF(0, 470, 800, 130), Qt::black);

  // The title in large olive letters, outlined, with a drop shadow.
  const QPainterPath title = TextPath("Zem Kolvar", Narrow(116, QFont::Bold), 400, 530);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(60, 0, 0));
  p.drawPath(title.translated(4, 4));
  const QRectF tb = title.boundingRect();
  QLinearGradient olive(0, tb.top(), 0, tb.bottom());
  olive.setColorAt(0.0, QColor(172, 168, 60));
  olive.setColorAt(0.5, QColor(128, 128, 0));
  olive.setColorAt(1.0, QColor(86, 84, 8));
  p.setPen(QPen(QColor(28, 26, 0), 2.5));
  p.setBrush(olive);
  p.drawPath(title);

  // The motto beneath it.
  const QPainterPath motto = TextPath("Come be the bastard!", Narrow(30, QFont::Bold), 400, 572);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(196, 40, 26));
  p.drawPath(motto);
  return img;
}

QImage MakeIcon() {
  QImage img(64, 64, QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::transparent);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  QRadialGradient glow(QPointF(32, 30), 34);
  glow.setColorAt(0.0, QColor(80, 8, 6));
  glow.setColorAt(1.0, QColor(8, 0, 0));
  p.setPen(QPen(QColor(120, 16, 12), 1.5));
  p.setBrush(glow);
  p.drawRoundedRect(QRectF(1, 1, 62, 62), 10, 10);
  // Drawn large and brought down, so the small size stays smooth.
  QImage big(256, 256, QImage::Format_ARGB32_Premultiplied);
  big.fill(Qt::transparent);
  {
    QPainter b(&big);
    // The head box fitted in, its proportions kept.
    const double scale = 244.0 / kGeneralHead.height();
    const double w = kGeneralHead.width() * scale;
    DrawGeneral(b, QRectF((256 - w) / 2, 8, w, 244), kGeneralHead);
  }
  p.setClipPath([] {
    QPainterPath clip;
    clip.addRoundedRect(QRectF(1, 1, 62, 62), 10, 10);
    return clip;
  }());
  QImage small = big.scaled(64, 64, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  // Lifted a little: the dark reds go muddy at this size.
  for (int y = 0; y < small.height(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(small.scanLine(y));
    for (int x = 0; x < small.width(); ++x) {
      const QRgb c = row[x];
      auto lift = [a = qAlpha(c)](int v) { return std::min(a, v * 3 / 2 + a / 40); };
      row[x] = qRgba(lift(qRed(c)), lift(qGreen(c)), lift(qBlue(c)), qAlpha(c));
    }
  }
  p.drawImage(QRectF(0, 0, 64, 64), small);
  p.end();
  return img.convertToFormat(QImage::Format_ARGB32);
}

namespace {

struct FaceLook {
  QColor top, bottom, word, shadow;
  QColor border;  // invalid: none
  bool glow = false;
};

// The word centred on a vertical gradient; `area` is the part a button shows.
QImage Face(int index, QSize size, const QRectF& area, const FaceLook& look) {
  QImage img(size, QImage::Format_RGB888);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient g(0, 0, 0, size.height());
  g.setColorAt(0.0, look.top);
  g.setColorAt(1.0, look.bottom);
  p.fillRect(img.rect(), g);
  if (look.border.isValid()) {
    p.setPen(QPen(look.border, 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawRect(area.adjusted(0.5, 0.5, -0.5, -0.5));
  }
  const QPainterPath word = TextInBox(kMenuWords.at(static_cast<std::size_t>(index)), Narrow(25, QFont::Bold), area);
  p.setBrush(Qt::NoBrush);
  if (look.glow) {
    for (int w = 7; w >= 3; w -= 2) {
      QColor c = look.shadow;
      c.setAlpha(70);
      p.setPen(QPen(c, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
      p.drawPath(word);
    }
  } else {
    p.setPen(Qt::NoPen);
    p.setBrush(look.shadow);
    p.drawPath(word.translated(1.5, 1.5));
  }
  p.setPen(Qt::NoPen);
  p.setBrush(look.word);
  p.drawPath(word);
  return img;
}

// The built-in gradient, from dark red at the top to bright red below.
const QColor kFaceTop(80, 0, 0);
const QColor kFaceBottom(232, 20, 16);
const QColor kWhite(255, 255, 255);
const QColor kShade(40, 0, 0);

QColor Mix(const QColor& a, const QColor& b, double k) {
  return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * k, a.greenF() + (b.greenF() - a.greenF()) * k,
                          a.blueF() + (b.blueF() - a.blueF()) * k);
}

}  // namespace

QImage MakeBuiltInFace(int index) {
  const QRectF shown((186 - 133) / 2.0, (57 - 45) / 2.0, 133, 45);
  return Face(index, QSize(186, 57), shown, {kFaceTop, kFaceBottom, kWhite, kShade, QColor(), false});
}

QImage MakeRestFace(int index) {
  // The same colours the built-in face shows inside the button.
  const QColor top = Mix(kFaceTop, kFaceBottom, 6.0 / 57.0);
  const QColor bottom = Mix(kFaceTop, kFaceBottom, 51.0 / 57.0);
  return Face(index, QSize(133, 45), QRectF(0, 0, 133, 45), {top, bottom, kWhite, kShade, QColor(), false});
}

QImage MakeHighlightFace(int index) {
  return Face(index, QSize(133, 45), QRectF(0, 0, 133, 45),
              {QColor(200, 40, 8), QColor(255, 150, 40), QColor(255, 250, 90), QColor(110, 10, 0),
               QColor(255, 220, 120), true});
}

}  // namespace assets
