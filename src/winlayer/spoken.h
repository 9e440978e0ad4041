#pragma once
// What a screen reader is told about a control: its role, its name and the
// value it holds.  A toggle (a check box) says its value as its state, checked
// at 1; any other control says it within its name.  A control with no role is
// not shown to assistive technology at all.

#include <QAccessible>
#include <QList>
#include <QString>
#include <QStringList>

struct Spoken {
    QAccessible::Role role = QAccessible::NoRole;
    QString name;
    QString value;

    bool exposed() const { return role != QAccessible::NoRole; }
    bool toggle() const { return role == QAccessible::CheckBox; }
    bool checked() const { return toggle() && value == QLatin1String("1"); }
    bool operator==(const Spoken &) const = default;
};

// A table a window shows a screen reader: its name, its column headings, its
// rows of cells and the row marked on it (none: -1).  No headings: no table.
struct SpokenGrid {
    QString name;
    QStringList columns;
    QList<QStringList> rows;
    int marked = -1;

    bool exposed() const { return !columns.isEmpty(); }
    // A cell says its column's heading and its value.
    QString cell(int row, int column) const {
        const QStringList &r = rows.value(row);
        const QString value = r.value(column);
        return value.isEmpty() ? columns.value(column) : columns.value(column) + ' ' + value;
    }
    // A row says its cells in turn: "C in 0, A 1, B 1, C out 1, S 0".
    QString row(int r) const {
        QStringList cells;
        for (int column = 0; column < columns.size(); ++column)
            cells << cell(r, column);
        return cells.join(QLatin1String(", "));
    }
};
