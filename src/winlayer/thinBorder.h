#pragma once
// A black border one device pixel wide, on whole pixels, painted as Qt's
// antialiased stroke of it paints it, at an eighth of the cost: at the
// designed size every label and box has one, and a run repaints many.

#include <QRectF>

class QPainter;

// Paints the border just inside the rectangle (device pixels) and returns
// true, or returns false when it is not such a border: another pen width, a
// rectangle off whole pixels or under 3 pixels a side, a scaled painter, or no
// antialiasing.
bool paintThinBorder(QPainter &p, const QRectF &pixels, double penWidth);
