/*
 * Paints a uniformed bust with QPainter vector shapes, laid out in a frame of 400 x 440 units.
 * DrawGeneral maps the wanted part of that frame onto the target, then calls the part painters
 * from back to front, so that later parts hide the raw edges of earlier ones. The light falls from
 * the left, and many shapes take darker reds on the right. All painters share one QPainter, where
 * a pen or brush stays set until it is replaced, so moving a draw call can change its colours.
 */
#include "tools/assets/Portrait.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTransform>
#include <cmath>
#include <numbers>

namespace assets {

namespace {

// Dark reds, from the deepest shadow to the brightest glint.
const QColor kInk(16, 0, 0);
const QColor kDeep(42, 3, 3);
const QColor kDark(72, 7, 7);
const QColor kMid(110, 14, 12);
const QColor kLight(152, 26, 20);
const QColor kBright(196, 46, 28);
const QColor kGlint(236, 98, 62);

// Flips about the middle of the frame: x becomes 400 - x and y stays, so the lapel corner at (167,
// 285) lands on (233, 285). The result is a new path; the original can still be drawn as it is.
QPainterPath Mirror(const QPainterPath& path) { return QTransform(-1, 0, 0, 1, 400, 0).map(path); }

QColor Alpha(QColor c, int a) {
  c.setAlpha(a);
  return c;
}

// Sets only the pen, which then holds for whatever is drawn until the next pen change. The width
// is in frame units, so outlines grow and shrink with the scale DrawGeneral sets.
void Outline(QPainter& p, double width) { p.setPen(QPen(kInk, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin)); }

// Walks round the centre in points * 2 equal steps, with the outer radius on even steps and the
// inner one on odd steps. With 5 points a step is 36 degrees: an outer corner at -90, an inner one
// at -54, an outer one at -18. As y grows downwards, -90 puts the first tip straight up.
QPainterPath Star(QPointF c, double outer, double inner, int points, double turn = -90.0) {
  QPainterPath s;
  for (int i = 0; i < points * 2; ++i) {
    const double r = i % 2 == 0 ? outer : inner;
    const double a = (turn + i * 180.0 / points) * std::numbers::pi / 180.0;
    const QPointF q(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
    if (i == 0)
      s.moveTo(q);
    else
      s.lineTo(q);
  }
  s.closeSubpath();
  return s;
}

// Lays the coat down first, then shirt, tie and lapels in that order: the lapels have to come
// after the shirt to cover its slanted sides.
void Torso(QPainter& p) {
  QPainterPath coat;
  coat.moveTo(6, 440);
  coat.cubicTo(12, 380, 40, 345, 95, 323);
  coat.cubicTo(130, 310, 158, 300, 170, 287);
  coat.lineTo(230, 287);
  coat.cubicTo(242, 300, 270, 310, 305, 323);
  coat.cubicTo(360, 345, 388, 380, 394, 440);
  coat.closeSubpath();
  QLinearGradient g(40, 300, 360, 440);
  g.setColorAt(0.0, kMid);
  g.setColorAt(0.5, kDark);
  g.setColorAt(1.0, kDeep);
  Outline(p, 2.5);
  p.setBrush(g);
  p.drawPath(coat);

  // Shirt and tie in the opening of the collar.
  QPainterPath shirt;
  shirt.moveTo(168, 287);
  shirt.lineTo(200, 352);
  shirt.lineTo(232, 287);
  shirt.closeSubpath();
  p.setBrush(kLight);
  p.drawPath(shirt);
  QPainterPath tie;
  tie.moveTo(192, 300);
  tie.lineTo(208, 300);
  tie.lineTo(211, 342);
  tie.lineTo(200, 356);
  tie.lineTo(189, 342);
  tie.closeSubpath();
  tie.addPolygon(QPolygonF({QPointF(191, 289), QPointF(209, 289), QPointF(206, 302), QPointF(194, 302)}));
  p.setBrush(kDeep);
  Outline(p, 1.2);
  p.drawPath(tie);

  // Lapels, with a bright tab on each.
  QPainterPath lapel;
  lapel.moveTo(167, 285);
  lapel.lineTo(200, 352);
  lapel.lineTo(197, 378);
  lapel.lineTo(148, 322);
  lapel.lineTo(136, 300);
  lapel.closeSubpath();
  QLinearGradient lg(140, 290, 200, 370);
  lg.setColorAt(0.0, kLight);
  lg.setColorAt(1.0, kMid);
  p.setBrush(lg);
  Outline(p, 1.8);
  p.drawPath(lapel);
  p.setBrush(kDark);
  p.drawPath(Mirror(lapel));
  QPainterPath tab;
  tab.addPolygon(QPolygonF({QPointF(148, 304), QPointF(166, 300), QPointF(180, 324), QPointF(162, 330)}));
  tab.closeSubpath();
  p.setBrush(kBright);
  Outline(p, 1.0);
  p.drawPath(tab);
  p.setBrush(kLight);
  p.drawPath(Mirror(tab));

  // Buttons down the front.
  p.setBrush(kBright);
  for (double y : {392.0, 424.0}) p.drawEllipse(QPointF(200, y), 5, 5);
}

// Draws either shoulder from one set of left-hand coordinates. For the right one the mirror is
// combined with the transform already on the painter; without that flag it would replace the scale
// set by DrawGeneral. save and restore keep the flip, shift and tilt from reaching the next part.
void Epaulette(QPainter& p, bool right) {
  p.save();
  if (right) p.setTransform(QTransform(-1, 0, 0, 1, 400, 0), true);
  // Fringe hanging from the outer end of the board.
  p.setPen(QPen(right ? kMid : kLight, 2.2, Qt::SolidLine, Qt::RoundCap));
  for (int k = 0; k < 11; ++k) {
    const double x = 44 + k * 4.2;
    const double top = 334 - k * 1.8;
    p.drawLine(QPointF(x, top), QPointF(x - 3, top + 24 + (k % 2) * 3));
  }
  // From here on the origin is the middle of the board and x runs along it, so the stars and the
  // button need no slanted coordinates. The fringe has to come before this: it is placed in frame
  // units, and the board then hides its upper ends.
  p.translate(92, 321);
  p.rotate(-17);
  QLinearGradient g(0, -14, 0, 14);
  g.setColorAt(0.0, right ? kLight : kBright);
  g.setColorAt(1.0, kMid);
  Outline(p, 1.8);
  p.setBrush(g);
  p.drawRoundedRect(QRectF(-50, -13, 100, 26), 12, 12);
  // Three stars of rank.
  p.setBrush(kGlint);
  Outline(p, 0.8);
  for (double x : {-24.0, -6.0, 12.0}) p.drawPath(Star(QPointF(x, 0), 6.5, 2.8, 5));
  p.setBrush(kBright);
  p.drawEllipse(QPointF(36, 0), 5, 5);
  p.restore();
}

void Medals(QPainter& p) {
  // Ribbon bars over the heart.
  const QColor stripes[] = {kBright, kDeep, kLight, kInk, kGlint, kMid};
  Outline(p, 0.8);
  int n = 0;
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col, ++n) {
      const QRectF bar(238 + col * 21 + row * 3, 342 + row * 10, 20, 8);
      p.setBrush(stripes[n % 6]);
      p.drawRect(bar);
      // The centre stripe is taken three places further on in a list of six, so it never matches
      // its bar: n = 4 gives a kGlint bar with a kDeep centre.
      p.setBrush(stripes[(n + 3) % 6]);
      p.drawRect(QRectF(bar.center().x() - 3, bar.top(), 6, bar.height()));
    }
  }
  // Two hanging medals.
  for (int k = 0; k < 2; ++k) {
    const double x = 256 + k * 30;
    QPainterPath ribbon;
    ribbon.addPolygon(QPolygonF({QPointF(x - 8, 376), QPointF(x + 8, 376), QPointF(x + 8, 392), QPointF(x, 398),
                                 QPointF(x - 8, 392)}));
    ribbon.closeSubpath();
    p.setBrush(k == 0 ? kLight : kDeep);
    p.drawPath(ribbon);
    p.setBrush(kBright);
    p.drawEllipse(QPointF(x, 408), 10, 10);
    p.setBrush(kGlint);
    p.drawPath(Star(QPointF(x, 408), 7, 3, 5));
  }
  // A great star of an order on the other side.
  p.setBrush(kBright);
  p.drawPath(Star(QPointF(128, 392), 22, 10, 8, -90));
  p.setBrush(kLight);
  p.drawEllipse(QPointF(128, 392), 8, 8);
  p.setBrush(kGlint);
  p.drawPath(Star(QPointF(128, 392), 6, 2.5, 5));
}

// Has to come between the coat and the face: its lower edge lies over the collar and its upper end
// disappears behind the jaw.
void Neck(QPainter& p) {
  QPainterPath neck;
  neck.moveTo(170, 236);
  neck.lineTo(230, 236);
  neck.lineTo(234, 292);
  neck.cubicTo(215, 302, 185, 302, 166, 292);
  neck.closeSubpath();
  QLinearGradient g(0, 250, 0, 295);
  g.setColorAt(0.0, kDeep);
  g.setColorAt(1.0, kDark);
  Outline(p, 2.0);
  p.setBrush(g);
  p.drawPath(neck);
}

QPainterPath FaceShape() {
  // A broad, square jaw.
  QPainterPath face;
  face.moveTo(148, 146);
  face.cubicTo(143, 190, 147, 232, 159, 258);
  face.cubicTo(168, 275, 184, 285, 200, 285);
  face.cubicTo(216, 285, 232, 275, 241, 258);
  face.cubicTo(253, 232, 257, 190, 252, 146);
  face.closeSubpath();
  return face;
}

// Builds the head from flat fill to detail: ears, skin, clipped shadows, then the features on top
// so the shadows do not dim them. The bare top edge at y = 146 is covered later by Cap.
void Face(QPainter& p) {
  // Ears first, so the face overlaps them.
  Outline(p, 1.8);
  p.setBrush(kMid);
  p.drawEllipse(QPointF(148, 203), 10, 19);
  p.setBrush(kDark);
  p.drawEllipse(QPointF(252, 203), 10, 19);

  const QPainterPath face = FaceShape();
  QRadialGradient g(QPointF(182, 205), 92);
  g.setColorAt(0.0, kLight);
  g.setColorAt(0.55, kMid);
  g.setColorAt(1.0, kDeep);
  p.setBrush(g);
  p.drawPath(face);

  p.save();
  // The two shadows below are plain rectangles that overhang the head. The clip trims them to the
  // face, and restore lifts it again before the features.
  p.setClipPath(face);
  p.setPen(Qt::NoPen);
  // The shadow of the visor over brow and eyes.
  QLinearGradient shade(0, 150, 0, 200);
  shade.setColorAt(0.0, Alpha(kInk, 235));
  shade.setColorAt(0.55, Alpha(kInk, 120));
  shade.setColorAt(1.0, Alpha(kInk, 0));
  p.setBrush(shade);
  p.drawRect(QRectF(140, 140, 120, 62));
  // The far cheek in shade.
  QLinearGradient side(200, 0, 255, 0);
  side.setColorAt(0.0, Alpha(kInk, 0));
  side.setColorAt(1.0, Alpha(kInk, 150));
  p.setBrush(side);
  p.drawRect(QRectF(200, 140, 60, 150));
  p.restore();

  // Brows drawn down in a frown.
  QPainterPath brow;
  brow.moveTo(160, 189);
  brow.cubicTo(170, 185, 184, 188, 194, 197);
  brow.lineTo(193, 202);
  brow.cubicTo(182, 196, 170, 194, 160, 196);
  brow.closeSubpath();
  p.setPen(Qt::NoPen);
  p.setBrush(kInk);
  p.drawPath(brow);
  p.drawPath(Mirror(brow));

  // Narrow, hard eyes with a glint.
  QPainterPath eye;
  eye.moveTo(165, 207);
  eye.quadTo(177, 200, 190, 206);
  eye.quadTo(177, 211, 165, 207);
  p.setBrush(kInk);
  p.drawPath(eye);
  p.drawPath(Mirror(eye));
  p.setBrush(kGlint);
  // The glints are not flipped like the eyes: the mirror of 180 would be 220, but at 226 the
  // second one sits right of its eye's middle as the first does, so both eyes look the same way.
  p.drawEllipse(QPointF(180, 205.5), 1.6, 1.6);
  p.drawEllipse(QPointF(226, 205.5), 1.4, 1.4);
  // Bags under the eyes.
  p.setPen(QPen(Alpha(kInk, 150), 1.4, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock. Starting at
  // 200 and sweeping 140 runs along the bottom of the oval to 340, which gives a sagging line.
  p.drawArc(QRectF(166, 204, 24, 10), 200 * 16, 140 * 16);
  p.drawArc(QRectF(210, 204, 24, 10), 200 * 16, 140 * 16);

  // Cheekbones: lit on the near side, hollow beneath.
  p.setPen(Qt::NoPen);
  QRadialGradient cheek(QPointF(172, 224), 16);
  cheek.setColorAt(0.0, Alpha(kGlint, 50));
  cheek.setColorAt(1.0, Alpha(kGlint, 0));
  p.setBrush(cheek);
  p.drawEllipse(QPointF(172, 224), 16, 11);
  p.setPen(QPen(Alpha(kInk, 110), 2.0, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  p.drawArc(QRectF(156, 222, 24, 26), 200 * 16, 70 * 16);
  // Flipping turns an angle a into 180 - a, so the mirror of an arc from 200 to 270 runs from 270
  // to 340: another start, the same sweep. The nostrils below pair 110 with 250 in the same way.
  p.drawArc(QRectF(220, 222, 24, 26), 270 * 16, 70 * 16);

  // Nose: shaded side, lit tip, flared nostrils.
  QPainterPath noseShade;
  noseShade.moveTo(202, 206);
  noseShade.cubicTo(205, 220, 210, 230, 212, 238);
  noseShade.cubicTo(210, 243, 205, 244, 201, 243);
  noseShade.closeSubpath();
  p.setPen(Qt::NoPen);
  p.setBrush(Alpha(kInk, 150));
  p.drawPath(noseShade);
  QRadialGradient tip(QPointF(198, 235), 6);
  tip.setColorAt(0.0, Alpha(kGlint, 55));
  tip.setColorAt(1.0, Alpha(kGlint, 0));
  p.setBrush(tip);
  p.drawEllipse(QPointF(198, 235), 6, 5);
  p.setPen(QPen(kInk, 2.0, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  p.drawArc(QRectF(186, 232, 10, 11), 110 * 16, 180 * 16);
  p.drawArc(QRectF(204, 232, 10, 11), 250 * 16, 180 * 16);
  QPainterPath nostrils;
  nostrils.moveTo(192, 242);
  nostrils.quadTo(200, 245, 208, 242);
  p.drawPath(nostrils);

  // Hard lines from nose to mouth.
  p.setPen(QPen(Alpha(kInk, 190), 1.6, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(186, 238), QPointF(178, 262));
  p.drawLine(QPointF(214, 238), QPointF(222, 262));

  // A heavy moustache over a hard mouth.
  QPainterPath tache;
  tache.moveTo(176, 250);
  tache.cubicTo(184, 242, 195, 243, 200, 247);
  tache.cubicTo(205, 243, 216, 242, 224, 250);
  tache.cubicTo(229, 258, 220, 260, 213, 256);
  tache.cubicTo(207, 253, 203, 254, 200, 255);
  tache.cubicTo(197, 254, 193, 253, 187, 256);
  tache.cubicTo(180, 260, 171, 258, 176, 250);
  p.setPen(Qt::NoPen);
  p.setBrush(kInk);
  p.drawPath(tache);
  p.setPen(QPen(kInk, 2.4, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  QPainterPath mouth;
  mouth.moveTo(186, 266);
  mouth.quadTo(200, 262, 214, 266);
  p.drawPath(mouth);
  // The shade under the lip and a cleft in the chin.
  p.setPen(QPen(Alpha(kInk, 120), 2.5, Qt::SolidLine, Qt::RoundCap));
  p.drawArc(QRectF(191, 266, 18, 8), 200 * 16, 140 * 16);
  p.setPen(QPen(Alpha(kInk, 110), 1.6, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(200, 277), QPointF(200, 282));
}

void Badge(QPainter& p) {
  // An eagle's spread wings behind a star in a wreath, on the front of the crown.
  const QPointF c(200, 101);
  Outline(p, 1.0);
  // Counts down so that the longest row is painted last and overlaps the shorter ones. The reach
  // goes 30, 41, 52 while the rows climb from y = 105 to 93. The second wing comes from Mirror, so
  // the badge has to stay centred on x = 200.
  for (int k = 2; k >= 0; --k) {
    // Three rows of feathers, the upper ones longest.
    const double reach = 52 - k * 11;
    const double y = c.y() - 8 + k * 6;
    QPainterPath wing;
    wing.moveTo(c.x() - 8, y + 7);
    wing.cubicTo(c.x() - 20, y - 4, c.x() - reach * 0.6, y - 10 + k * 2, c.x() - reach, y - 12 + k * 4);
    wing.cubicTo(c.x() - reach * 0.75, y - 2 + k * 2, c.x() - reach * 0.45, y + 6, c.x() - 8, y + 12);
    wing.closeSubpath();
    p.setBrush(k == 0 ? kGlint : (k == 1 ? kBright : kLight));
    p.drawPath(wing);
    p.drawPath(Mirror(wing));
  }
  // The wreath: leaves along both sides of a ring.
  p.setBrush(kBright);
  Outline(p, 0.7);
  for (int side : {-1, 1}) {
    for (int k = 0; k < 6; ++k) {
      // The angles run from 105 to 235 degrees, from beside the top round to near the bottom. With
      // side = 1 the first leaf lies at about (203.6, 89.5) and the last at about (208, 114.5).
      const double a = (105.0 + k * 26.0) * std::numbers::pi / 180.0;
      p.save();
      p.translate(c.x() - side * 14 * std::cos(a), c.y() - 14 * std::sin(a) + 2);
      p.rotate(side * (k * 26.0 - 15.0));
      p.drawEllipse(QRectF(-2.2, -4.5, 4.4, 9));
      p.restore();
    }
  }
  Outline(p, 1.0);
  p.setBrush(kGlint);
  p.drawPath(Star(c, 10, 4.2, 5));
}

// Comes last because it has to hide the top of the head. Its own order matters too: the band
// covers the lower edge of the crown, and the visor the lower edge of the band.
void Cap(QPainter& p) {
  // The crown, rising high at the front.
  QPainterPath crown;
  crown.moveTo(138, 137);
  crown.cubicTo(108, 130, 90, 114, 98, 97);
  crown.cubicTo(112, 70, 160, 50, 200, 48);
  crown.cubicTo(240, 50, 288, 70, 302, 97);
  crown.cubicTo(310, 114, 292, 130, 262, 137);
  crown.cubicTo(232, 129, 168, 129, 138, 137);
  QLinearGradient g(110, 50, 300, 140);
  g.setColorAt(0.0, kLight);
  g.setColorAt(0.45, kMid);
  g.setColorAt(1.0, kDeep);
  Outline(p, 2.4);
  p.setBrush(g);
  p.drawPath(crown);
  // A sheen along the top.
  p.setPen(QPen(Alpha(kGlint, 110), 3.0, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  QPainterPath sheen;
  sheen.moveTo(112, 92);
  sheen.cubicTo(135, 74, 165, 64, 196, 54);
  p.drawPath(sheen);

  Badge(p);

  // The band with its piping.
  QPainterPath band;
  band.moveTo(140, 162);
  band.cubicTo(170, 154, 230, 154, 260, 162);
  band.lineTo(263, 134);
  band.cubicTo(232, 126, 168, 126, 137, 134);
  band.closeSubpath();
  Outline(p, 2.0);
  p.setBrush(kDeep);
  p.drawPath(band);
  p.setPen(QPen(kLight, 2.0));
  p.setBrush(Qt::NoBrush);
  QPainterPath piping;
  piping.moveTo(139, 137);
  piping.cubicTo(168, 129, 232, 129, 261, 137);
  p.drawPath(piping);
  // Chin cords across the band, buttoned at both ends.
  p.setPen(QPen(kBright, 2.6, Qt::SolidLine, Qt::RoundCap));
  for (double dy : {0.0, 5.0}) {
    QPainterPath cord;
    cord.moveTo(146, 146 + dy);
    cord.cubicTo(175, 140 + dy, 225, 140 + dy, 254, 146 + dy);
    p.drawPath(cord);
  }
  Outline(p, 1.0);
  p.setBrush(kGlint);
  p.drawEllipse(QPointF(145, 149), 4.5, 4.5);
  p.drawEllipse(QPointF(255, 149), 4.5, 4.5);

  // The black visor, polished.
  QPainterPath visor;
  visor.moveTo(138, 159);
  visor.cubicTo(170, 152, 230, 152, 262, 159);
  visor.cubicTo(264, 166, 257, 174, 245, 180);
  visor.cubicTo(225, 190, 175, 190, 155, 180);
  visor.cubicTo(143, 174, 136, 166, 138, 159);
  Outline(p, 2.0);
  p.setBrush(QColor(12, 0, 0));
  p.drawPath(visor);
  p.setPen(QPen(Alpha(kBright, 170), 2.2, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  QPainterPath glint;
  glint.moveTo(156, 166);
  glint.cubicTo(180, 173, 214, 173, 238, 166);
  p.drawPath(glint);
}

}  // namespace

// Read the three transform calls from last to first: a point loses the source corner, is scaled,
// then gains the target corner. With kGeneralHead in a 64 x 64 target at the origin, (200, 165)
// becomes (108 * 64 / 216, 125 * 64 / 250) = (32, 32). The axes scale separately, so a source of
// another shape than the target comes out stretched; its width and height must not be zero. The
// caller gets its transform, pen, brush and render hints back at the end.
void DrawGeneral(QPainter& p, const QRectF& target, const QRectF& source) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.translate(target.topLeft());
  p.scale(target.width() / source.width(), target.height() / source.height());
  p.translate(-source.topLeft());
  Torso(p);
  Epaulette(p, false);
  Epaulette(p, true);
  Medals(p);
  Neck(p);
  Face(p);
  Cap(p);
  p.restore();
}

}  // namespace assets
