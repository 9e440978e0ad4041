#include "keyboardFocus.h"

#include "control.h"
#include "form.h"
#include "formSurface.h"
#include "keptStrokes.h"
#include "readingOrder.h"
#include "spokenGrid.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// The ring, in pixels of the 1024 by 768 design: navy, which stands out on the
// orange background, the yellow one, the pale green ones and the grey boxes,
// edged with white, which stands out on the notice's dark one.  A table's
// cells stand side by side, so theirs hugs them, thinner, to leave the next
// one's text clear.  Options stand a line apart, their indicators nearly
// touching: theirs is as thin and goes around the option's text only, as the
// desktop style's own focus frame does, a design pixel clear of the text.
constexpr double ringWidth = 3, ringGap = 2, edgeWidth = 1;
constexpr double thinRingWidth = 2, thinRingGap = 0, textGap = 1;
const QColor ringColour(0, 0, 128), edgeColour(Qt::white);

class FocusRing : public QWidget {
public:
    explicit FocusRing(QWidget *parent) : QWidget(parent) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        hide();
    }
    double pen = ringWidth, edge = edgeWidth;

protected:
    // The white edge on both sides of the navy: whichever side meets the
    // background, one of the two stands out on it.
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const double whole = pen + 2 * edge;
        const QRectF middle = QRectF(rect()).adjusted(whole / 2, whole / 2, -whole / 2, -whole / 2);
        keptStrokes::drawFrame(p, middle, QPen(edgeColour, whole));
        keptStrokes::drawFrame(p, middle, QPen(ringColour, pen));
    }
};

// The pixels of the window that an option's text inks, as the style draws it.
QRect textInk(const QAbstractButton &option) {
    QStyleOptionButton o;
    o.initFrom(&option);
    o.text = option.text();
    const QStyle &style = *option.style();
    const QRect room = style.subElementRect(QStyle::SE_RadioButtonContents, &o, &option);
    const QRect line =
        style.itemTextRect(o.fontMetrics, room, Qt::AlignLeft | Qt::AlignVCenter, true, o.text);
    const QFontMetricsF metrics(option.font());
    return metrics.tightBoundingRect(o.text)
        .translated(line.left(), line.top() + metrics.ascent())
        .toAlignedRect()
        .translated(option.mapTo(option.window(), QPoint()));
}

// The window of the program that last had the keyboard, or was last shown and
// is to get it (the platform may take it away before it tells of the hiding).
QPointer<QWidget> lastActive;
// Whether the last thing the person used was the keyboard, in any window.
bool keyboardInUse = false;

bool usesKeyboard(int key) {
    switch (key) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Space:
    case Qt::Key_Enter:
    case Qt::Key_Return:
    case Qt::Key_Escape:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
        return true;
    default:
        return false;
    }
}

// The selected option of a frame, or its first when none is.
bool standsForItsFrame(const Control &option) {
    if (option.value())
        return true;
    const Control *first = nullptr;
    for (const Control *o : option.form().controls()) {
        if (o->kind() != Kind::Option || o->props().container != option.props().container)
            continue;
        if (o->value())
            return false;
        if (!first)
            first = o;
    }
    return first == &option;
}

bool lockedToggle(const Control &c) {
    return !c.enabled() && c.form().spoken(c).toggle();
}

// The control the pointer finds at the middle of a place (twips).
Control *controlAt(Form &form, const QRectF &place) {
    auto *surface = dynamic_cast<FormSurface *>(form.window());
    return surface ? surface->hit(form.toPixels().map(place.center())) : nullptr;
}

bool arrowKey(int key) {
    return key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
}

// A dialog the window owns, shown over it: a window restored with its dialog
// hands the keyboard on to it, where the keys belong.
FormSurface *shownDialogOf(const Form &f) {
    for (QWidget *w : QApplication::topLevelWidgets()) {
        auto *s = dynamic_cast<FormSurface *>(w);
        const Form *d = s && s->isVisible() ? s->shownForm() : nullptr;
        if (d && d != &f && d->isDialog() && d->owner() == &f)
            return s;
    }
    return nullptr;
}

