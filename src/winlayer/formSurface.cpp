#include "formSurface.h"

#include "coveredWindows.h"
#include "doubleClick.h"
#include "form.h"
#include "keptStrokes.h"
#include "keyboardFocus.h"
#include "laidOutText.h"
#include "palette.h"
#include "pictures.h"
#include "spokenControls.h"

#include <QBackingStore>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QHideEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <QWindow>
#include <cmath>

namespace {
const QString background = QStringLiteral("(background)");
constexpr int settleMs = 150;

// A control changed twice in a row (its colour, then its width) asks for
// the same pixels again or for more around them: only the larger is kept.
void addRepaint(QList<QRect> &rects, const QRect &r) {
    if (!rects.isEmpty() && rects.last().contains(r))
        return;
    if (!rects.isEmpty() && r.contains(rects.last()))
        rects.last() = r;
    else
        rects.append(r);
}
} // namespace

FormSurface::FormSurface(Form &owner)
    : QWidget(nullptr), form(&owner), keys(new KeyboardFocus(*this, owner)) {
    new SpokenControls(*this, owner);
    doubleClick::actOnce();
    setAttribute(Qt::WA_DeleteOnClose, false);
    setMouseTracking(true);
    setObjectName(owner.name());
    switch (owner.windowStyle.type) {
    case WindowStyle::Dialog:
        setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                       Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
        break;
    case WindowStyle::Screen:
        setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
        break;
    case WindowStyle::Panel: // a part of its owner's window, not a program of its own
        setWindowFlags((QGuiApplication::platformName().startsWith(QLatin1String("wayland"))
                            ? Qt::ToolTip
                            : Qt::Tool) |
                       Qt::FramelessWindowHint);
        break;
    }
}

Form *FormSurface::live() const {
    return form && form->window() == this ? form.data() : nullptr;
}

Control *FormSurface::hit(QPointF pixel) const {
    Form *f = live();
    if (!f)
        return nullptr;
    const QPointF p = f->toPixels().inverted().map(pixel);
    const QList<Control *> all = f->controls();
    for (auto it = all.rbegin(); it != all.rend(); ++it) {
        Control *c = *it;
        const Kind k = c->kind();
        if (!c->visible() || (k != Kind::Label && k != Kind::Image && k != Kind::PictureBox))
            continue;
        if (c->rect().contains(p))
            return c;
    }
    return nullptr;
}

void FormSurface::dropNativeWindow() {
    hide();
    destroy();
}

// Only what lies in the damaged region is painted: the rest of the window
// keeps its pixels.
void FormSurface::paintEvent(QPaintEvent *e) {
    Form *f = live();
    if (!f)
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QRegion &damaged = e->region();
    paintBackground(p, damaged);
    if (!QRegion(rect()).subtracted(damaged).isEmpty()) // else nothing to sort out
        damage = damaged;
    const QTransform t = f->toPixels();
    for (Control *c : f->controls())
        if (c->visible() && (damage.isEmpty() || reachedOutsideHole(*c, t)))
            paintOne(p, *c);
    for (const Form::Stroke &s : f->drawing())
        if (reaches(f->strokePixels(s.line, s.width)))
            paintLine(p, *f, t, s.line, s.width, s.colour);
    damage = QRegion();
    // Told once the pixels went to the display and the window has settled:
    // the repaints that follow its first (the keyboard's ring, once the window
    // is active) come before the work done ahead for what may come next.
    if (std::exchange(shownUnpainted, false))
        QTimer::singleShot(settleMs, this, [this] {
            if (Form *shown = live()) {
                shown->renderHiddenPictures();
                shown->host().windowPainted();
            }
        });
}

// The first request asks Qt for a paint; the others wait until it is about to
// paint, and join it as one region: a step of a run changes dozens of controls.
void FormSurface::repaintLater(const QRect &pixels) {
    if (std::exchange(repaintAsked, true))
        addRepaint(repaintsSinceAsked, pixels);
    else
        update(pixels);
}

// A frame around a few changed digits is left alone.
bool FormSurface::reachedOutsideHole(const Control &c, const QTransform &toPixels) const {
    const QRect pixels = c.touched(toPixels);
    if (!damage.intersects(pixels)) // its bounds first, then its rectangles
        return false;
    const QRect hole = c.hollow(toPixels);
    return hole.isEmpty() || !(damage & pixels).subtracted(hole).isEmpty();
}

void FormSurface::paintOne(QPainter &p, const Control &c) {
    Form *f = live();
    if (!f)
        return;
    p.save();
    if (!f->paintControl(p, c))
        paintControl(p, *f, f->toPixels(), c);
    p.restore();
}

