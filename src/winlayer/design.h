#pragma once
// One row of a window's design table: a control's name, kind, place (twips) and
// style, as drawn at design time.  Rows are written with the chained setters so
// that a window's layout reads like a table.

#include <QColor>
#include <QRectF>
#include <QString>

enum class Kind { Label, Image, PictureBox, Shape, Line, Button, Option, Check, Frame, Timer };
enum class ShapeType { Rectangle, RoundedSquare, Oval };

struct Design {
    QString name;
    Kind kind = Kind::Label;
    double left = 0, top = 0, width = 0, height = 0; // twips
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;           // lines, twips
    QString caption;
    QString picture; // resource name under :/pictures, without extension
    bool visible = true;
    bool enabled = true;
    QColor fore = Qt::black;
    QColor back = QColor(212, 208, 200); // the toolkit's button face
    bool opaque = false;
    int borderStyle = 0; // labels and images: 0 none, 1 single line
    QColor borderColor = Qt::black;
    int borderWidth = 1; // shapes and lines, pixels of the 1024 by 768 design
    ShapeType shapeType = ShapeType::Rectangle;
    double pt = 8.25; // font size in points; 20 twips to the point
    bool bold = false;
    bool underline = false;
    bool centred = false;
    bool vcentred = false; // text in the middle of the label's height, not at its top
    bool autoSize = false;
    bool hand = false; // the program's hand cursor over it
    QString container; // option buttons: their frame; positions are relative to it
    int interval = 0;  // timers

    QRectF rect() const { return QRectF(left, top, width, height); }

    static Design label(const QString &name, double l, double t, double w, double h,
                        const QString &caption = {});
    static Design image(const QString &name, double l, double t, double w, double h,
                        const QString &picture);
    static Design pictureBox(const QString &name, double l, double t, double w, double h,
                             const QString &picture);
    static Design shape(const QString &name, ShapeType type, double l, double t, double w,
                        double h);
    static Design line(const QString &name, double x1, double y1, double x2, double y2);
    static Design button(const QString &name, double l, double t, double w, double h,
                         const QString &caption);
    static Design option(const QString &name, const QString &frame, double l, double t, double w,
                         double h, const QString &caption);
    static Design check(const QString &name, double l, double t, double w, double h,
                        const QString &caption);
    static Design frame(const QString &name, double l, double t, double w, double h,
                        const QString &caption);
    static Design timer(const QString &name);

    Design &font(double points, bool isBold = false) {
        pt = points;
        bold = isBold;
        return *this;
    }
    Design &underlined() { return underline = true, *this; }
    Design &centre() { return centred = true, *this; }
    Design &centreVertically() { return vcentred = true, *this; }
    Design &fit() { return autoSize = true, *this; }
    Design &boxed() { return borderStyle = 1, *this; }
    Design &filled() { return opaque = true, *this; }
    Design &hidden() { return visible = false, *this; }
    Design &disabled() { return enabled = false, *this; }
    Design &clickable() { return hand = true, *this; }
    Design &colour(const QColor &c) { return fore = c, *this; }
    Design &border(const QColor &c, int w) { return borderColor = c, borderWidth = w, *this; }
    Design &withPicture(const QString &p) { return picture = p, *this; }
};
