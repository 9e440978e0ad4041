/*
 * Exposes a form's painted controls, its news and its grid to Qt's accessibility framework. A
 * factory, installed once, builds a ControlAccessible for each Control, a NewsAccessible for the
 * SpokenNews and a SurfaceAccessible for the FormSurface window. The window's children are its
 * exposed controls in reading order, then the grid view, then the news while it has text.
 * SpokenControls names the window when it is shown or when a screen reader starts, keeps in `said`
 * what each control last said, and sends only the events that differ from it. Grid and news are
 * compared once per burst of changes, in a queued call.
 */
#include "spokenControls.h"

#include "control.h"
#include "form.h"
#include "formSurface.h"
#include "keyboardFocus.h"
#include "readingOrder.h"
#include "spokenGrid.h"

#include <QAccessibleWidget>
#include <QEvent>
#include <utility>

namespace {

Spoken spokenOf(const Control &c) {
    // A hidden control gets an empty Spoken with NoRole, so it reads as not exposed and unchecked.
    return c.visible() ? c.form().spoken(c) : Spoken{};
}

// A painted control.
class ControlAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    explicit ControlAccessible(Control *c) : control(c) {}

    bool isValid() const override {
        // The interface stays valid only while the control lives and its form still finds that
        // same object under its name.
        return control && control->form().find(control->name()) == control;
    }
    QObject *object() const override { return control; }
    QWindow *window() const override {
        const QWidget *w = isValid() ? control->form().window() : nullptr;
        return w ? w->windowHandle() : nullptr;
    }
    QAccessibleInterface *parent() const override {
        return isValid() ? QAccessible::queryAccessibleInterface(control->form().window())
                         : nullptr;
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text t) const override {
        if (!isValid())
            return {};
        const Spoken s = spokenOf(*control);
        return t == QAccessible::Name ? s.name : QString();
    }
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override {
        return isValid() ? onScreen(control->form(), placeOf(*control)) : QRect();
    }
    // Kept while the control is hidden: a screen reader keeps the role it
    // read once, and would call the control "invalid" when it shows again.
    QAccessible::Role role() const override {
        return isValid() ? control->form().spoken(*control).role : QAccessible::NoRole;
    }
    QAccessible::State state() const override {
        QAccessible::State s;
        if (!isValid())
            return s;
        const Form &f = control->form();
        const Spoken said = spokenOf(*control);
        s.checkable = said.toggle();
        s.checked = said.checked();
        s.invisible = !control->visible() || !f.isVisible();
        s.disabled = !control->enabled();
        s.readOnly = said.toggle() && !control->enabled(); // a locked input
        s.focusable = KeyboardFocus::reachable(*control);
        // When the form's window is not a FormSurface, no control reports the focus.
        const auto *surface = dynamic_cast<const FormSurface *>(f.window());
        // Only the active window's focus is the focus.
        s.focused =
            surface && surface->isActiveWindow() && surface->keyboard().focused() == control;
        return s;
    }
    void *interface_cast(QAccessible::InterfaceType t) override {
        // Only buttons and check boxes offer an action. Any other role gets nullptr, so no action
        // interface is seen on it.
        const QAccessible::Role r = role();
        if (t == QAccessible::ActionInterface &&
            (r == QAccessible::Button || r == QAccessible::CheckBox))
            return static_cast<QAccessibleActionInterface *>(this);
        return nullptr;
    }

    QStringList actionNames() const override {
        return {role() == QAccessible::CheckBox ? toggleAction() : pressAction()};
    }
    void doAction(const QString &action) override {
        // An action name that is not offered, or a control that is gone, does nothing. Otherwise
        // the press goes through KeyboardFocus::press by the control's name.
        if (actionNames().contains(action) && isValid())
            KeyboardFocus::press(control->form(), control->name());
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    QPointer<Control> control;
};

// The window's news: shown while there is some, named by it.
class NewsAccessible : public QAccessibleInterface {
public:
    explicit NewsAccessible(SpokenNews *n) : news(n) {}

    bool isValid() const override { return news; }
    QObject *object() const override { return news; }
    QWindow *window() const override { return news ? news->window()->windowHandle() : nullptr; }
    QAccessibleInterface *parent() const override {
        return news ? QAccessible::queryAccessibleInterface(news->window()) : nullptr;
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override {
        return news && t == QAccessible::Name ? news->text : QString();
    }
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override {
        // The news has no place of its own, so it is given a one-pixel rectangle at the window's
        // top-left corner.
        return news ? QRect(news->window()->mapToGlobal(QPoint()), QSize(1, 1)) : QRect();
    }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.invisible = !news || news->text.isEmpty() || !news->window()->isVisible();
        return s;
    }

private:
    QPointer<SpokenNews> news;
};

// The window, whose children are its exposed controls and its news.
class SurfaceAccessible : public QAccessibleWidget {
public:
    explicit SurfaceAccessible(FormSurface *s)
        : QAccessibleWidget(s, QAccessible::Window), surface(s) {}

