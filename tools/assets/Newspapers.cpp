/*
 * Draws thirteen newspaper front pages with QPainter and returns them as file names with their
 * images. MakeNewspapers holds the table of pages and hands each entry, with its running number,
 * to Print. Print sets the headline, calls the entry's photo function and fills the columns with
 * word marks. The photo functions share a few drawing helpers that leave pens, brushes and fonts
 * changed on the painter, so what follows has to set its own. Qt needs a QGuiApplication to exist
 * before any of the text is measured or drawn.
 */
#include "tools/assets/Newspapers.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <initializer_list>

namespace assets {

namespace {

// kHeight only sizes the image. The vertical layout ends at kPrintBottom, so a taller page gains
// blank paper and no text.
constexpr int kWidth = 440, kHeight = 495;
constexpr int kMargin = 12;
// The window's "Oh!" button stands from 448 pixels down: nothing is printed
// below this line.
constexpr int kPrintBottom = 436;

// The photo is drawn on a canvas of this size and scaled into its box.
constexpr double kPhotoW = 276, kPhotoH = 160;

const QColor kPaper(236, 230, 212);
const QColor kInk(28, 26, 24);
const QColor kTextGrey(105, 102, 96);

// v must stay within 0 to 255, since QColor turns a value outside that range into an invalid
// colour.
QColor Grey(int v) { return QColor(v, v, v); }

// A small deterministic generator, so that every build prints the same page.
class Lcg {
 public:
  // The multiplication sets neighbouring seeds such as 1 and 2 far apart. Unsigned overflow wraps
  // modulo 2^32, which the arithmetic here and in Next() relies on.
  explicit Lcg(std::uint32_t seed) : x_(seed * 2654435761u + 12345u) {}
  double Next() {
    x_ = x_ * 1664525u + 1013904223u;
    // The low bits of such a generator repeat after short cycles, so the lowest 8 are dropped. The
    // other 24 bits divided by 2^24 give a value from 0 up to but not including 1.
    return (x_ >> 8) / 16777216.0;
  }
  // Each call uses up one number, so adding or removing a call shifts what later calls on the same
  // generator get. With Next() at 0.5, Between(6, 24) gives 15.
  double Between(double a, double b) { return a + (b - a) * Next(); }