// Where an arrow goes in a table: (column, row) steps.
QPoint arrowStep(int key) {
    switch (key) {
    case Qt::Key_Left:
        return {-1, 0};
    case Qt::Key_Right:
        return {1, 0};
    case Qt::Key_Up:
        return {0, -1};
    default:
        return {0, 1};
    }
}

} // namespace

KeyboardFocus::KeyboardFocus(FormSurface &s, Form &f)
    : QObject(&s), surface(s), form(&f), ring(new FocusRing(&s)) {
    qApp->installEventFilter(this);
}

Form *KeyboardFocus::live() const {
    return form && form->window() == &surface ? form.data() : nullptr;
}

bool KeyboardFocus::tableReachable(const Form &f) {
    if (!f.isVisible())
        return false;
    const SpokenGrid g = f.spokenGrid();
    return g.exposed() && !g.rows.isEmpty() && !f.spokenCellPlace(0, 0).isEmpty();
}

bool KeyboardFocus::reachable(const Control &c) {
    const Form &f = c.form();
    if (!f.isVisible() || !c.visible() || !onWindow(c))
        return false;
    switch (c.kind()) {
    case Kind::Button:
    case Kind::Check:
        return c.clickable();
    case Kind::Option:
        return c.clickable() && standsForItsFrame(c);
    case Kind::Label:
    case Kind::Image:
    case Kind::PictureBox:
        // What a screen reader cannot see is no stop: labels that a window
        // reads as the cells of its table, say.  A check box that a run or a
        // stage locks is still read, read only.
        return (f.handlesPointer(c.name()) ||
                (c.props().hand && (c.clickable() || lockedToggle(c)) &&
                 f.handlesClick(c.name()))) &&
               f.spoken(c).exposed();
    default:
        return false;
    }
}

Control *KeyboardFocus::focused() const {
    Form *f = live();
    if (!f)
        return nullptr;
    if (QWidget *w = surface.focusWidget(); w && w != &surface)
        for (Control *c : f->controls())
            if (c->widget() == w)
                return c;
    return f->find(current);
}

// The cell kept while the table has the focus, within the table as it is now.
std::optional<QPoint> KeyboardFocus::focusedCell() const {
    const Form *f = live();
    if (!inTable || !f || !tableReachable(*f))
        return std::nullopt;
    const SpokenGrid g = f->spokenGrid();
    return QPoint(std::min(cell.x(), int(g.columns.size()) - 1),
                  std::min(cell.y(), int(g.rows.size()) - 1));
}

bool KeyboardFocus::move(bool forward) {
    Form *f = live();
    if (!f)
        return false;
    Control *now = focused();
    // Qt moves the focus on from a widget being disabled, and not from a key:
    // the widget keeps it, so that a screen reader stays on it, and the window
    // takes the keys it passes on.
    const bool fromKey = std::exchange(moveKeyPressed, false);
    if (!fromKey && now && now->widget() && now->widget()->hasFocus() && !now->enabled()) {
        current = now->name();
        placeRing();
        return true;
    }
    QList<Control *> all;
    for (Control *c : f->controls())
        if (c == now || reachable(*c))
            all.append(c);
    all = inReadingOrder(all);
    // The table is the stop after the controls.
    const std::optional<QPoint> inCell = focusedCell();
    if (tableReachable(*f))
        all.append(nullptr);
    const qsizetype n = all.size();
    qsizetype i = inCell ? n - 1 : now ? all.indexOf(now) : -1;
    for (qsizetype tried = 0; tried < n; ++tried) {
        i = forward ? (i + 1) % n : (i <= 0 ? n - 1 : i - 1);
        if (Control *c = all.at(i); !c) {
            // Into the table on its marked row, if it has one.
            focusCell(inCell.value_or(QPoint(0, std::max(0, f->spokenGrid().marked))));
            return true;
        } else if (reachable(*c)) {
            focusOn(*c);
            return true;
        }
    }
    return true;
}

