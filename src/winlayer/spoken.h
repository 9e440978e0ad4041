#pragma once
// What a screen reader is told about a control: its role, its name and the
// value it holds.  A toggle (a check box) says its value as its state, checked
// at 1; any other control says it within its name.  A control with no role is
// not shown to assistive technology at all.

#include <QAccessible>
#include <QString>

struct Spoken {
    QAccessible::Role role = QAccessible::NoRole;
    QString name;
    QString value;

    bool exposed() const { return role != QAccessible::NoRole; }
    bool toggle() const { return role == QAccessible::CheckBox; }
    bool checked() const { return toggle() && value == QLatin1String("1"); }
    bool operator==(const Spoken &) const = default;
};
