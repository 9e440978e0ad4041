/*
 * Keeps one control's design properties in step with its Qt widget, its timer and its cached pixel
 * rectangles. Every setter goes through assign, which notes the area painted before, stores the
 * value, drops the cache when the control may move, then calls touch. touch syncs the widget,
 * repaints the old and new areas and emits changed. Painted rectangles are cached for one window
 * scale and rebuilt when that scale differs.
 */
#include "control.h"

#include "form.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QTimer>

Control::Control(Form &form, const Design &design) : owner(form), d(design) {
    // Only timer controls get a QTimer, and syncTimer starts it at once if the design gives an
    // interval and enables it.
    if (d.kind == Kind::Timer) {
        qtTimer = new QTimer(this);
        qtTimer->setTimerType(Qt::PreciseTimer);
        connect(qtTimer, &QTimer::timeout, this, &Control::tick);
        syncTimer();
    }
}

Control::~Control() {
    // QPointer turns null if Qt already deleted the widget, so only a widget still alive is
    // scheduled for deletion.
    if (qtWidget)
        qtWidget->deleteLater();
}

QRectF Control::painted() const {
    return painted(owner.toPixels());
}

QRectF Control::painted(const QTransform &toPixels) const {
    // The rectangles are rebuilt when nothing is cached or the scale differs, and the hole is left
    // empty for hollow to fill on demand.
    if (!paintedAt || paintedAt->scale != toPixels) {
        const QRectF pixels = owner.paintedPixels(*this);
        paintedAt = PaintedAt{toPixels, pixels, pixels.toAlignedRect(), std::nullopt};
    }
    return paintedAt->pixels;
}

QRect Control::touched(const QTransform &toPixels) const {
    // Called only to fill the cache for this scale.
    painted(toPixels);
    return paintedAt->touched;
}

QRect Control::hollow(const QTransform &toPixels) const {
    painted(toPixels);
    if (!paintedAt->hole)
        paintedAt->hole = owner.hollowPixels(*this);
    return *paintedAt->hole;
}

// Where a window paints nothing, what a control paints is not worked out.
QRectF Control::paintedIfShown() const {
    return owner.repaintsChanges() ? painted() : QRectF();
}

void Control::touch(const QRectF &before) {
    syncWidget();
    owner.repaintPixels(before.united(paintedIfShown()));
    emit changed();
}

QString Control::caption() const {
    return d.caption;
}

void Control::setEnabled(bool on) {
    assign(d.enabled, on, Reach::Same);
    syncTimer();
}

bool Control::value() const {
    if (auto *b = qobject_cast<QAbstractButton *>(qtWidget.data()))
        return b->isChecked();
    return false;
}

void Control::setValue(bool on) {
    if (auto *b = qobject_cast<QAbstractButton *>(qtWidget.data()))
        b->setChecked(on);
}

void Control::setInterval(int ms) {
    d.interval = ms;
    syncTimer();
}

void Control::syncTimer() {
    if (!qtTimer)
        return;
    if (d.interval > 0 && d.enabled) {
        // Restarting only when stopped or the interval differs keeps a running timer's phase when
        // unchanged settings are synced again.
        if (!qtTimer->isActive() || qtTimer->interval() != d.interval)
            qtTimer->start(d.interval);
    } else {
        qtTimer->stop();
    }
}

void Control::tick() {
    owner.dispatchTick(*this);
}

void Control::attachWidget(QWidget *w) {
    qtWidget = w;
    syncWidget();
}

void Control::syncWidget() {
    if (!qtWidget)
        return;
    if (auto *b = qobject_cast<QAbstractButton *>(qtWidget.data()); b && b->text() != d.caption)
        b->setText(d.caption);
    if (auto *g = qobject_cast<QGroupBox *>(qtWidget.data()))
        g->setTitle(d.caption);
    qtWidget->setEnabled(d.enabled);
    qtWidget->setVisible(d.visible);
    owner.placeWidget(*this);
}

bool Control::clickable() const {
    // An option also needs its frame shown and enabled, and a container name with no such control
    // makes it unclickable.
    if (!d.visible || !d.enabled || !owner.isVisible())
        return false;
    if (!d.container.isEmpty()) {
        const Control *frame = owner.find(d.container);
        return frame && frame->visible() && frame->enabled();
    }
    return true;
}