void KeyboardFocus::focusOn(Control &c) {
    Form &f = *live();
    // The pointer leaves where it was and comes over the control; while the
    // mouse is in use the window keeps the look the mouse gave it.
    if (keyboardInUse) {
        f.pointerMoved(QString());
        if (f.handlesPointer(c.name()))
            f.pointerMoved(c.name());
    }
    Control *target = c.visible() ? &c : controlAt(f, placeOf(c));
    if (!target)
        return;
    inTable = false;
    const Qt::FocusReason reason = keyboardInUse ? Qt::TabFocusReason : Qt::OtherFocusReason;
    if (QWidget *w = target->widget())
        w->setFocus(reason);
    else
        surface.setFocus(reason);
    current = target->name();
    follow(target);
    if (!target->widget())
        announce(*target);
    placeRing();
}

void KeyboardFocus::focusCell(QPoint at) {
    live()->pointerMoved(QString());
    surface.setFocus(Qt::TabFocusReason);
    current.clear();
    follow(nullptr);
    inTable = true;
    cell = at;
    announceCell();
    placeRing();
}

// An arrow in the table goes to the next cell that way; at the edge it stays.
bool KeyboardFocus::moveCell(int key) {
    const std::optional<QPoint> now = focusedCell();
    if (!now)
        return false;
    const QPoint next = *now + arrowStep(key);
    const SpokenGrid g = live()->spokenGrid();
    if (next.x() >= 0 && next.y() >= 0 && next.x() < g.columns.size() && next.y() < g.rows.size())
        focusCell(next);
    return true;
}

void KeyboardFocus::announceCell() {
    const std::optional<QPoint> at = focusedCell();
    auto *view = surface.findChild<SpokenGridView *>(QString(), Qt::FindDirectChildrenOnly);
    if (!at || !view || !QAccessible::isActive())
        return;
    QAccessibleInterface *table = QAccessible::queryAccessibleInterface(view);
    QAccessibleTableInterface *cells = table ? table->tableInterface() : nullptr;
    if (QAccessibleInterface *c = cells ? cells->cellAt(at->y(), at->x()) : nullptr) {
        QAccessibleEvent e(c, QAccessible::Focus);
        QAccessible::updateAccessibility(&e);
    }
}

void KeyboardFocus::announce(Control &c) {
    if (QAccessible::isActive()) {
        QAccessibleEvent e(&c, QAccessible::Focus);
        QAccessible::updateAccessibility(&e);
    }
}

// A widget enabled again that the window held the keyboard for gets it back.
void KeyboardFocus::keptFocusBack(QWidget *w) {
    Form *f = live();
    Control *c = f ? f->find(current) : nullptr;
    if (c && c->widget() == w && w->isEnabled() && w->isVisible() && !w->hasFocus() &&
        surface.focusWidget() == &surface)
        w->setFocus(Qt::OtherFocusReason);
}

// The keyboard comes to the window, or to the dialog shown over it: shown anew
// from the keyboard, the control the window names gets the focus, or with
// nothing focused the first control; shown with nothing focused while the
// mouse is in use (at the program's start, say), the control it names, with no
// ring, so that a screen reader hears it and the first key goes on from it;
// the control that has it is said again.
void KeyboardFocus::windowActivated() {
    Form *f = live();
    if (!f)
        return;
    if (FormSurface *dialog = shownDialogOf(*f)) {
        dialog->activate();
        return;
    }
    Control *now = focused();
    const bool reached = std::exchange(shownAnew, false);
    Control *start = f->find(f->keyboardStart());
    const bool lost = !now || !reachable(*now);
    if (reached && keyboardInUse && (lost || (start && start != now))) {
        if (start && reachable(*start))
            focusOn(*start);
        else
            move(true);
        return;
    }
    if (reached && lost && start && reachable(*start)) {
        focusOn(*start);
        return;
    }
    // Said after the window's own activation, which a screen reader hears as a
    // move of the focus to the window.
    if (now && !now->widget())
        QMetaObject::invokeMethod(
            this,
            [this, c = QPointer<Control>(now)] {
                if (c && focused() == c)
                    announce(*c);
            },
            Qt::QueuedConnection);
    else if (focusedCell())
        QMetaObject::invokeMethod(this, &KeyboardFocus::announceCell, Qt::QueuedConnection);
}

