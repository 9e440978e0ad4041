#pragma once
// Strokes drawn once for each shape they take and copied from then on.  A
// screen's wires come in a few shapes (arrowheads, the stubs of its inputs)
// and its frames in fewer (one block's frame repeats along the adder), drawn
// again at every step of a run; an antialiased stroke costs many times what
// copying its pixels does.  A stroke blended onto a window gives the same
// pixels as its own pixels, stroked onto nothing, copied over it.

#include <QPainter>
#include <QPen>
#include <QPointF>
#include <QRectF>

namespace keptStrokes {

// QPainter::drawLine(from, to) with `pen`, for a painter that composes by
// drawing over.  Where the painter transforms (a device pixel ratio other
// than 1, for one), the line is stroked as it always was.
void drawLine(QPainter &p, QPointF from, QPointF to, const QPen &pen);

// QPainter::drawRect(rect) with `pen` and no brush, for a painter that
// composes by drawing over and may scale and move, but not turn or shear.
// Only the frame's sides are kept, not the empty middle.
void drawFrame(QPainter &p, const QRectF &rect, const QPen &pen);

} // namespace keptStrokes
