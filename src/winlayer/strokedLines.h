#pragma once
// Lines stroked once for each shape they take and copied from then on.  A
// screen's wires come in a few shapes (arrowheads, the stubs of its inputs)
// drawn again at every step of a run, and an antialiased stroke costs many
// times what copying its pixels does.  A stroke blended onto a window gives
// the same pixels as its own pixels, stroked onto nothing, copied over it.

#include <QPainter>
#include <QPen>
#include <QPointF>

namespace strokedLines {

// QPainter::drawLine(from, to) with `pen`, for a painter that composes by
// drawing over.  Where the painter transforms (a device pixel ratio other
// than 1, for one), the line is stroked as it always was.
void drawLine(QPainter &p, QPointF from, QPointF to, const QPen &pen);

} // namespace strokedLines
