#pragma once
// Where text drawn by Qt puts its glyphs, in window pixels.  A label often
// spans far more than its text, over wires and frames: a change of its text
// repaints the glyphs' pixels only, and leaves what lies around them alone.

#include <QFont>
#include <QRect>
#include <QRectF>
#include <QString>

namespace textInk {

// The glyphs of `text` as QPainter::drawText(box, flags, text) draws them.
QRectF laidOut(const QFont &font, const QRectF &box, int flags, const QString &text);
// The whole pixels of `inside` below the glyphs.
QRect below(const QRect &inside, const QRectF &glyphs);

} // namespace textInk
