#include "tools/assets/ArmyPictures.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <cmath>
#include <initializer_list>
#include <numbers>

namespace assets {

namespace {

QPolygonF Outline(std::initializer_list<QPointF> points) { return QPolygonF(QList<QPointF>(points)); }

// A ragged coast: the edges from corner `first` to corner `last` are cut
// into short steps that wander a little to either side; the corners stay.
QPolygonF Ragged(const QPolygonF& shape, int first, int last, double amplitude, double seed) {
  QPolygonF out;
  double run = 0;
  for (int i = 0; i < shape.size(); ++i) {
    const QPointF a = shape[i], b = shape[(i + 1) % shape.size()];
    out << a;
    if (i < first || i >= last) continue;
    const QPointF d = b - a;
    const double length = std::hypot(d.x(), d.y());
    const QPointF normal(-d.y() / length, d.x() / length);
    const int steps = static_cast<int>(length / 4.0);
    for (int k = 1; k < steps; ++k) {
      const double t = static_cast<double>(k) / steps;
      const double s = run + t * length;
      const double wave = 0.6 * std::sin(0.45 * s + seed) + 0.4 * std::sin(1.3 * s + 2.1 * seed);
      out << a + t * d + normal * (amplitude * wave * std::sin(std::numbers::pi * t));
    }
    run += length;
  }
  return out;
}

// The home country. Its east coast runs from the north-east down to the
// south, with room inland for the two base captions (x 160..264 at y 120..137
// and x 184..250 at y 200..231) and the islands off it.
QPolygonF Risuena() {
  return Outline({{112, 18},  {150, 10},  {185, 14},  {197, 30},  {210, 50},  {230, 64},  {244, 82},
                  {260, 102}, {273, 122}, {279, 144}, {285, 166}, {282, 190}, {288, 212}, {278, 236},
                  {258, 256}, {232, 270}, {196, 279}, {160, 275}, {132, 262}, {118, 236}, {112, 204},
                  {104, 176}, {109, 146}, {103, 116}, {110, 86},  {103, 56}});
}

// The neighbours run on past the picture's edges, so that no border line
// frames the map.
QPolygonF Hermosita() {
  return Outline({{-5, -5}, {175, -5}, {150, 10}, {112, 18}, {103, 56}, {110, 86}, {103, 116},
                  {70, 112}, {38, 121}, {-5, 114}});
}
QPolygonF Feraz() {
  return Outline({{-5, 114}, {38, 121}, {70, 112}, {103, 116}, {109, 146}, {104, 176}, {112, 204},
                  {118, 236}, {80, 241}, {44, 232}, {-5, 240}});
}
QPolygonF Descalza() {
  return Outline({{-5, 240}, {44, 232}, {80, 241}, {118, 236}, {132, 262}, {160, 275}, {196, 279},
                  {232, 270}, {258, 256}, {276, 266}, {292, 286}, {300, 312}, {306, 342}, {-5, 342}});
}

QPolygonF Island(double cx, double cy, double rx, double ry, double tilt, double seed) {
  QPolygonF shape;
  for (int k = 0; k < 24; ++k) {
    const double a = 2 * std::numbers::pi * k / 24;
    const double r = 1.0 + 0.12 * std::sin(3 * a + seed) + 0.08 * std::sin(5 * a + 2 * seed);
    shape << QPointF(rx * r * std::cos(a), ry * r * std::sin(a));
  }
  QTransform t;
  t.translate(cx, cy);
  t.rotate(tilt);
  return t.map(shape);
}

void Name(QPainter& p, const QString& text, const QPointF& centre) {
  QFont f;
  f.setFamilies({"Liberation Sans", "Arial", "DejaVu Sans", "Sans"});
  f.setStyleHint(QFont::SansSerif);
  f.setPixelSize(14);
  f.setWeight(QFont::Bold);
  QPainterPath path;
  path.addText(0, 0, f, text);
  const QRectF box = path.boundingRect();
  path.translate(centre - box.center());
  p.fillPath(path, Qt::white);
}

}  // namespace

QImage MakeArmyMap() {
  QImage img(352, 337, QImage::Format_RGB888);
  img.fill(Qt::black);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);

  const QColor border(0, 200, 0);
  const QColor land(0, 230, 0);
  const QColor islands(0, 170, 0);
  QPen pen(border, 1.2);
  pen.setJoinStyle(Qt::RoundJoin);

  p.setPen(pen);
  p.setBrush(Qt::black);
  // Descalza's coast runs from corner 8 to the picture's edge.
  for (const QPolygonF& neighbour : {Hermosita(), Feraz(), Ragged(Descalza(), 8, 12, 2.5, 0.7)})
    p.drawPolygon(neighbour);

  // The coast runs from corner 1 to corner 14; the rest are land borders.
  p.setBrush(land);
  p.drawPolygon(Ragged(Risuena(), 1, 14, 2.5, 0.0));

  // Upper, middle and lower island, where their "Sold!" markers stand.
  p.setBrush(islands);
  p.drawPolygon(Island(229, 34, 15, 7, -20, 0.3));
  p.drawPolygon(Island(277, 88, 12, 8, 30, 1.9));
  p.drawPolygon(Island(316, 176, 14, 9, 70, 4.2));

  Name(p, "Hermosita", {52, 58});
  Name(p, "Feraz", {54, 178});
  Name(p, "Descalza", {150, 308});
  return img;
}

QImage MakeAmericanFlag() {
  QImage img(32, 17, QImage::Format_RGB888);
  const QColor red(190, 30, 45), white(255, 255, 255), blue(40, 50, 120);
  // Thirteen stripes would not fit in 17 rows: one row each, red at both edges.
  for (int y = 0; y < 17; ++y)
    for (int x = 0; x < 32; ++x) img.setPixelColor(x, y, y % 2 == 0 ? red : white);
  for (int y = 0; y < 9; ++y)
    for (int x = 0; x < 14; ++x) img.setPixelColor(x, y, blue);
  for (int y = 1; y < 9; y += 2)
    for (int x = (y / 2) % 2 == 0 ? 1 : 2; x < 13; x += 3) img.setPixelColor(x, y, white);
  return img;
}

}  // namespace assets
