/*
 * Builds one design row per control kind. Each factory sets the name, the kind and the arguments
 * that kind takes, and leaves every other field at Design's defaults for the chained setters to
 * change.
 */
#include "design.h"

// The shared start for kinds that have a rectangle; lines and timers build their rows without it.
static Design placed(const QString &name, Kind kind, double l, double t, double w, double h) {
    Design d;
    d.name = name;
    d.kind = kind;
    d.left = l;
    d.top = t;
    d.width = w;
    d.height = h;
    return d;
}

Design Design::label(const QString &name, double l, double t, double w, double h,
                     const QString &caption) {
    Design d = placed(name, Kind::Label, l, t, w, h);
    d.caption = caption;
    return d;
}

Design Design::image(const QString &name, double l, double t, double w, double h,
                     const QString &picture) {
    Design d = placed(name, Kind::Image, l, t, w, h);
    d.picture = picture;
    return d;
}

Design Design::pictureBox(const QString &name, double l, double t, double w, double h,
                          const QString &picture) {
    Design d = placed(name, Kind::PictureBox, l, t, w, h);
    d.picture = picture;
    // A picture box starts with a single-line border, while an image keeps borderStyle 0.
    d.borderStyle = 1;
    return d;
}

Design Design::shape(const QString &name, ShapeType type, double l, double t, double w, double h) {
    Design d = placed(name, Kind::Shape, l, t, w, h);
    d.shapeType = type;
    return d;
}

// A line keeps left, top, width and height at zero, and its place is given by its two end points
// in twips.
Design Design::line(const QString &name, double x1, double y1, double x2, double y2) {
    Design d;
    d.name = name;
    d.kind = Kind::Line;
    d.x1 = x1;
    d.y1 = y1;
    d.x2 = x2;
    d.y2 = y2;
    return d;
}

Design Design::button(const QString &name, double l, double t, double w, double h,
                      const QString &caption) {
    Design d = placed(name, Kind::Button, l, t, w, h);
    d.caption = caption;
    return d;
}

Design Design::option(const QString &name, const QString &frame, double l, double t, double w,
                      double h, const QString &caption) {
    Design d = placed(name, Kind::Option, l, t, w, h);
    // The frame is stored by name only, and the option's left and top are taken relative to that
    // frame.
    d.container = frame;
    d.caption = caption;
    return d;
}

Design Design::check(const QString &name, double l, double t, double w, double h,
                     const QString &caption) {
    Design d = placed(name, Kind::Check, l, t, w, h);
    d.caption = caption;
    return d;
}

Design Design::frame(const QString &name, double l, double t, double w, double h,
                     const QString &caption) {
    Design d = placed(name, Kind::Frame, l, t, w, h);
    d.caption = caption;
    return d;
}

// A timer has no place and interval 0, so it stays stopped until setInterval gives it one.
Design Design::timer(const QString &name) {
    Design d;
    d.name = name;
    d.kind = Kind::Timer;
    return d;
}
