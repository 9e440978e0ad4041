#pragma once
// What a screen reader is told about a control: its role, its name (with its
// value, as it is read out) and its value alone.  A control with no role is
// not shown to assistive technology at all.

#include <QAccessible>
#include <QString>

struct Spoken {
    QAccessible::Role role = QAccessible::NoRole;
    QString name;
    QString value;

    bool exposed() const { return role != QAccessible::NoRole; }
    bool operator==(const Spoken &) const = default;
};
