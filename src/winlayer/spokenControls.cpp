#include "spokenControls.h"

#include "control.h"
#include "form.h"
#include "formSurface.h"
#include "keyboardFocus.h"
#include "readingOrder.h"

#include <QAccessibleWidget>
#include <QEvent>

namespace {

Spoken spokenOf(const Control &c) {
    return c.visible() ? c.form().spoken(c) : Spoken{};
}

// A painted control.
class ControlAccessible : public QAccessibleInterface,
                          public QAccessibleActionInterface,
                          public QAccessibleValueInterface {
public:
    explicit ControlAccessible(Control *c) : control(c) {}

    bool isValid() const override {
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
        return t == QAccessible::Name ? s.name : t == QAccessible::Value ? s.value : QString();
    }
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override {
        if (!isValid())
            return {};
        const Form &f = control->form();
        const QRect px = f.toPixels().mapRect(placeOf(*control)).toAlignedRect();
        return QRect(f.window()->mapToGlobal(px.topLeft()), px.size());
    }
    QAccessible::Role role() const override {
        return isValid() ? spokenOf(*control).role : QAccessible::NoRole;
    }
    QAccessible::State state() const override {
        QAccessible::State s;
        if (!isValid())
            return s;
        const Form &f = control->form();
        s.invisible = !control->visible() || !f.isVisible();
        s.disabled = !control->enabled();
        s.focusable = KeyboardFocus::reachable(*control);
        const auto *surface = dynamic_cast<const FormSurface *>(f.window());
        s.focused = surface && surface->keyboard().focused() == control;
        return s;
    }
    void *interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::ActionInterface && role() == QAccessible::Button)
            return static_cast<QAccessibleActionInterface *>(this);
        if (t == QAccessible::ValueInterface && !text(QAccessible::Value).isEmpty())
            return static_cast<QAccessibleValueInterface *>(this);
        return nullptr;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString &action) override {
        if (action == pressAction() && isValid())
            KeyboardFocus::press(control->form(), control->name());
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

    QVariant currentValue() const override { return text(QAccessible::Value).toDouble(); }
    void setCurrentValue(const QVariant &) override {}
    QVariant maximumValue() const override { return {}; }
    QVariant minimumValue() const override { return {}; }
    QVariant minimumStepSize() const override { return {}; }

private:
    QPointer<Control> control;
};

// The window, whose children are its exposed controls.
class SurfaceAccessible : public QAccessibleWidget {
public:
    explicit SurfaceAccessible(FormSurface *s)
        : QAccessibleWidget(s, QAccessible::Window), surface(s) {}

    int childCount() const override { return int(children().size()); }
    QAccessibleInterface *child(int i) const override {
        const QList<QObject *> all = children();
        return i >= 0 && i < all.size() ? QAccessible::queryAccessibleInterface(all.at(i))
                                        : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *c) const override {
        return c ? int(children().indexOf(c->object())) : -1;
    }
    QAccessibleInterface *childAt(int x, int y) const override {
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
        return all;
    }

    QPointer<FormSurface> surface;
};

QAccessibleInterface *factory(const QString &className, QObject *object) {
    if (className == QLatin1String("Control"))
        if (auto *c = qobject_cast<Control *>(object))
            return new ControlAccessible(c);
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
        if (c->widget() ? c->props().container.isEmpty() : form.spoken(*c).exposed())
            shown.append(c);
    }
    return inReadingOrder(shown);
}

SpokenControls::SpokenControls(FormSurface &s, Form &f) : QObject(&s), surface(s), form(&f) {
    static const bool installed = (QAccessible::installFactory(factory), true);
    Q_UNUSED(installed);
    s.installEventFilter(this);
}

Form *SpokenControls::live() const {
    return form && form->window() == &surface ? form.data() : nullptr;
}

// The window and its widgets get their names in the language of the moment,
// and every control is watched from then on.
void SpokenControls::nameWindow() {
    Form *f = live();
    if (!f)
        return;
    surface.setAccessibleName(f->spokenTitle());
    for (Control *c : f->controls()) {
        if (!watching)
            connect(c, &Control::changed, this, [this, c] { changed(c); });
        said.insert(c, spokenOf(*c));
        if (QWidget *w = c->widget(); w && !said.value(c).name.isEmpty())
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
    const Spoken now = spokenOf(*c), was = said.value(c);
    if (now == was)
        return;
    said.insert(c, now);
    if (QWidget *w = c->widget()) {
        if (!now.name.isEmpty())
            w->setAccessibleName(now.name);
        return;
    }
    if (now.exposed() != was.exposed()) {
        QAccessibleEvent e(c, now.exposed() ? QAccessible::ObjectShow : QAccessible::ObjectHide);
        QAccessible::updateAccessibility(&e);
        return;
    }
    if (now.name != was.name) {
        QAccessibleEvent e(c, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&e);
    }
    if (now.value != was.value) {
        QAccessibleValueChangeEvent e(c, now.value);
        QAccessible::updateAccessibility(&e);
    }
}
