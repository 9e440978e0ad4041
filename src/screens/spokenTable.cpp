#include "spokenTable.h"

#include "runButton.h"
#include "winlayer/control.h"

SpokenRow::SpokenRow(const char *p, QAccessible::Role r, Words n, ValueFrom v, Words j)
    : pattern(QRegularExpression::anchoredPattern(QString::fromUtf8(p))), role(r), name(n),
      value(v), join(j) {}

namespace {

QString valueOf(const Control &c, ValueFrom from) {
    const QString caption = c.caption().simplified();
    switch (from) {
    case ValueFrom::Caption:
        return caption;
    case ValueFrom::AfterEquals: {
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
    if (const auto it = known.constFind(name); it != known.cend())
        return *it;
    Found found;
    for (const SpokenRow &row : rows)
        if (const auto m = row.pattern.match(name); m.hasMatch()) {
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

Spoken spokenFrom(const SpokenRows &rows, const Control &c, bool basque,
                  const std::function<int(int)> &index) {
    const auto [row, number] = rows.find(c.name());
    if (!row)
        return {};
    Spoken s{row->role, {}, valueOf(c, row->value)};
    if (row->value == ValueFrom::Action) {
        s.name = runButtonWord(shownRunAction(c)).in(basque);
        return s;
    }
    if (!row->name.basque) {
        s.name = s.value;
        return s;
    }
    s.name = row->name.in(basque);
    if (number >= 0)
        s.name = s.name.arg(index(number));
    if (!s.value.isEmpty() && !s.toggle())
        s.name += row->join.in(basque) + s.value;
    return s;
}