    // Children are worked out afresh on every call, so counting, indexing and hit tests all follow
    // the form shown at that moment.
    int childCount() const override { return int(children().size()); }
    QAccessibleInterface *child(int i) const override {
        const QList<QObject *> all = children();
        return i >= 0 && i < all.size() ? QAccessible::queryAccessibleInterface(all.at(i))
                                        : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *c) const override {
        return c ? int(children().indexOf(c->object())) : -1;
    }
    // A dialog's message is one of its labels, not its description too: a
    // screen reader would say it twice.
    QAccessible::Role role() const override {
        const Form *f = surface ? surface->shownForm() : nullptr;
        return f && f->spokenAsDialog() ? QAccessible::Dialog : QAccessible::Window;
    }
    QAccessibleInterface *childAt(int x, int y) const override {
        // Children are tried in reading order and the first whose rectangle holds the point wins,
        // so of two overlapping controls the earlier one is returned.
        for (QObject *o : children())
            if (QAccessibleInterface *c = QAccessible::queryAccessibleInterface(o);
                c && c->rect().contains(x, y))
                return c;
        return nullptr;
    }

private:
    QList<QObject *> children() const {
        QList<QObject *> all;
        if (const Form *f = surface ? surface->shownForm() : nullptr)
            for (Control *c : exposedControls(*f))
                all.append(c->widget() ? static_cast<QObject *>(c->widget()) : c);
        if (const Form *f = surface ? surface->shownForm() : nullptr;
            f && f->spokenGrid().exposed())
            if (auto *grid =
                    surface->findChild<SpokenGridView *>(QString(), Qt::FindDirectChildrenOnly))
                all.append(grid);
        if (surface)
            if (auto *news =
                    surface->findChild<SpokenNews *>(QString(), Qt::FindDirectChildrenOnly);
                news && !news->text.isEmpty())
                all.append(news);
        return all;
    }

    QPointer<FormSurface> surface;
};

QAccessibleInterface *factory(const QString &className, QObject *object) {
    // Qt asks under the object's class name and then under the names of its base classes, which is
    // how a FormSurface can arrive here as "QWidget".
    if (className == QLatin1String("Control"))
        if (auto *c = qobject_cast<Control *>(object))
            return new ControlAccessible(c);
    if (className == QLatin1String("SpokenNews"))
        return new NewsAccessible(static_cast<SpokenNews *>(object));
    if (className == QLatin1String("SpokenGridView"))
        return gridAccessible(static_cast<SpokenGridView *>(object));
    if (className == QLatin1String("QWidget"))
        if (auto *s = dynamic_cast<FormSurface *>(object))
            return new SurfaceAccessible(s);
    return nullptr;
}

} // namespace

QList<Control *> exposedControls(const Form &form) {
    QList<Control *> shown;
    for (Control *c : form.controls()) {
        if (!c->visible() || !onWindow(*c))
            continue;
        // A control with a widget counts only when it lies in no container. A painted control
        // counts when its form gives it a role.
        if (c->widget() ? c->props().container.isEmpty() : form.spoken(*c).exposed())
            shown.append(c);
    }
    return inReadingOrder(shown);
}

SpokenNews::SpokenNews(QWidget *w) : QObject(w), shownOn(w) {
    setObjectName(QStringLiteral("news"));
}

SpokenControls::SpokenControls(FormSurface &s, Form &f)
    : QObject(&s), surface(s), form(&f), news(new SpokenNews(&s)), grid(new SpokenGridView(&s, f)) {
    // The static's initialiser makes the call, so the factory is installed only once, by the first
    // SpokenControls built.
    static const bool installed = (QAccessible::installFactory(factory), true);
    Q_UNUSED(installed);
    s.installEventFilter(this);
    // accessibilityActiveChanged is called when a screen reader starts or stops, and the
    // destructor removes this observer again.
    QAccessible::installActivationObserver(this);
}

SpokenControls::~SpokenControls() {
    QAccessible::removeActivationObserver(this);
}

void SpokenControls::accessibilityActiveChanged(bool active) {
    // If a reader starts while the window is hidden, the window is named later by the Show event.
    if (active && surface.isVisible())
        nameWindow();
}

Form *SpokenControls::live() const {
    // The form counts only while it still shows in this surface. Once it is gone or shows
    // elsewhere, live() returns null and every caller skips its work.
    return form && form->window() == &surface ? form.data() : nullptr;
}