void FormSurface::mouseMoveEvent(QMouseEvent *e) {
    Form *f = live();
    if (!f)
        return;
    Control *c = hit(e->position());
    const bool hand = c ? c->props().hand && c->enabled() : f->takesBackgroundClicks();
    const QCursor wanted = hand ? f->host().handCursor() : QCursor(Qt::ArrowCursor);
    if (cursor() != wanted) // the same cursor again would still go to the display
        setCursor(wanted);
    f->pointerMoved(c ? c->name() : QString());
}

void FormSurface::mousePressEvent(QMouseEvent *e) {
    Form *f = live();
    if (!f)
        return;
    Control *c = hit(e->position());
    pressedOn = c ? c->name() : background;
    if (c)
        f->pressed(pressedOn, true);
}

// A click is a press and a release over the same control, or over the bare window.
void FormSurface::mouseReleaseEvent(QMouseEvent *e) {
    const QString was = std::exchange(pressedOn, QString());
    Form *f = live();
    if (!f || was.isEmpty())
        return;
    if (was != background)
        f->pressed(was, false);
    if (!live()) // the release handler may have closed the window
        return;
    Control *c = hit(e->position());
    if (was == background && !c)
        f->clickBackground();
    else if (c && c->name() == was)
        f->click(was);
}

void FormSurface::closeEvent(QCloseEvent *e) {
    e->ignore();
    if (Form *f = live())
        f->closedFromOutside();
}

// A window the program hides gives back its pixels (a whole screen's worth
// each) until it shows it again, painted whole, and lets go of its background.
// Not when the window system hides it (minimised): it shows it again as it was.
// Either way, the windows it covered may now be seen.
void FormSurface::hideEvent(QHideEvent *e) {
    if (!e->spontaneous()) {
        repaintAsked = false;
        repaintsSinceAsked.clear();
        givePixelsBack();
        covered = false;
        setUpdatesEnabled(true);
    }
    coveredWindows::restack();
}

void FormSurface::showEvent(QShowEvent *) {
    firstExposePending = true;
    shownUnpainted = true;
    if (QWindow *native = windowHandle())
        native->installEventFilter(this); // once: installing again replaces it
    coveredWindows::restack();
}

void FormSurface::moveEvent(QMoveEvent *) {
    coveredWindows::restack();
}

void FormSurface::givePixelsBack() {
    if (QBackingStore *store = backingStore())
        store->resize(QSize(1, 1));
    backdrop.reset();
}

void FormSurface::setCovered(bool on) {
    if (on == covered)
        return;
    covered = on;
    if (on) {
        setUpdatesEnabled(false); // so that no change paints into a released store
        givePixelsBack();
    } else {
        setUpdatesEnabled(true); // marks the whole window for repainting
        // A repaint request that came while covered painted nothing yet left
        // the window marked, and Qt asks no more while it is marked: ask here.
        QCoreApplication::postEvent(this, new QEvent(QEvent::UpdateRequest));
    }
}

void FormSurface::activate() {
    activationAskedAt = Form::lastStackOrder();
    activateWindow();
}

void FormSurface::cameToFront(quint64 asOf) {
    seenAt = std::max(seenAt, asOf);
    coveredWindows::restack();
}

// Activating a covered window brings it to the front: when the window system
// chose to, in front of everything; when it grants what the program asked, in
// front of what stood there at the asking only, since the program may have
// raised another window over it meanwhile.
bool FormSurface::event(QEvent *e) {
    if (e->type() == QEvent::WindowActivate) {
        const quint64 asked = std::exchange(activationAskedAt, 0);
        if (covered)
            cameToFront(asked ? asked : Form::lastStackOrder());
    }
    // The repaints asked for since Qt was asked join its region before it paints.
    if (e->type() == QEvent::UpdateRequest && std::exchange(repaintAsked, false) &&
        !repaintsSinceAsked.isEmpty()) {
        QRegion region;
        for (const QRect &r : repaintsSinceAsked)
            region += r;
        update(region);
        repaintsSinceAsked.clear();
    }
    const bool done = QWidget::event(e);
    // A repaint asked for before the window was covered still sizes the pixels
    // for the whole window, though nothing is painted in them.
    if (e->type() == QEvent::UpdateRequest && covered)
        givePixelsBack();
    return done;
}

// The window system showing any part of a covered window brings it to the
// front too; this comes before Qt shows the released pixels, so the window is
// painted whole instead.  Not the first showing after a show: it may come after
// the program raised another window over this one in the same step.
bool FormSurface::eventFilter(QObject *watched, QEvent *e) {
    if (e->type() == QEvent::Expose && watched == windowHandle() && windowHandle()->isExposed() &&
        !std::exchange(firstExposePending, false) && covered)
        cameToFront(Form::lastStackOrder());
    return false;
}

