#pragma once
// Wires stroked once into an image of their own and copied from there after.
// Qt strokes an antialiased wire with round ends through its general path
// stroker, which costs far more than copying the wire's pixels, and a run
// repaints the same wire in the same colour again and again as the signals
// next to it change.

#include <QPointF>

class QPainter;
class QPen;

namespace wireImages {

// Paints the line from `from` to `to` with `pen` and returns true, with the
// very pixels the painter's own stroke of it would give; or returns false,
// painting nothing, when the painter is moved or scaled, or the wire reaches
// beyond the painter's device.
bool paint(QPainter &p, QPointF from, QPointF to, const QPen &pen);

} // namespace wireImages
