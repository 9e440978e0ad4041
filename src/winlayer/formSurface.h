#pragma once
// The top-level widget of a loaded window: paints the background, the painted
// controls and the surface drawing, and turns mouse events into the window's
// events.

#include <QPointer>
#include <QWidget>
#include <memory>

class Control;
class Form;
class KeyboardFocus;

class FormSurface : public QWidget {
public:
    explicit FormSurface(Form &owner);

    // The topmost shown control under a point that takes mouse events.
    Control *hit(QPointF pixel) const;
    // Lets go of a native window that no longer exists; the next show makes a
    // new one.
    void dropNativeWindow();
    // The window while this surface shows it.
    Form *shownForm() const { return live(); }
    KeyboardFocus &keyboard() const { return *keys; }
    // One control as the window paints it, whether shown or not.
    void paintOne(QPainter &p, const Control &c);
    // Whether pixels of the surface may change in the paint under way: it is
    // clipped to the damaged region (any pixel, outside a paint event).
    bool reaches(const QRectF &pixels) const {
        return damage.isEmpty() || damage.intersects(pixels.toAlignedRect());
    }
    // Repaints those pixels in the next paint, the surface shown and not covered.
    void repaintLater(const QRect &pixels);
    // The window changed its size or scale: everything is painted anew.
    void rescaled();
    // Takes the background as the window will paint it and keeps it: a window
    // about to be shown, before the windows it covers let theirs go, so that a
    // background they share is not rendered again.
    void holdBackground();
    // A covered window gives back its pixels and paints nothing; uncovered, it
    // is painted whole.
    void setCovered(bool on);
    bool isCovered() const { return covered; }
    // The program gives this window the keyboard.
    void activate();
    // The latest stack order this window stands in front of, whatever its own:
    // the window system showed or activated it after that window was raised.
    quint64 seenInFrontOf() const { return seenAt; }

protected:
    void paintEvent(QPaintEvent *) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
    void resizeEvent(QResizeEvent *) override;
    bool focusNextPrevChild(bool next) override;
    void keyPressEvent(QKeyEvent *e) override;
    void hideEvent(QHideEvent *e) override;
    void showEvent(QShowEvent *) override;
    void moveEvent(QMoveEvent *) override;
    bool event(QEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    // The window this surface shows, while it still shows it: a discarded
    // surface may still get events from the platform before it is deleted.
    Form *live() const;

    void givePixelsBack();
    void cameToFront(quint64 asOf);
    // Whether the damage of a partial paint reaches what the control paints,
    // not only the inside of it that its painting leaves alone.
    bool reachedOutsideHole(const Control &c, const QTransform &toPixels) const;
    void paintBackground(QPainter &p, const QRegion &damaged);
    void paintControl(QPainter &p, Form &f, const QTransform &t, const Control &c);
    void paintLine(QPainter &p, Form &f, const QTransform &t, const QLineF &twips, int designWidth,
                   const QColor &colour);
    void paintLabel(QPainter &p, Form &f, const Control &c);

    QPointer<Form> form;
    QRegion damage;                          // while a paint event is painted
    bool repaintAsked = false;               // Qt will paint soon
    QList<QRect> repaintsSinceAsked;         // handed to Qt as one region before it paints
    std::shared_ptr<const QPixmap> backdrop; // the background as last painted
    QString pressedOn;                       // a control's name, the background, or nothing
    bool covered = false;
    quint64 seenAt = 0;
    quint64 activationAskedAt = 0; // the latest stack order when the program asked
    bool firstExposePending = false;
    bool shownUnpainted = false; // shown, and not yet painted since
    KeyboardFocus *keys;
};