// Qt tells a screen reader of the activation only once the window has had
// its event, where the focus is already given: told first, the screen reader
// says the window's name before the control that has the focus.
void KeyboardFocus::tellActivated() {
    if (!QAccessible::isActive())
        return;
    QAccessible::State active;
    active.active = true;
    QAccessibleStateChangeEvent e(&surface, active);
    QAccessible::updateAccessibility(&e);
}

// The arrows in a frame of options choose the one before or after, in reading
// order, and the focus goes with the choice.
bool KeyboardFocus::chooseOption(Control &option, bool forward) {
    Form &f = option.form();
    QList<Control *> options;
    for (Control *o : f.controls())
        if (o->kind() == Kind::Option && o->props().container == option.props().container &&
            o->clickable())
            options.append(o);
    options = inReadingOrder(options);
    const qsizetype i = options.indexOf(&option) + (forward ? 1 : -1);
    if (i < 0 || i >= options.size())
        return true;
    Control &next = *options.at(i);
    f.click(next.name());
    focusOn(next);
    return true;
}

// The ring goes with the control when it moves, hides or shows.
void KeyboardFocus::follow(Control *c) {
    if (watched == c)
        return;
    if (watched)
        disconnect(watched, &Control::changed, this, &KeyboardFocus::placeRing);
    watched = c;
    if (c)
        connect(c, &Control::changed, this, &KeyboardFocus::placeRing);
}

bool KeyboardFocus::press(Form &form, const QString &name) {
    Control *c = form.find(name);
    if (!c)
        return false;
    if (form.handlesPointer(name)) {
        form.pointerMoved(QString());
        form.pointerMoved(name);
    }
    if (!c->visible() && !(c = controlAt(form, placeOf(*c))))
        return false;
    const QString target = c->name();
    form.pressed(target, true);
    form.pressed(target, false);
    return form.click(target);
}

bool KeyboardFocus::keyPress(QKeyEvent *e) {
    Form *f = live();
    if (!f || (e->modifiers() & ~Qt::KeypadModifier))
        return false;
    switch (e->key()) {
    case Qt::Key_Escape:
        if (f->escapeCloses())
            f->closedFromOutside();
        for (const QString &back : f->escapeControls())
            if (f->click(back))
                break;
        return true;
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_Right:
    case Qt::Key_Down: {
        const bool forward = e->key() == Qt::Key_Right || e->key() == Qt::Key_Down;
        if (moveCell(e->key()))
            return true;
        Control *c = focused();
        return c && c->kind() == Kind::Option ? chooseOption(*c, forward) : move(forward);
    }
    case Qt::Key_Space:
    case Qt::Key_Enter:
    case Qt::Key_Return:
        break;
    default:
        return false;
    }
    if (e->isAutoRepeat())
        return true;
    const bool enter = e->key() != Qt::Key_Space;
    Control *c = focused();
    // On a cell, whatever a click there does.
    if (const std::optional<QPoint> at = focusedCell()) {
        if (Control *under = controlAt(*f, f->spokenCellPlace(at->y(), at->x())))
            press(*f, under->name());
        return true;
    }
    if (enter && (!c || c->kind() == Kind::Option || c->kind() == Kind::Check))
        f->click(f->defaultButton());
    else if (c && c->widget())
        f->click(c->name());
    else if (c)
        press(*f, c->name());
    return true;
}

QList<QColor> KeyboardFocus::ringColours() {
    return {edgeColour, ringColour};
}

QRect KeyboardFocus::ringRect() const {
    return ring->isVisible() ? ring->geometry() : QRect();
}

