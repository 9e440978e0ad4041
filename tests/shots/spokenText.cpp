/*
 * Turns what a screen reader would hear into plain text. listenAsScreenReader activates the
 * platform's accessibility and installs record as the update handler. From then on each
 * accessibility event becomes one line in the file-wide announced list, until takeAnnouncements
 * returns the lines and empties the list. spokenWindows instead walks each shown form's accessible
 * tree depth first and describes every object through described. Both paths share the stateNames
 * table and keyOf, which names enum values through Qt's meta-object system.
 */
#include "spokenText.h"

#include "scenes.h"
#include "winlayer/formSurface.h"

#include <QAccessible>
#include <QMetaEnum>
#include <QWidget>
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

namespace {

// Only record adds to this list and only takeAnnouncements empties it; it lives for the whole test
// process, not for one harness.
QStringList announced;

// A state's label paired with a function that reads its bit, so one table serves both states() and
// the changed-state list in record.
struct StateName {
    const char *name;
    bool (*of)(const QAccessible::State &);
};
// Stringizes the field for the label and reads the same bitfield in a captureless lambda, which
// converts to the plain function pointer `of`.
#define OZMAILA_STATE(field)                                                                       \
    {                                                                                              \
#field, [](const QAccessible::State &s) -> bool { return s.field; }                        \
    }
// The states a screen reader says or acts on.
const StateName stateNames[] = {
    OZMAILA_STATE(active),     OZMAILA_STATE(modal),      OZMAILA_STATE(invisible),
    OZMAILA_STATE(offscreen),  OZMAILA_STATE(disabled),   OZMAILA_STATE(readOnly),
    OZMAILA_STATE(focusable),  OZMAILA_STATE(focused),    OZMAILA_STATE(checkable),
    OZMAILA_STATE(checked),    OZMAILA_STATE(pressed),    OZMAILA_STATE(defaultButton),
    OZMAILA_STATE(selectable), OZMAILA_STATE(selected),   OZMAILA_STATE(editable),
    OZMAILA_STATE(hasPopup),   OZMAILA_STATE(expandable), OZMAILA_STATE(expanded),
};
#undef OZMAILA_STATE

QString quoted(const QString &text) {
    return '"' + text + '"';
}

// Set states appear in table order, e.g. a focused, focusable button gives " [focusable,
// focused]"; when none is set the result is empty, so lines carry no empty brackets.
QString states(const QAccessible::State &s) {
    QStringList on;
    for (const StateName &n : stateNames)
        if (n.of(s))
            on << QLatin1String(n.name);
    return on.isEmpty() ? QString() : " [" + on.join(", ") + ']';
}

// Falls back to the number when E's meta-enum has no key for the value, so an undeclared role
// still prints.
template <typename E> QString keyOf(E value) {
    const char *key = QMetaEnum::fromType<E>().valueToKey(int(value));
    return key ? QLatin1String(key) : QString::number(int(value));
}

// Role, name, value and the rest a screen reader may say of one object.
QString described(QAccessibleInterface *i) {
    // The role's key comes first; a table cell adds "row,column", so two cells with the same name
    // still differ.
    QString line = keyOf(i->role());
    if (QAccessibleTableCellInterface *cell = i->tableCellInterface())
        line += QStringLiteral(" %1,%2").arg(cell->rowIndex()).arg(cell->columnIndex());
    line += ' ' + quoted(i->text(QAccessible::Name));
    // Value, description and keys are added only when non-empty, each labelled, while the name is
    // always printed quoted, as "" when empty.
    for (const auto &[label, text] : {std::pair{"value", QAccessible::Value},
                                      std::pair{"description", QAccessible::Description},
                                      std::pair{"keys", QAccessible::Accelerator}})
        if (const QString said = i->text(text); !said.isEmpty())
            line += QStringLiteral(" %1 %2").arg(QLatin1String(label), quoted(said));
    if (QAccessibleActionInterface *actions = i->actionInterface())
        if (const QStringList names = actions->actionNames(); !names.isEmpty())
            line += " actions " + names.join(", ");
    return line + states(i->state());
}

// Children are indented two spaces per level and written before their own children, which gives
// depth-first reading order; a null child gets its own line instead of being skipped.
void walk(QAccessibleInterface *i, int depth, QStringList &lines) {
    for (int k = 0; k < i->childCount(); ++k) {
        QAccessibleInterface *child = i->child(k);
        if (!child) {
            lines << QString(2 * depth, ' ') + "(missing child)";
            continue;
        }
        lines << QString(2 * depth, ' ') + described(child);
        walk(child, depth + 1, lines);
    }
}

// Who an announcement is about: a control or a window by its name, a table's
// cell by its place.
QString subject(QAccessibleEvent *e) {
    QObject *o = e->object();
    // The order matters: a control is named by its control name and a form surface by the form it
    // shows, before the generic QObject fallback, which gives only an object or class name.
    if (const auto *c = qobject_cast<const Control *>(o))
        return c->name();
    if (const auto *s = dynamic_cast<const FormSurface *>(o))
        return "window " + (s->shownForm() ? s->shownForm()->name() : QStringLiteral("(none)"));
    if (o)
        return o->objectName().isEmpty() ? QLatin1String(o->metaObject()->className())
                                         : o->objectName();
    // Reached only when the event has no object, e.g. a table cell, which is then named by its
    // place.
    if (QAccessibleInterface *i = e->accessibleInterface())
        if (QAccessibleTableCellInterface *cell = i->tableCellInterface())
            return QStringLiteral("cell %1,%2").arg(cell->rowIndex()).arg(cell->columnIndex());
    return QStringLiteral("(no object)");
}

void record(QAccessibleEvent *e) {
    // Each line starts with the subject and the event type's key, e.g. "cmdOnartu Focus".
    QString line = subject(e) + ' ' + keyOf(e->type());
    // Only the states whose bits changed are listed, in table order; the parentheses show even
    // when no state of the table changed.
    if (e->type() == QAccessible::StateChanged) {
        QStringList changed;
        for (const StateName &n : stateNames)
            if (n.of(static_cast<QAccessibleStateChangeEvent *>(e)->changedStates()))
                changed << QLatin1String(n.name);
        line += " (" + changed.join(", ") + ')';
    }
    if (e->type() == QAccessible::TableModelChanged) {
        // Indexed by the change type's integer value, with names in the order of that enum.
        static const char *const changes[] = {"ModelReset",      "DataChanged", "RowsInserted",
                                              "ColumnsInserted", "RowsRemoved", "ColumnsRemoved"};
        line += ' ' +
                QLatin1String(
                    changes[static_cast<QAccessibleTableModelChangeEvent *>(e)->modelChangeType()]);
    }
    // A destroyed object has nothing left to say.
    if (e->type() != QAccessible::ObjectDestroyed)
        if (QAccessibleInterface *i = e->accessibleInterface(); i && i->isValid())
            line += ": " + described(i);
    // Lines are kept in arrival order.
    announced << line;
}

} // namespace

