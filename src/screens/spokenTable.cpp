/*
 * Matches control names against a window's rows, remembers each name's match, and builds the role,
 * name and value a screen reader is told.
 */
#include "spokenTable.h"

#include "runButton.h"
#include "winlayer/control.h"

#include <QCoreApplication>

// Anchoring makes the pattern match the whole name: "lblOharra\d?" serves lblOharra1 but not
// lblOharra12.
SpokenRow::SpokenRow(const char *p, QAccessible::Role r, const char *n, ValueFrom v, const char *j)
    : pattern(QRegularExpression::anchoredPattern(QString::fromUtf8(p))), role(r), name(n),
      value(v), join(j) {}

namespace {

QString valueOf(const Control &c, ValueFrom from) {
    const QString caption = c.caption().simplified();
    switch (from) {
    case ValueFrom::Caption:
        return caption;
    case ValueFrom::AfterEquals: {
        // The text after the last "=": a caption "S = 1" gives "1", and one with no "=" gives an
        // empty value.
        const qsizetype equals = caption.lastIndexOf(u'=');
        return equals < 0 ? QString() : caption.mid(equals + 1).trimmed();
    }
    case ValueFrom::None:
    case ValueFrom::Action:
        break;
    }
    return {};
}

} // namespace

SpokenRows::Found SpokenRows::find(const QString &name) const {
    // Misses are stored too, with a null row, so each name is matched against the patterns only
    // once.
    if (const auto it = known.constFind(name); it != known.cend())
        return *it;
    Found found;
    for (const SpokenRow &row : rows)
        if (const auto m = row.pattern.match(name); m.hasMatch()) {
            // Only a pattern that captures a group yields a number; "imgS?Ikur" captures none and
            // gives -1.
            found = {&row, m.lastCapturedIndex() >= 1 ? m.captured(1).toInt() : -1};
            break;
        }
    known.insert(name, found);
    return found;
}

void SpokenRows::prepare() const {
    for (const SpokenRow &row : rows)
        row.pattern.optimize();
}

QString SpokenRows::text(const char *source) const {
    return translate ? translate(source, nullptr, -1) : QString::fromUtf8(source);
}

Spoken spokenFrom(const SpokenRows &rows, const Control &c, const std::function<int(int)> &index) {
    const auto [row, number] = rows.find(c.name());
    if (!row)
        return {};
    Spoken s{row->role, {}, valueOf(c, row->value)};
    // The run button's name comes from the action stored on it, and its value stays empty.
    if (row->value == ValueFrom::Action) {
        s.name = runButton::word(runButton::shown(c));
        return s;
    }
    // With no name in the row, the value (such as a label's caption) is spoken as the name.
    if (!row->name) {
        s.name = s.value;
        return s;
    }
    s.name = rows.text(row->name);
    if (number >= 0)
        s.name = s.name.arg(index(number));
    // Toggles are skipped because their state carries the value; other controls read like "A
    // sarrera: 1".
    if (!s.value.isEmpty() && !s.toggle()) {
        //: Between a control's name and its value, as in "A sarrera: 1".
        const QString usual = QCoreApplication::translate("SpokenRows", ": ");
        s.name += (row->join ? rows.text(row->join) : usual) + s.value;
    }
    return s;
}