void KeyboardFocus::placeRing() {
    Form *f = live();
    Control *c = focused();
    const std::optional<QPoint> at = focusedCell();
    // A control disabled while it has the focus keeps its ring.
    const bool kept = c && f->isVisible() && c->visible() && onWindow(*c) && !c->enabled();
    if (!f || !keyboardInUse || !(at || (c && (reachable(*c) || kept)))) {
        ring->hide();
        return;
    }
    follow(c);
    const double k = f->pixelsPerTwip() * Form::twipsPerPixel; // pixels per design pixel
    auto *r = static_cast<FocusRing *>(ring);
    auto *option = c && !at && c->kind() == Kind::Option
                       ? qobject_cast<QAbstractButton *>(c->widget())
                       : nullptr;
    if (option) {
        // In whole pixels, which fit the few between two options' texts.
        r->pen = std::max(2.0, std::round(thinRingWidth * k));
        r->edge = std::max(1.0, std::round(edgeWidth * k));
        const int out = int(std::max(1.0, std::round(textGap * k)) + r->pen + 2 * r->edge);
        ring->setGeometry(textInk(*option).adjusted(-out, -out, out, out));
    } else {
        // From the design, not from a widget's geometry, which a resize may
        // not have reached yet.
        const QRectF px =
            f->toPixels().mapRect(at ? f->spokenCellPlace(at->y(), at->x()) : placeOf(*c));
        const bool thin = at.has_value();
        r->pen = std::max(2.0, (thin ? thinRingWidth : ringWidth) * k);
        r->edge = std::max(1.0, edgeWidth * k);
        const double out = (thin ? thinRingGap : ringGap) * k + r->pen + 2 * r->edge;
        ring->setGeometry(px.adjusted(-out, -out, out, out).toAlignedRect());
    }
    ring->raise();
    ring->show();
    ring->update();
}

// A window that goes while it has the keyboard hands it to the frontmost window
// of the program still shown, as a window manager would: a keyboard user is
// never left without a window to type to.
void KeyboardFocus::passKeyboardOn() {
    if (lastActive != &surface)
        return;
    FormSurface *next = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        auto *s = dynamic_cast<FormSurface *>(w);
        const Form *f = s && s != &surface && s->isVisible() ? s->shownForm() : nullptr;
        if (f && (!next || f->stackOrder() > next->shownForm()->stackOrder()))
            next = s;
    }
    if (next)
        next->activate();
}

bool KeyboardFocus::eventFilter(QObject *watchedObject, QEvent *e) {
    const QEvent::Type type = e->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::KeyPress && type != QEvent::Resize &&
        type != QEvent::Show && type != QEvent::Hide && type != QEvent::WindowActivate &&
        type != QEvent::FocusIn && type != QEvent::EnabledChange)
        return false;
    auto *w = qobject_cast<QWidget *>(watchedObject);
    if (!w || w->window() != &surface)
        return false;
    if (w == &surface && (type == QEvent::WindowActivate || type == QEvent::Show))
        lastActive = &surface;
    if (w == &surface && type == QEvent::Show) {
        shownAnew = true;
        inTable = false;
        cell = QPoint();
    }
    if (type == QEvent::WindowActivate || type == QEvent::Hide) {
        if (w == &surface && type == QEvent::Hide)
            passKeyboardOn();
        if (w == &surface && type == QEvent::WindowActivate) {
            tellActivated();
            windowActivated();
        }
        return false;
    }
    if (type == QEvent::EnabledChange) {
        keptFocusBack(w);
        return false;
    }
    if (type == QEvent::FocusIn && w != &surface) {
        inTable = false;
        if (Form *f = live())
            for (Control *c : f->controls())
                if (c->widget() == w)
                    current = c->name();
        placeRing();
        return false;
    }
    if (type == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent *>(e)->key();
        moveKeyPressed = k == Qt::Key_Tab || k == Qt::Key_Backtab || arrowKey(k);
    }
    // The arrows on an option are the window's, not the option's own.
    if (type == QEvent::KeyPress && w != &surface) {
        auto *key = static_cast<QKeyEvent *>(e);
        Control *c = focused();
        const int k = key->key();
        if (c && c->kind() == Kind::Option && !key->modifiers() && arrowKey(k)) {
            keyboardInUse = true;
            return keyPress(key);
        }
    }
    if (type == QEvent::MouseButtonPress)
        keyboardInUse = false;
    else if (type == QEvent::KeyPress && usesKeyboard(static_cast<QKeyEvent *>(e)->key()))
        keyboardInUse = true;
    else if (w != &surface)
        return false;
    placeRing();
    return false;
}