void listenAsScreenReader() {
    // The accessibility bridge is reached through Qt's private platform integration; activating it
    // makes QAccessible report itself active, and only then do widgets send their updates.
    QPlatformAccessibility *platform =
        QGuiApplicationPrivate::platformIntegration()->accessibility();
    // qFatal aborts the whole test run, since nothing would be heard without accessibility.
    if (!platform)
        qFatal("the platform has no accessibility");
    platform->setActive(true);
    // From here on, events go to record instead of to the platform's own handling.
    QAccessible::installUpdateHandler(record);
}

QString spokenWindows(const Harness &h) {
    QStringList lines;
    for (Form *f : shownForms(h)) {
        QWidget *w = f->window();
        QAccessibleInterface *window = QAccessible::queryAccessibleInterface(w);
        // The window's own line comes first, at depth zero, and its objects follow from depth one.
        lines << QStringLiteral("window %1, titled %2: %3")
                     .arg(f->name(), quoted(w->windowTitle()), described(window));
        walk(window, 1, lines);
    }
    // The text always ends with a newline, even after the last window.
    return lines.join('\n') + '\n';
}

QString takeAnnouncements() {
    // Empty when nothing was announced, otherwise one newline-terminated line per event; clearing
    // afterwards makes each call return only what arrived since the previous one.
    const QString text = announced.isEmpty() ? QString() : announced.join('\n') + '\n';
    announced.clear();
    return text;
}