// The window and its widgets get their names in the language of the moment,
// and every control is watched from then on.  What the painted controls say
// is kept only while a screen reader listens: it is what their changes are
// told against, and naming them all costs a good part of showing a screen.
void SpokenControls::nameWindow() {
    Form *f = live();
    if (!f)
        return;
    surface.setAccessibleName(f->spokenTitle());
    gridSaid = f->spokenGrid();
    const bool listened = QAccessible::isActive();
    for (Control *c : f->controls()) {
        // Controls are connected on the first naming only, so showing the window again does not
        // connect each control a second time.
        if (!watching)
            connect(c, &Control::changed, this, [this, c] { changed(c); });
        QWidget *w = c->widget();
        // Without a listener, painted controls get no entry in `said`. They get one when
        // accessibilityActiveChanged names the window again.
        if (!w && !listened)
            continue;
        said.insert(c, spokenOf(*c));
        if (w && !said.value(c).name.isEmpty())
            w->setAccessibleName(said.value(c).name);
    }
    watching = true;
}

bool SpokenControls::eventFilter(QObject *watched, QEvent *e) {
    if (watched == &surface && e->type() == QEvent::Show)
        nameWindow();
    return false;
}

void SpokenControls::changed(Control *c) {
    if (!QAccessible::isActive() || !live())
        return;
    // The news is looked at once the handler that changed the controls is done.
    if (!newsDue) {
        newsDue = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                tellGrid();
                tellNews();
            },
            Qt::QueuedConnection);
    }
    // A control with no entry is compared with an empty Spoken, so the first thing it says counts
    // as a change.
    const Spoken now = spokenOf(*c), was = said.value(c);
    if (now == was)
        return;
    said.insert(c, now);
    if (QWidget *w = c->widget()) {
        if (!now.name.isEmpty())
            w->setAccessibleName(now.name);
        // A renamed widget is said again only when it holds the focus in the active window;
        // anywhere else, setting its name is enough.
        if (now.name != was.name && w->hasFocus() && surface.isActiveWindow())
            sayFocusedAnew(w);
        return;
    }
    // Being shown or hidden is told on its own, and no name or state event follows it.
    if (now.exposed() != was.exposed()) {
        QAccessibleEvent e(c, now.exposed() ? QAccessible::ObjectShow : QAccessible::ObjectHide);
        QAccessible::updateAccessibility(&e);
        return;
    }
    if (now.name != was.name) {
        QAccessibleEvent e(c, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&e);
    }
    if (now.checked() != was.checked()) {
        // The event's State has only `checked` set, which marks the flag that changed; the new
        // value is read from state().
        QAccessible::State checked;
        checked.checked = true;
        QAccessibleStateChangeEvent e(c, checked);
        QAccessible::updateAccessibility(&e);
    }
}

// Qt's bridge passes a name change on with the object where the new name
// belongs, so a screen reader says nothing of it: the focused widget is given a
// fresh accessible object instead, which takes the focus and is said in full.
void SpokenControls::sayFocusedAnew(QWidget *w) {
    // Removing the cached interface by its id makes the Focus event below query the widget again
    // and get a new interface.
    QAccessible::deleteAccessibleInterface(
        QAccessible::uniqueId(QAccessible::queryAccessibleInterface(w)));
    QAccessibleEvent e(w, QAccessible::Focus);
    QAccessible::updateAccessibility(&e);
}

void SpokenControls::tellNews() {
    newsDue = false;
    const Form *f = live();
    // A hidden form, or no form at all, counts as empty news.
    const QString now = f && f->isVisible() ? f->spokenNews() : QString();
    if (now == news->text)
        return;
    news->text = now;
    // Emptied news sends nothing: NewsAccessible then reports itself invisible, and
    // SurfaceAccessible leaves it out of its children.
    if (now.isEmpty())
        return;
    QAccessibleEvent e(news, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&e);
}

void SpokenControls::tellGrid() {
    const Form *f = live();
    const SpokenGrid now = f ? f->spokenGrid() : SpokenGrid{};
    const SpokenGrid was = std::exchange(gridSaid, now);
    // A change of headings or of the row count resets the whole model. The same shape with a new
    // mark sends a selection change, and changed cell text alone sends nothing.
    if (now.columns != was.columns || now.rows.size() != was.rows.size()) {
        QAccessibleTableModelChangeEvent e(grid, QAccessibleTableModelChangeEvent::ModelReset);
        QAccessible::updateAccessibility(&e);
    } else if (now.marked != was.marked) {
        QAccessibleEvent e(grid, QAccessible::SelectionWithin);
        QAccessible::updateAccessibility(&e);
    }
}
