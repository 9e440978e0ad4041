#pragma once
// Text laid out once and drawn from then on.  QPainter::drawText lays its
// text out (shapes it, breaks its lines) at every call, and a step of a run
// draws dozens of labels again, most of them with the text they had.

#include <QPainter>
#include <QRectF>
#include <QString>

namespace laidOutText {

// QPainter::drawText(box, flags, text), in the painter's font, pen and
// direction, with the same pixels.  Texts Qt lays out in ways of its own
// (mnemonics, tabs, decorated fonts, text read right to left) are drawn by it.
void draw(QPainter &p, const QRectF &box, int flags, const QString &text);

} // namespace laidOutText