 private:
  std::uint32_t x_;
};

QFont FontOf(const QStringList& families, double pixels, QFont::Weight weight, bool italic = false) {
  QFont f;
  f.setFamilies(families);
  // Qt refuses a pixel size of zero or less, hence the floor of 1. Fractions are cut off, so 15.4
  // becomes 15.
  f.setPixelSize(std::max(1, static_cast<int>(pixels)));
  f.setWeight(weight);
  f.setItalic(italic);
  return f;
}
QFont Serif(double px, QFont::Weight w = QFont::Normal, bool italic = false) {
  return FontOf({"Liberation Serif", "DejaVu Serif", "Serif"}, px, w, italic);
}
QFont Narrow(double px, QFont::Weight w = QFont::Bold) {
  return FontOf({"Liberation Sans Narrow", "Liberation Sans", "DejaVu Sans Condensed", "Sans"}, px, w);
}
QFont Sans(double px, QFont::Weight w = QFont::Normal) {
  return FontOf({"Liberation Sans", "DejaVu Sans", "Sans"}, px, w);
}

// A line of text centred on `centreX` with its baseline at `baseline`,
// shrunk until it fits `width`.
double FitFont(QFont& f, const QString& text, double width) {
  // Shrinks the caller's font in place, one pixel at a time, and returns the width at the final
  // size. At 6 pixels the loop stops even if the text is still too wide, so the result can exceed
  // `width`.
  for (;;) {
    const double w = QFontMetricsF(f).horizontalAdvance(text);
    if (w <= width || f.pixelSize() <= 6) return w;
    f.setPixelSize(f.pixelSize() - 1);
  }
}
// The font comes by value, so shrinking it here leaves the caller's copy as it was. The painter
// keeps this font and colour afterwards.
void Centred(QPainter& p, QFont f, const QString& text, double centreX, double baseline, double width,
             const QColor& colour) {
  // Centring needs the width measured after shrinking: 300 pixels of text centred on 220 start at
  // 70.
  const double w = FitFont(f, text, width);
  p.setFont(f);
  p.setPen(colour);
  p.drawText(QPointF(centreX - w / 2, baseline), text);
}

// y is the upper edge and the thickness grows downwards. Being a fill, the rule neither uses nor
// changes the painter's pen.
void Rule(QPainter& p, double y, double thickness, double left = kMargin, double right = kWidth - kMargin) {
  p.fillRect(QRectF(left, y, right - left, thickness), kInk);
}

// Rows of grey word marks standing for the small print of a column.
double TextLines(QPainter& p, Lcg& rnd, double left, double top, double width, double bottom) {
  constexpr double kStep = 7, kBar = 2.6, kGap = 3;
  double y = top;
  int inParagraph = 0;
  // A row is printed only when its full bar fits above `bottom`. From 400 to 436 the rows stand at
  // 400, 407 and so on to 428; the next would end at 437.6, so the loop stops and 435 is returned.
  while (y + kBar <= bottom) {
    // The count starts at 0, so a paragraph has at least five rows. The order of the test matters
    // too: no random number is used up on the first four.
    const bool last = inParagraph >= 4 && rnd.Next() < 0.3;
    double x = left + (inParagraph == 0 ? 8 : 0);
    const double end = last ? left + width * rnd.Between(0.35, 0.8) : left + width;
    while (x < end - 4) {
      // Clipping to the rest of the row keeps the mark inside the column. In a full row a
      // remainder too small for another word is then absorbed: with 20 pixels left and a word of
      // 12, only 5 would remain after the gap, so the word grows to 20.
      double w = std::min(rnd.Between(6, 24), end - x);
      // A full line ends flush with the column.
      if (!last && end - (x + w + kGap) < 6) w = end - x;
      p.fillRect(QRectF(x, y, w, kBar), kTextGrey);
      x += w + kGap;
    }
    inParagraph = last ? 0 : inParagraph + 1;
    y += kStep;
  }
  return y;
}

// A short story: a bold heading over its lines.
double Story(QPainter& p, Lcg& rnd, const QString& heading, double left, double top, double width, double bottom) {
  QFont f = Narrow(12);
  // A long heading shrinks from 12 pixels to as little as 6, while its baseline 11 pixels down and
  // the first row 17 pixels down stay where they are.
  FitFont(f, heading, width);
  p.setFont(f);
  p.setPen(kInk);
  p.drawText(QPointF(left, top + 11), heading);
  return TextLines(p, rnd, left, top + 17, width, bottom);
}

// --- The photographs: drawn in grey on a 276 x 160 canvas. ---------------

void Sky(QPainter& p, int top, int bottom, double horizon = kPhotoH) {
  // Nothing is painted below `horizon`; what lies there is left to the scene's later shapes.
  QLinearGradient g(0, 0, 0, horizon);
  g.setColorAt(0, Grey(top));
  g.setColorAt(1, Grey(bottom));
  p.fillRect(QRectF(0, 0, kPhotoW, horizon), g);
}

// `near` is the shade at the bottom edge and `far` the one at the horizon, so Ground(p, 125, 80,
// 110) darkens from 110 to 80 towards the viewer.
void Ground(QPainter& p, double y, int near, int far) {
  QLinearGradient g(0, y, 0, kPhotoH);
  g.setColorAt(0, Grey(far));
  g.setColorAt(1, Grey(near));
  p.fillRect(QRectF(0, y, kPhotoW, kPhotoH - y), g);
}

void Puff(QPainter& p, QPointF c, double r, int shade) {
  QRadialGradient g(c, r);
  g.setColorAt(0, Grey(shade));
  // The clamp keeps Grey in range: the candle flames pass 250, and 265 would be invalid. The last
  // stop has zero alpha, so the rim fades into whatever is behind it.
  g.setColorAt(0.7, Grey(std::min(255, shade + 15)));
  g.setColorAt(1, QColor(shade, shade, shade, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawEllipse(c, r, r);
}

// A plume of smoke rising from `from` and drifting to the right.
void Smoke(QPainter& p, QPointF from, double height, int shade, double drift = 0.5) {
  for (int i = 0; i < 9; ++i) {
    // t runs from 0 at the source to 1 at the top. The drift grows with t squared, so the plume
    // leaves upright and bends over later, while the sine adds a wobble of up to 6 pixels. With
    // height 120 and drift 0.7 the last puff sits 120 up and 84 to the right, wobble aside, with a
    // radius of 30.
    const double t = i / 8.0;
    const QPointF c(from.x() + drift * height * t * t + 6 * std::sin(i * 1.7), from.y() - height * t);
    Puff(p, c, 8 + 22 * t, shade + static_cast<int>(40 * t));
  }
}

// Tongues of fire along a base line.
void Fire(QPainter& p, double left, double right, double base, double height, std::uint32_t seed) {
  Lcg rnd(seed);
  QPolygonF outer;
  QPolygonF inner;
  outer << QPointF(left, base);
  inner << QPointF(left + 4, base);
  // About one tongue for every 9 pixels, and at least three for a narrow fire: 95 to 160 gives 7.
  const int tongues = std::max(3, static_cast<int>((right - left) / 9));
  for (int i = 0; i < tongues; ++i) {
    const double x0 = left + (right - left) * i / tongues;
    const double x1 = left + (right - left) * (i + 0.5) / tongues;
    // One height serves both outlines, so the bright core follows the grey flame around it and its
    // tip reaches 55 percent of the tongue.
    const double h = height * rnd.Between(0.55, 1.0);
    outer << QPointF(x0, base - h * 0.35) << QPointF(x1 + rnd.Between(-2, 2), base - h);
    inner << QPointF(x0 + 2, base - h * 0.2) << QPointF(x1, base - h * 0.55);
  }
  outer << QPointF(right, base);
  inner << QPointF(right - 4, base);
  p.setPen(Qt::NoPen);
  p.setBrush(Grey(150));
  p.drawPolygon(outer);
  // The core has to be painted second, or the larger flame would hide it.
  p.setBrush(Grey(245));
  p.drawPolygon(inner);
}

void Polygon(QPainter& p, std::initializer_list<QPointF> pts, const QColor& fill, const QColor& line = Qt::transparent,
             double width = 1) {
  // A fully transparent `line`, which is the default, means no outline. The pen and brush set here
  // stay on the painter.
  p.setPen(line.alpha() == 0 ? QPen(Qt::NoPen) : QPen(line, width));
  p.setBrush(fill);
  p.drawPolygon(QPolygonF(QList<QPointF>(pts)));
}

// A man seen from afar, with a rifle when armed.
void Figure(QPainter& p, double x, double foot, double h, int shade, bool rifle) {
  // The measures are shares of h, so a man keeps his proportions at any size: at 36 the strokes
  // are about 5 pixels wide, the hip is 16.2 above the foot and the neck 29.5.
  p.setPen(QPen(Grey(shade), h * 0.14, Qt::SolidLine, Qt::RoundCap));
  const double hip = foot - h * 0.45, neck = foot - h * 0.82;
  p.drawLine(QPointF(x, hip), QPointF(x - h * 0.12, foot));
  p.drawLine(QPointF(x, hip), QPointF(x + h * 0.12, foot));
  p.drawLine(QPointF(x, hip), QPointF(x, neck));
  p.drawLine(QPointF(x, neck + h * 0.08), QPointF(x + h * 0.2, neck + h * 0.3));
  // Without this the thick limb pen would also outline the head and swell it.
  p.setPen(Qt::NoPen);
  p.setBrush(Grey(shade));
  p.drawEllipse(QPointF(x, neck - h * 0.08), h * 0.09, h * 0.09);
  if (rifle) {
    p.setPen(QPen(Grey(shade), h * 0.05));
    p.drawLine(QPointF(x + h * 0.05, neck + h * 0.4), QPointF(x + h * 0.42, neck - h * 0.12));
  }
}

void HelicopterCrash(QPainter& p) {
  Sky(p, 205, 175, 120);
  // The hills reach down to the canvas's lower edge and so also fill the strip between the sky's
  // end at 120 and the ground's start at 125.
  Polygon(p, {{0, 120}, {40, 88}, {90, 104}, {150, 70}, {210, 98}, {276, 80}, {276, 160}, {0, 160}}, Grey(120));
  Ground(p, 125, 80, 110);
  Smoke(p, {150, 112}, 120, 70, 0.7);
  // Inside this block the coordinates count from the wreck's centre and turn with it, the right
  // end raised by 22 degrees. restore() also brings back the earlier pen, so the loose blade sets
  // its own.
  p.save();
  p.translate(120, 118);
  p.rotate(-22);
  Polygon(p, {{-40, -14}, {10, -18}, {30, -6}, {28, 10}, {-38, 12}}, Grey(55), Grey(20));
  Polygon(p, {{-4, -14}, {22, -12}, {28, -2}, {0, -2}}, Grey(170), Grey(20));   // the broken canopy
  p.fillRect(QRectF(-95, -7, 58, 7), Grey(60));                               // tail boom
  Polygon(p, {{-100, -20}, {-92, -20}, {-90, 0}, {-98, 0}}, Grey(50));
  p.setPen(QPen(Grey(30), 3, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(-30, 16), QPointF(24, 16));                              // a skid
  p.drawLine(QPointF(-5, -18), QPointF(-60, -34));                            // bent rotor blades
  p.drawLine(QPointF(-5, -18), QPointF(40, -40));
  p.restore();
  p.setPen(QPen(Grey(35), 3, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(200, 140), QPointF(236, 150));                           // a blade thrown clear
  Fire(p, 95, 160, 134, 26, 7);
}

void CarCrash(QPainter& p) {
  Sky(p, 210, 185, 70);
  Ground(p, 70, 95, 140);
  Polygon(p, {{110, 70}, {166, 70}, {276, 160}, {0, 160}}, Grey(70));          // the road
  p.setPen(QPen(Grey(220), 3));
  // The steps of 0.22 give five dashes of 9 pixels. The last runs from 153.7 to 162.7, past the
  // canvas, and is cut by the clip that Print sets.
  for (double t = 0.05; t < 1; t += 0.22) p.drawLine(QPointF(138, 70 + 90 * t), QPointF(138, 70 + 90 * (t + 0.1)));
  p.setPen(QPen(Grey(200), 3));
  p.drawLine(QPointF(200, 104), QPointF(276, 130));                           // the barrier, broken
  p.drawLine(QPointF(180, 96), QPointF(196, 82));
  Smoke(p, {214, 116}, 100, 80, 0.4);
  // The car lies on its roof beside the road.
  p.save();
  p.translate(212, 128);
  // The car is described upright, its roof at negative y. A turn 8 degrees short of 180 puts it on
  // its roof, slightly askew.
  p.rotate(172);
  Polygon(p, {{-48, 0}, {48, 0}, {44, -18}, {24, -20}, {12, -34}, {-22, -34}, {-32, -20}, {-48, -18}}, Grey(225),
          Grey(30), 1.5);
  Polygon(p, {{8, -21}, {14, -31}, {-4, -31}, {-4, -21}}, Grey(90));
  Polygon(p, {{-8, -21}, {-8, -31}, {-20, -31}, {-26, -21}}, Grey(90));
  p.fillRect(QRectF(-8, -39, 16, 5), Grey(40));                                // the light bar
  p.setPen(QPen(Grey(30), 2));
  // No font is chosen here: the lettering takes the one the painter already holds, which is the
  // subhead's as Centred left it.
  p.drawText(QRectF(-46, -17, 92, 14), Qt::AlignCenter, "POLICIA");
  p.setBrush(Grey(25));
  p.setPen(Qt::NoPen);
  p.drawEllipse(QPointF(-28, 0), 9, 9);
  p.drawEllipse(QPointF(28, 0), 9, 9);
  p.restore();
  Figure(p, 70, 150, 36, 35, false);
  Figure(p, 90, 146, 34, 45, false);
}

// A head and shoulders with the cap of the post: a peaked officer's cap or
// the police's chequered band.
void Bust(QPainter& p, bool police) {
  // Drawn around x = 138, the middle of the canvas, where Sniper also centres its scope; moving
  // one calls for moving the other.
  Polygon(p, {{78, 160}, {90, 118}, {118, 106}, {158, 106}, {186, 118}, {198, 160}}, Grey(45));
  p.setBrush(Grey(150));
  p.setPen(QPen(Grey(40), 1));
  p.drawEllipse(QPointF(138, 82), 22, 27);
  p.fillRect(QRectF(128, 104, 20, 6), Grey(140));
  // The cap.
  Polygon(p, {{110, 68}, {112, 52}, {138, 44}, {166, 52}, {168, 68}}, Grey(50), Grey(20));
  Polygon(p, {{112, 68}, {166, 68}, {172, 76}, {106, 76}}, Grey(20));
  // The police band is seven squares of 8 pixels that alternate between y = 60 and 64, which makes
  // two rows of checks.
  if (police) {
    for (int i = 0; i < 7; ++i)
      p.fillRect(QRectF(112 + 8 * i, 60 + (i % 2) * 4, 8, 4), Grey(230));
  } else {
    p.fillRect(QRectF(112, 62, 54, 4), Grey(200));                            // gold braid
  }
  Polygon(p, {{138, 48}, {141, 54}, {147, 55}, {142, 59}, {144, 65}, {138, 61}, {132, 65}, {134, 59}, {129, 55}, {135, 54}},
          Grey(235));
  // Ribbons on the chest.
  for (int i = 0; i < 3; ++i) p.fillRect(QRectF(104 + 9 * i, 124, 7, 4), Grey(i % 2 ? 200 : 120));
}

void Sniper(QPainter& p, bool police) {
  Sky(p, 190, 160);
  // The square behind him.
  for (int i = 0; i < 6; ++i) {
    // The remainder gives uneven heights without a generator: 60, 97, 84, 71, 108 and 95. The
    // blocks are drawn 30 taller than that to reach the bottom edge.
    const double x = i * 48, h = 60 + (i * 37 % 50);
    p.fillRect(QRectF(x, kPhotoH - h - 30, 44, h + 30), Grey(120 + (i % 2) * 15));
    for (double wy = kPhotoH - h - 22; wy < kPhotoH - 20; wy += 16)
      for (double wx = x + 6; wx < x + 40; wx += 12) p.fillRect(QRectF(wx, wy, 6, 9), Grey(80));
  }
  Bust(p, police);
  // The rifle scope's view.
  const QPointF c(138, 86);
  // Without this the ring would be filled with the last brush and hide the bust.
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(Grey(10), 3));
  p.drawEllipse(c, 56, 56);
  p.setPen(QPen(Grey(10), 1.5));
  // The cross hairs leave 8 pixels free on either side of the centre and run 14 pixels past the
  // ring.
  p.drawLine(QPointF(c.x() - 70, c.y()), QPointF(c.x() - 8, c.y()));
  p.drawLine(QPointF(c.x() + 8, c.y()), QPointF(c.x() + 70, c.y()));
  p.drawLine(QPointF(c.x(), c.y() - 70), QPointF(c.x(), c.y() - 8));
  p.drawLine(QPointF(c.x(), c.y() + 8), QPointF(c.x(), c.y() + 70));
  for (int i = -3; i <= 3; ++i) {
    // Marks stand 14, 28 and 42 pixels out; one at 0 would fall into the open centre.
    if (i == 0) continue;
    p.drawLine(QPointF(c.x() + 14 * i, c.y() - 3), QPointF(c.x() + 14 * i, c.y() + 3));
    p.drawLine(QPointF(c.x() - 3, c.y() + 14 * i), QPointF(c.x() + 3, c.y() + 14 * i));
  }
  // Outside the scope the world is dark.
  QPainterPath dark;
  dark.addRect(0, 0, kPhotoW, kPhotoH);
  QPainterPath lens;
  lens.addEllipse(c, 56, 56);
  // Subtracting the lens leaves a frame with a round hole. At alpha 200 the scene outside still
  // shows faintly.
  p.fillPath(dark.subtracted(lens), QColor(15, 15, 15, 200));
}

void Wreath(QPainter& p, QPointF c, double r) {
  p.setPen(Qt::NoPen);
  for (int i = 0; i < 18; ++i) {
    // The 18 blobs stand 20 degrees apart. Neighbours are about 0.35 r from centre to centre and
    // each has a radius of 0.32 r, so they overlap and the ring closes at any size.
    const double a = i * 3.14159265 * 2 / 18;
    p.setBrush(Grey(i % 3 == 0 ? 230 : 70));
    p.drawEllipse(QPointF(c.x() + r * std::cos(a), c.y() + r * std::sin(a)), r * 0.32, r * 0.32);
  }
}

// `police` changes two details: the shade of the cap and whether the guards carry rifles. The rest
// of the scene serves both chiefs.
void Funeral(QPainter& p, bool police) {
  Sky(p, 120, 90);
  // The hall with its tall window.
  p.fillRect(QRectF(0, 0, kPhotoW, 110), Grey(105));
  QPainterPath window;
  window.addRect(118, 30, 40, 50);
  window.addEllipse(QPointF(138, 30), 20, 20);
  p.fillPath(window, Grey(200));
  p.fillRect(QRectF(137, 10, 2, 70), Grey(105));
  p.fillRect(QRectF(118, 48, 40, 2), Grey(105));
  Ground(p, 110, 60, 80);
  // The coffin under the flag, the cap laid on it.
  Polygon(p, {{70, 122}, {206, 122}, {222, 146}, {54, 146}}, Grey(40), Grey(15));
  Polygon(p, {{74, 112}, {202, 112}, {214, 126}, {62, 126}}, Grey(200), Grey(30));
  // The decimal points are needed: the braces build a QPointF, and turning a run-time int into a
  // double there is a narrowing that C++ rejects.
  for (int i = 0; i < 3; ++i) Polygon(p, {{110.0 + 20 * i, 112}, {118.0 + 20 * i, 112}, {122.0 + 20 * i, 126}, {112.0 + 20 * i, 126}}, Grey(110));
  Polygon(p, {{124, 108}, {126, 100}, {150, 100}, {152, 108}}, Grey(police ? 40 : 60), Grey(15));
  p.fillRect(QRectF(120, 108, 36, 4), Grey(15));
  Wreath(p, {40, 118}, 16);
  Wreath(p, {236, 118}, 16);
  // Candles.
  for (double x : {92.0, 184.0}) {
    p.fillRect(QRectF(x - 2, 80, 4, 30), Grey(230));
    Puff(p, {x, 75}, 6, 250);
  }
  Figure(p, 16, 160, 40, 20, !police);
  Figure(p, 262, 160, 40, 20, !police);
}

void Drought(QPainter& p) {
  Sky(p, 235, 200, 80);
  QRadialGradient sun(QPointF(220, 30), 40);
  sun.setColorAt(0, Grey(255));
  sun.setColorAt(0.5, Grey(250));
  sun.setColorAt(1, QColor(240, 240, 240, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(sun);
  p.drawEllipse(QPointF(220, 30), 40, 40);
  Ground(p, 80, 150, 175);
  // The cracked field.
  Lcg rnd(11);
  p.setPen(QPen(Grey(70), 1.2));
  for (int row = 0; row < 6; ++row) {
    // The squared term spreads the rows out towards the viewer for depth: the first five stand at
    // 88, 94.4, 105.6, 121.6 and 142.4. The cracks widen with the row as well.
    const double y = 88 + row * row * 2.4 + row * 4;
    double x = rnd.Between(-10, 0);
    while (x < kPhotoW) {
      const double w = 14 + row * 6 + rnd.Between(0, 10);
      p.drawLine(QPointF(x, y + rnd.Between(-2, 2)), QPointF(x + w * 0.5, y + rnd.Between(2, 6)));
      p.drawLine(QPointF(x + w * 0.5, y + 4), QPointF(x + w, y + rnd.Between(-2, 2)));
      p.drawLine(QPointF(x + w * 0.5, y + 4), QPointF(x + w * 0.45, y + 10 + row * 3));
      x += w;
    }
  }
  // A dead tree and the withered maize.
  p.setPen(QPen(Grey(45), 5, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(60, 120), QPointF(62, 60));
  p.setPen(QPen(Grey(45), 2.5, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(62, 80), QPointF(40, 58));
  p.drawLine(QPointF(62, 70), QPointF(84, 50));
  p.drawLine(QPointF(62, 62), QPointF(56, 40));
  p.drawLine(QPointF(40, 58), QPointF(30, 56));
  p.drawLine(QPointF(84, 50), QPointF(92, 38));
  p.setPen(QPen(Grey(90), 1.5));
  for (int i = 0; i < 8; ++i) {
    const double x = 130 + i * 16, y = 118 + (i % 2) * 4;
    p.drawLine(QPointF(x, y), QPointF(x + 2, y - 24));
    p.drawLine(QPointF(x + 1, y - 12), QPointF(x + 9, y - 6));
    p.drawLine(QPointF(x + 2, y - 18), QPointF(x - 6, y - 12));
  }
}

void Twister(QPainter& p) {
  Sky(p, 120, 185, 110);
  Ground(p, 110, 70, 120);
  // The funnel, wide under the cloud and thin at the ground.
  for (int i = 0; i <= 24; ++i) {
    const double t = i / 24.0;
    // The sine bows the funnel to the right and the last term pulls its foot back: the centre goes
    // from 150 over about 171 halfway down to about 144 at the ground, close to the dust puff at
    // 142.
    const double cx = 150 + 26 * std::sin(t * 3.0) - 10 * t;
    const double y = 14 + t * 100;
    // The square makes the funnel narrow quickly under the cloud: 66 at the top, 21 halfway and 6
    // at the ground.
    const double rx = 60 * (1 - t) * (1 - t) + 6;
    p.setPen(QPen(Grey(25 + static_cast<int>(30 * t)), 1));
    p.setBrush(Grey(50 + static_cast<int>(40 * t)));
    p.drawEllipse(QPointF(cx, y), rx, 5 + 3 * (1 - t));
  }
  Puff(p, {40, 10}, 50, 55);
  Puff(p, {250, 8}, 60, 55);
  Puff(p, {150, 0}, 70, 50);
  Puff(p, {142, 114}, 22, 150);
  // A farmhouse losing its roof, and the debris.
  p.fillRect(QRectF(40, 100, 50, 30), Grey(180));
  p.fillRect(QRectF(58, 112, 12, 18), Grey(60));
  p.save();
  p.translate(90, 70);
  p.rotate(-25);
  Polygon(p, {{-30, 10}, {0, -10}, {30, 10}}, Grey(60), Grey(20));
  p.restore();
  Lcg rnd(5);
  for (int i = 0; i < 14; ++i) {
    // Saving and restoring around each piece keeps its shift and turn from adding up with those of
    // the next.
    p.save();
    p.translate(rnd.Between(100, 240), rnd.Between(20, 100));
    p.rotate(rnd.Between(0, 180));
    p.fillRect(QRectF(-5, -1.5, 10, 3), Grey(25));
    p.restore();
  }
}

void Earthquake(QPainter& p) {
  Sky(p, 200, 170, 120);
  // The town, some houses still standing, some leaning, some fallen.
  struct House {
    double x, w, h, tilt;
  };
  const House town[] = {{4, 40, 70, 0}, {50, 36, 52, -8}, {92, 46, 84, 6}, {146, 30, 40, 0}, {182, 44, 76, -12},
                        {232, 40, 60, 4}};
  for (const House& b : town) {
    p.save();
    // The origin is the middle of the house's foot, so a tilted house leans from the ground and
    // its walls run up to -h.
    p.translate(b.x + b.w / 2, 120);
    p.rotate(b.tilt);
    p.fillRect(QRectF(-b.w / 2, -b.h, b.w, b.h), Grey(b.tilt == 0 ? 150 : 125));
    p.setPen(QPen(Grey(40), 1.2));
    for (double wy = -b.h + 8; wy < -10; wy += 14)
      for (double wx = -b.w / 2 + 5; wx < b.w / 2 - 6; wx += 11) p.fillRect(QRectF(wx, wy, 6, 8), Grey(60));
    p.drawLine(QPointF(-b.w / 4, -b.h), QPointF(0, -b.h / 2));
    p.drawLine(QPointF(0, -b.h / 2), QPointF(-b.w / 6, -b.h / 4));
    p.drawLine(QPointF(-b.w / 6, -b.h / 4), QPointF(b.w / 5, 0));
    p.restore();
  }
  // Laid over the houses from y = 118, the ground hides their feet, including the corners that a
  // tilt pushes below 120.
  Ground(p, 118, 90, 120);
  Lcg rnd(3);
  p.setPen(Qt::NoPen);
  for (int i = 0; i < 40; ++i) {
    p.setBrush(Grey(static_cast<int>(rnd.Between(60, 170))));
    const double x = rnd.Between(0, kPhotoW), y = rnd.Between(116, 132);
    p.drawRect(QRectF(x, y, rnd.Between(4, 12), rnd.Between(3, 7)));
  }
  // The crack across the street.
  Polygon(p, {{0, 146}, {40, 138}, {70, 150}, {110, 136}, {150, 148}, {190, 134}, {230, 146}, {276, 138}, {276, 144},
              {232, 152}, {190, 140}, {150, 154}, {110, 142}, {70, 156}, {40, 144}, {0, 152}},
          Grey(15));
  Puff(p, {120, 110}, 30, 190);
  Puff(p, {200, 108}, 26, 195);
}

void Hacienda(QPainter& p) {
  Sky(p, 150, 190, 100);
  Ground(p, 100, 100, 140);
  // The smoke comes before the house and the fires after it, so it rises behind the roof while
  // they burn on it.
  Smoke(p, {150, 60}, 70, 40, 0.9);
  Smoke(p, {90, 64}, 60, 50, 0.8);
  // The hacienda with its arcade and tiled roof.
  p.fillRect(QRectF(40, 66, 200, 52), Grey(215));
  Polygon(p, {{30, 68}, {60, 46}, {220, 46}, {250, 68}}, Grey(95), Grey(40));
  p.setPen(QPen(Grey(60), 1));
  for (double x = 60; x < 220; x += 8) p.drawLine(QPointF(x, 47), QPointF(x - 4, 67));
  for (int i = 0; i < 6; ++i) {
    QPainterPath arch;
    const double x = 52 + i * 30;
    arch.addRect(x, 92, 20, 26);
    arch.addEllipse(QPointF(x + 10, 92), 10, 10);
    p.fillPath(arch, Grey(60));
  }
  Fire(p, 70, 170, 58, 34, 21);
  Fire(p, 186, 230, 66, 22, 9);
  // Guerrillas with rifles in the foreground.
  Figure(p, 30, 156, 46, 20, true);
  Figure(p, 246, 158, 50, 20, true);
  Figure(p, 214, 150, 38, 30, true);
}

void Factory(QPainter& p) {
  Sky(p, 170, 200, 110);
  Ground(p, 110, 80, 110);
  // Saw-tooth roof halls and two chimneys.
  p.fillRect(QRectF(20, 70, 200, 50), Grey(130));
  for (int i = 0; i < 5; ++i) {
    const double x = 20 + i * 40;
    Polygon(p, {{x, 70}, {x + 30, 50}, {x + 30, 70}}, Grey(100), Grey(50));
    p.fillRect(QRectF(x + 26, 52, 4, 18), Grey(200));
  }
  for (double x : {236.0, 254.0}) p.fillRect(QRectF(x, 30, 10, 90), Grey(90));
  for (int i = 0; i < 8; ++i) p.fillRect(QRectF(30 + i * 24, 90, 14, 16), Grey(60));
  // The blast.
  QPolygonF star;
  const QPointF c(110, 70);
  for (int i = 0; i < 24; ++i) {
    const double a = i * 3.14159265 / 12;
    // Odd points sit at radius 26 and even ones between 48 and 68, which draws the spikes; the
    // sine varies their length without a generator.
    const double r = i % 2 ? 26 : 58 + 10 * std::sin(i * 2.1);
    star << QPointF(c.x() + r * std::cos(a), c.y() + r * 0.75 * std::sin(a));
  }
  p.setPen(QPen(Grey(60), 1));
  p.setBrush(Grey(240));
  p.drawPolygon(star);
  Puff(p, c, 24, 255);
  Smoke(p, {150, 40}, 40, 60, 1.5);
  Lcg rnd(17);
  for (int i = 0; i < 12; ++i) {
    p.save();
    p.translate(rnd.Between(40, 190), rnd.Between(8, 60));
    p.rotate(rnd.Between(0, 180));
    p.fillRect(QRectF(-4, -1.5, 8, 3), Grey(30));
    p.restore();
  }
}

void MoneyBag(QPainter& p, QPointF c, double r) {
  Polygon(p, {{c.x() - r * 0.3, c.y() - r}, {c.x() + r * 0.3, c.y() - r}, {c.x() + r * 0.15, c.y() - r * 0.7},
              {c.x() - r * 0.15, c.y() - r * 0.7}},
          Grey(140), Grey(30));
  p.setPen(QPen(Grey(30), 1));
  p.setBrush(Grey(175));
  p.drawEllipse(c, r, r * 0.85);
  // This font stays on the painter after the call, until Print's restore() brings the earlier one
  // back.
  p.setFont(Sans(r * 1.1, QFont::Bold));
  p.setPen(Grey(30));
  p.drawText(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), Qt::AlignCenter, "$");
}

void BankRobbery(QPainter& p) {
  Sky(p, 200, 180, 90);
  Ground(p, 112, 120, 150);
  // The bank's front: steps, columns, the pediment.
  Polygon(p, {{30, 40}, {138, 10}, {246, 40}}, Grey(190), Grey(60));
  p.fillRect(QRectF(30, 40, 216, 12), Grey(170));
  p.setFont(Serif(10, QFont::Bold));
  p.setPen(Grey(40));
  p.drawText(QRectF(30, 40, 216, 12), Qt::AlignCenter, "BANCO NACIONAL");
  for (int i = 0; i < 6; ++i) {
    const double x = 42 + i * 38;
    // The gradient is set up anew for each column because its end points are canvas coordinates,
    // not relative to the filled rectangle.
    QLinearGradient g(x, 0, x + 14, 0);
    g.setColorAt(0, Grey(150));
    g.setColorAt(0.5, Grey(230));
    g.setColorAt(1, Grey(150));
    p.fillRect(QRectF(x, 52, 14, 52), g);
  }
  p.fillRect(QRectF(20, 104, 236, 5), Grey(150));
  p.fillRect(QRectF(12, 109, 252, 5), Grey(130));
  p.fillRect(QRectF(120, 62, 36, 42), Grey(20));  // the door, broken open
  // The loot left on the steps, and a getaway car.
  MoneyBag(p, {60, 136}, 14);
  MoneyBag(p, {86, 142}, 11);
  Lcg rnd(29);
  for (int i = 0; i < 14; ++i) {
    p.save();
    p.translate(rnd.Between(100, 200), rnd.Between(118, 156));
    p.rotate(rnd.Between(-40, 40));
    p.fillRect(QRectF(-6, -3, 12, 6), Grey(215));
    p.fillRect(QRectF(-2, -1, 4, 2), Grey(120));
    p.restore();
  }
  Polygon(p, {{196, 150}, {272, 150}, {272, 138}, {256, 136}, {248, 126}, {214, 126}, {206, 136}, {196, 138}}, Grey(35));
  p.setBrush(Grey(15));
  p.setPen(Qt::NoPen);
  p.drawEllipse(QPointF(212, 150), 7, 7);
  p.drawEllipse(QPointF(256, 150), 7, 7);
  Puff(p, {186, 148}, 12, 200);
}

// (x, y) is the middle of the tracks' lower edge and s the scale: at 1.1 the tracks are about 79
// pixels across. The parts take greys from 40 below `shade` to 10 above it, so it has to stay
// between 40 and 245.
void Tank(QPainter& p, double x, double y, double s, int shade) {
  Polygon(p, {{x - 30 * s, y}, {x + 30 * s, y}, {x + 36 * s, y - 8 * s}, {x - 36 * s, y - 8 * s}}, Grey(shade - 20));
  Polygon(p, {{x - 32 * s, y - 8 * s}, {x + 32 * s, y - 8 * s}, {x + 26 * s, y - 18 * s}, {x - 26 * s, y - 18 * s}},
          Grey(shade));
  Polygon(p, {{x - 14 * s, y - 18 * s}, {x + 12 * s, y - 18 * s}, {x + 8 * s, y - 28 * s}, {x - 10 * s, y - 28 * s}},
          Grey(shade + 10));
  p.fillRect(QRectF(x + 10 * s, y - 25 * s, 40 * s, 4 * s), Grey(shade - 10));
  p.setBrush(Grey(shade - 40));
  p.setPen(Qt::NoPen);
  for (int i = -3; i <= 3; ++i) p.drawEllipse(QPointF(x + i * 9 * s, y - 3 * s), 4 * s, 4 * s);
}

void War(QPainter& p) {
  Sky(p, 160, 210, 100);
  Ground(p, 96, 90, 150);
  Puff(p, {60, 80}, 26, 120);
  Puff(p, {220, 70}, 30, 110);
  Fire(p, 204, 236, 96, 16, 41);
  // Planes overhead.
  for (QPointF c : {QPointF(70, 24), QPointF(100, 34), QPointF(40, 36)}) {
    Polygon(p, {{c.x() - 12, c.y()}, {c.x() + 12, c.y()}, {c.x() + 14, c.y() + 2}, {c.x() - 12, c.y() + 2}}, Grey(40));
    Polygon(p, {{c.x() - 2, c.y() - 8}, {c.x() + 4, c.y() - 8}, {c.x() + 4, c.y() + 10}, {c.x() - 2, c.y() + 10}},
            Grey(40));
  }
  Tank(p, 190, 128, 1.1, 80);
  Tank(p, 80, 112, 0.7, 100);
  // Odd men stand 4 pixels higher, which breaks up the line. They come after the tanks so that the
  // last one passes in front.
  for (int i = 0; i < 7; ++i) Figure(p, 20 + i * 22, 156 - (i % 2) * 4, 34, 35, true);
}

// --- The pages. -----------------------------------------------------------

struct Page {
  const char* file;
  const char* headline;  // "\n" between its lines
  // Set on one line, like the caption: text that is too long is shrunk, not wrapped.
  const char* subhead;
  const char* caption;
  // A std::function, so that a plain scene such as Drought and a lambda that fixes the `police`
  // argument fit the same field. A scene may draw past the canvas, but its own saves and restores
  // must balance, or Print's restore() would undo the wrong state.
  std::function<void(QPainter&)> photo;
  // The first goes above the rule in the side column, the second below it.
  const char* stories[2];
  bool red;  // a headline printed in red
};

const char* const kMasthead = "LA VOZ DE RISUENA";

// y is the running position down the page, so the steps can't be reordered: the height the
// headline takes decides where the photo goes, and the photo's lower edge where the columns begin.
// A headline that shrinks leaves more room for small print.
QImage Print(const Page& page, int number) {
  QImage img(kWidth, kHeight, QImage::Format_RGB32);
  img.fill(kPaper);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  // The four blocks of small print share this generator one after the other, so a change in the
  // length of one alters the marks in those after it.
  Lcg rnd(static_cast<std::uint32_t>(number + 1));

  // The masthead.
  Centred(p, Serif(40, QFont::Black), kMasthead, kWidth / 2.0, 48, kWidth - 2 * kMargin, kInk);
  Rule(p, 56, 2);
  Rule(p, 60, 0.8);
  QFont small = Sans(9);
  p.setFont(small);
  p.setPen(kInk);
  // The three texts share one rectangle and differ in alignment. Page 0 is No. 4512 and page 12 is
  // No. 4596.
  p.drawText(QRectF(kMargin, 61, kWidth - 2 * kMargin, 13), Qt::AlignLeft | Qt::AlignVCenter,
             QString("No. %1").arg(4512 + number * 7));
  p.drawText(QRectF(kMargin, 61, kWidth - 2 * kMargin, 13), Qt::AlignHCenter | Qt::AlignVCenter,
             "THE NATION'S MORNING PAPER");
  p.drawText(QRectF(kMargin, 61, kWidth - 2 * kMargin, 13), Qt::AlignRight | Qt::AlignVCenter, "2 PESOS");
  Rule(p, 75, 0.8);

  // The headline, as large as its longest line allows.
  const QStringList lines = QString(page.headline).split('\n');
  const double lineHeight = lines.size() == 1 ? 62 : 40;
  QFont head = Narrow(lineHeight * 1.05);
  // The same font goes through the whole loop and can only shrink, so it ends at the size the
  // longest line needs and the lines print equally large.
  for (const QString& line : lines) FitFont(head, line, kWidth - 2 * kMargin);
  double y = 78;
  for (const QString& line : lines) {
    // The step follows the size actually reached. Two lines at 42 pixels put the second baseline
    // at about 155.3, the subhead at 176.3 and the photo's top at 188.3.
    y += head.pixelSize() * 0.92;
    Centred(p, head, line, kWidth / 2.0, y, kWidth - 2 * kMargin, page.red ? QColor(180, 20, 20) : kInk);
  }
  y += 21;
  Centred(p, Serif(14, QFont::Normal, true), page.subhead, kWidth / 2.0, y, kWidth - 2 * kMargin, kInk);
  y += 6;
  Rule(p, y, 0.8);
  y += 6;

  // The photograph on the left with its caption, two columns under it, and
  // the other news on the right.
  const double gutter = 294;
  // The height follows from the width, so the canvas keeps its proportions. With the gutter at 294
  // the box is 276 by 160 and the scale comes to 1; another gutter would scale the photo.
  const QRectF box(kMargin, y, gutter - kMargin - 6, kPhotoH * (gutter - kMargin - 6) / kPhotoW);
  p.save();
  // The clip is set before the move because `box` is in page coordinates. restore() then drops the
  // clip, shift and scale together with any pen, brush or font the scene left behind.
  p.setClipRect(box);
  p.translate(box.topLeft());
  p.scale(box.width() / kPhotoW, box.height() / kPhotoH);
  page.photo(p);
  p.restore();
  p.setPen(QPen(kInk, 1));
  p.setBrush(Qt::NoBrush);
  // The frame comes after the photo, which would otherwise cover the inner half of its line.
  p.drawRect(box);
  const double captionTop = box.bottom() + 2;
  QFont cap = Serif(10, QFont::Normal, true);
  FitFont(cap, page.caption, box.width());
  p.setFont(cap);
  p.setPen(kInk);
  p.drawText(QRectF(box.left(), captionTop, box.width(), 13), Qt::AlignLeft | Qt::AlignVCenter, page.caption);
  // Under a headline of two full-size lines the columns start at about 367.3, which leaves room
  // for ten rows.
  const double columnsTop = captionTop + 17;
  const double columnW = (box.width() - 8) / 2;
  TextLines(p, rnd, box.left(), columnsTop, columnW, kPrintBottom);
  TextLines(p, rnd, box.left() + columnW + 8, columnsTop, columnW, kPrintBottom);
  p.fillRect(QRectF(box.left() + columnW + 3.5, columnsTop, 0.8, kPrintBottom - columnsTop), kTextGrey);

  p.fillRect(QRectF(gutter - 1, y, 0.8, kPrintBottom - y), kInk);
  // The side column runs from 300 to 428 and is thus 128 wide.
  const double sideLeft = gutter + 6, sideW = kWidth - kMargin - sideLeft;
  // The upper story gets 55 percent of the height. It stops 6 pixels short of the split to leave
  // space for the rule 3 pixels above the lower one.
  const double half = y + (kPrintBottom - y) * 0.55;
  Story(p, rnd, page.stories[0], sideLeft, y, sideW, half - 6);
  Rule(p, half - 3, 0.8, sideLeft, sideLeft + sideW);
  Story(p, rnd, page.stories[1], sideLeft, half, sideW, kPrintBottom);

  // The fold under the print; the rest is left for the window's button.
  Rule(p, kPrintBottom + 3, 1.5);
  return img;
}

}  // namespace

// The order of the table matters, since an entry's position becomes its `number`. A page added at
// the end leaves the others as they are; one inserted earlier changes the issue number and the
// small print of those behind it.
std::vector<FrontPage> MakeNewspapers() {
  const Page pages[] = {
      {"newsa1.bmp", "ARMY CHIEF DIES IN\nHELICOPTER CRASH", "The General's helicopter came down in the mountains",
       "The wreck was found at dawn by a patrol.", HelicopterCrash, {"Coffee prices steady", "Carnival plans"}, false},
      {"newsa2.bmp", "ARMY CHIEF SHOT\nBY A SNIPER", "The General was hit on his way to the barracks",
       "The last photograph of the General.", [](QPainter& p) { Sniper(p, false); },
       {"Football: a draw", "Rain in the south"}, false},
      {"newsa3.bmp", "ARMY CHIEF DIES OF\nA HEART ATTACK", "The nation mourns a great soldier",
       "The General lies in state at the barracks.", [](QPainter& p) { Funeral(p, false); },
       {"Sugar harvest up", "New bridge opened"}, false},
      {"newsp1.bmp", "POLICE CHIEF KILLED\nIN CAR CRASH", "His car left the coast road at full speed",
       "Nothing could be done for the Chief.", CarCrash, {"Banana exports", "Boxing tonight"}, false},
      {"newsp2.bmp", "POLICE CHIEF SHOT\nBY A SNIPER", "Nobody saw the killer escape",
       "The Chief at his last parade.", [](QPainter& p) { Sniper(p, true); },
       {"Tobacco prices fall", "Film festival"}, false},
      {"newsp3.bmp", "POLICE CHIEF DIES OF\nA HEART ATTACK", "He collapsed at his desk",
       "The police say farewell to their Chief.", [](QPainter& p) { Funeral(p, true); },
       {"Port strike ends", "Baseball results"}, false},
      {"news1.bmp", "DROUGHT DESTROYS\nTHE HARVEST", "Farms and factories lose their income",
       "Not a drop of rain for four months.", Drought, {"Water is rationed", "Prices rise"}, false},
      {"news2.bmp", "TWISTER HITS\nTHE COUNTRY", "Hundreds dead, thousands homeless",
       "The twister crossed the valley in minutes.", Twister, {"Roads closed", "Help arrives"}, false},
      {"news3.bmp", "EARTHQUAKE! THE NATION\nSTANDS TOGETHER", "Rescuers work day and night in the ruins",
       "The old town after the quake.", Earthquake, {"Blood donors wanted", "Schools closed"}, false},
      {"newsg1.bmp", "GUERRILLAS BURN\nTHE HACIENDAS", "The Landowners count their losses",
       "A hacienda burns in the north.", Hacienda, {"Cattle stolen", "Army on alert"}, false},
      {"newsg2.bmp", "GUERRILLAS BOMB\nTHE FACTORIES", "The Industrialists count their losses",
       "The blast was heard across the capital.", Factory, {"Workers sent home", "Army on alert"}, false},
      {"newsg3.bmp", "GUERRILLAS ROB THE\nNATIONAL BANK", "Millions of dollars taken from the treasury",
       "The robbers left some bags behind.", BankRobbery, {"Police baffled", "Reward offered"}, false},
      {"newswar.bmp", "WAR!", "Our Army marches against the enemy",
       "Our brave soldiers on their way to the front.", War, {"Volunteers wanted", "Fuel is rationed"}, true},
  };
  std::vector<FrontPage> out;
  int number = 0;
  for (const Page& page : pages) out.push_back({page.file, Print(page, number++)});
  return out;
}

}  // namespace assets