void FormSurface::resizeEvent(QResizeEvent *) {
    if (Form *f = live())
        for (Control *c : f->controls())
            f->placeWidget(*c);
    coveredWindows::restack();
}

bool FormSurface::focusNextPrevChild(bool next) {
    return keys->move(next);
}

void FormSurface::keyPressEvent(QKeyEvent *e) {
    if (!keys->keyPress(e))
        QWidget::keyPressEvent(e);
}

void FormSurface::holdBackground() {
    Form *f = live();
    const QString name = f ? f->windowStyle.background : QString();
    if (name.isEmpty())
        backdrop.reset();
    else
        backdrop = pictures::shared(name, f->backgroundBox(size()), size(), devicePixelRatioF());
    // An opaque background covers the whole window: Qt need not fill it first.
    setAttribute(Qt::WA_OpaquePaintEvent, backdrop && !backdrop->hasAlphaChannel());
}

void FormSurface::paintBackground(QPainter &p, const QRegion &damaged) {
    holdBackground();
    if (!backdrop)
        return;
    // Clipped to one rectangle at a time, the pixels are copied as they are;
    // clipped to a region of several, Qt blends them line by line on its worker
    // threads.  Only where window pixels are whole screen pixels: on others the
    // two clips may round differently.
    const double ratio = devicePixelRatioF();
    if (ratio != std::round(ratio)) {
        p.drawPixmap(0, 0, *backdrop);
        return;
    }
    p.save();
    for (const QRect &r : damaged) {
        p.setClipRect(r);
        p.drawPixmap(0, 0, *backdrop);
    }
    p.restore();
}

void FormSurface::rescaled() {
    backdrop.reset(); // a window of another size may no longer need it
    // An option's ring is placed from its widget, which is placed only now.
    keys->placeRing();
    update();
}

void FormSurface::paintControl(QPainter &p, Form &f, const QTransform &t, const Control &c) {
    const Design &d = c.props();
    const QRectF r = d.rect();
    switch (d.kind) {
    case Kind::Label:
        paintLabel(p, f, c);
        break;
    case Kind::Image:
    case Kind::PictureBox: {
        const QRectF px = t.mapRect(r);
        if (!d.picture.isEmpty())
            p.drawPixmap(px.topLeft(),
                         pictures::rendered(d.picture, px.size(), devicePixelRatioF()));
        if (d.borderStyle)
            f.paintBorder(p, px);
        break;
    }
    case Kind::Shape: {
        p.setTransform(t, true);
        const double w = d.borderWidth * Form::twipsPerPixel;
        const QPen pen(d.borderColor, w);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        const QRectF inside = r.adjusted(w / 2, w / 2, -w / 2, -w / 2);
        switch (d.shapeType) {
        case ShapeType::Rectangle:
            keptStrokes::drawFrame(p, inside, pen);
            break;
        case ShapeType::RoundedSquare:
            p.drawRoundedRect(inside, r.width() / 8, r.height() / 8);
            break;
        case ShapeType::Oval:
            p.drawEllipse(inside);
            break;
        }
        break;
    }
    case Kind::Line:
        paintLine(p, f, t, QLineF(d.x1, d.y1, d.x2, d.y2), d.borderWidth, d.borderColor);
        break;
    default:
        break;
    }
}

// A wire in whole device pixels, its ends on pixel centres when its width is
// odd, so that a 1-pixel black wire stays one crisp black pixel wide.
void FormSurface::paintLine(QPainter &p, Form &f, const QTransform &t, const QLineF &twips,
                            int designWidth, const QColor &colour) {
    const double ratio = devicePixelRatioF();
    const double pen =
        std::max(1.0, std::round(designWidth * Form::twipsPerPixel * f.pixelsPerTwip() * ratio));
    const double centre = std::fmod(pen, 2) == 1 ? 0.5 : 0;
    const auto snap = [&](QPointF at) {
        at = t.map(at) * ratio;
        return QPointF(std::floor(at.x()) + centre, std::floor(at.y()) + centre) / ratio;
    };
    keptStrokes::drawLine(p, snap(twips.p1()), snap(twips.p2()),
                          QPen(colour, pen / ratio, Qt::SolidLine, Qt::RoundCap));
}

void FormSurface::paintLabel(QPainter &p, Form &f, const Control &c) {
    const Design &d = c.props();
    const QRectF px = f.labelPixels(d);
    p.setFont(f.labelFont(d));
    if (d.opaque)
        p.fillRect(px, d.back);
    if (d.borderStyle)
        f.paintBorder(p, px);
    p.setPen(d.enabled ? d.fore : qbColor(8));
    p.setClipRect(px);
    const double inset = d.borderStyle ? f.borderPixels() : 0;
    laidOutText::draw(p, px.adjusted(inset, inset, -inset, -inset), Form::labelFlags(d), d.caption);
}
