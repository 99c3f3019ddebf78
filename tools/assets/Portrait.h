// The general: a bust in a peaked cap, in dark reds, on a transparent ground.
#pragma once

#include <QPainter>
#include <QRectF>

namespace assets {

// The bust is drawn in a frame of 400 x 440 units.
inline const QRectF kGeneralFrame(0, 0, 400, 440);
// The head with the cap, for the icon.
inline const QRectF kGeneralHead(92, 40, 216, 250);

// Draws the part `source` of the frame into `target`.
void DrawGeneral(QPainter& p, const QRectF& target, const QRectF& source = kGeneralFrame);

}  // namespace assets
