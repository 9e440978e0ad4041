#pragma once
// A control of a loaded window.  It holds exactly the properties the screens
// read and set; labels, images, shapes and lines are painted by the window's
// surface, push buttons, option buttons, check boxes and frames are real Qt
// widgets.

#include "design.h"

#include <QObject>
#include <QPointer>
#include <QRectF>
#include <QTransform>
#include <QWidget>
#include <optional>

class Form;
class QTimer;

class Control : public QObject {
    Q_OBJECT
public:
    Control(Form &form, const Design &design);
    ~Control() override;

    const QString &name() const { return d.name; }
    Kind kind() const { return d.kind; }
    const Design &props() const { return d; }
    Form &form() const { return owner; }

    QString caption() const;
    void setCaption(const QString &text) { assign(d.caption, text); }
    bool visible() const { return d.visible; }
    void setVisible(bool on) { assign(d.visible, on, Reach::Same); }
    bool enabled() const { return d.enabled; }
    void setEnabled(bool on);

    double left() const { return d.left; }
    double top() const { return d.top; }
    double width() const { return d.width; }
    double height() const { return d.height; }
    // Its place on the window (in its frame, for an option), in twips.
    QRectF rect() const { return d.rect(); }
    void setLeft(double twips) { assign(d.left, twips); }
    void setTop(double twips) { assign(d.top, twips); }

    QColor foreColor() const { return d.fore; }
    void setForeColor(const QColor &c) { assign(d.fore, c, Reach::Same); }
    int borderStyle() const { return d.borderStyle; }
    void setBorderStyle(int style) { assign(d.borderStyle, style); }
    QColor borderColor() const { return d.borderColor; }
    void setBorderColor(const QColor &c) { assign(d.borderColor, c, Reach::Same); }
    int borderWidth() const { return d.borderWidth; }
    void setBorderWidth(int pixels) { assign(d.borderWidth, pixels); }

    double fontSize() const { return d.pt; }
    void setFontSize(double points) { assign(d.pt, points); }
    bool fontBold() const { return d.bold; }
    void setFontBold(bool on) { assign(d.bold, on); }

    double x1() const { return d.x1; }
    double y1() const { return d.y1; }
    double x2() const { return d.x2; }
    double y2() const { return d.y2; }
    void setY2(double twips) { assign(d.y2, twips); }

    // Option buttons and check boxes: selected or ticked.
    bool value() const;
    void setValue(bool on);

    // Timers: interval 0 stops; the enabled flag suspends without changing it.
    int interval() const { return d.interval; }
    void setInterval(int ms);
    // Delivers one tick now, as the timer would.
    void tick();

    // The widget of a push button, option button, check box or frame; null otherwise.
    QWidget *widget() const { return qtWidget; }
    void attachWidget(QWidget *w);

    // The window pixels it paints at the window's scale `toPixels`; worked
    // out again only when a property or the scale changed, as a paint asks
    // it of every control.
    QRectF painted(const QTransform &toPixels) const;
    // The whole pixels those touch, the same way.
    QRect touched(const QTransform &toPixels) const;
    // The whole pixels inside those that its painting leaves alone, the same way.
    QRect hollow(const QTransform &toPixels) const;

    // True when a person could click it: shown, enabled, its window shown.
    bool clickable() const;

signals:
    void changed();

private:
    // Every property a screen sets is stored, then shown: what it painted
    // before and what it paints now are repainted.  The same value changes
    // nothing.  Showing, hiding and colours leave the pixels it paints where
    // they were.
    enum class Reach { Moves, Same };
    template <typename T, typename V>
    void assign(T &property, const V &value, Reach reach = Reach::Moves) {
        if (property == value)
            return;
        const QRectF before = paintedIfShown();
        property = value;
        if (reach == Reach::Moves)
            paintedAt.reset();
        touch(before);
    }
    QRectF painted() const;
    QRectF paintedIfShown() const;
    void touch(const QRectF &before);
    void syncTimer();
    void syncWidget();

    Form &owner;
    Design d;
    QPointer<QWidget> qtWidget;
    QTimer *qtTimer = nullptr;
    struct PaintedAt {
        QTransform scale;
        QRectF pixels;
        QRect touched;
        std::optional<QRect> hole; // asked only of controls a paint reaches
    };
    mutable std::optional<PaintedAt> paintedAt;
};
