#include "spokenTable.h"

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
        break;
    }
    return {};
}

} // namespace

Spoken spokenFrom(const QList<SpokenRow> &rows, const Control &c, bool basque,
                  const std::function<int(int)> &index) {
    for (const SpokenRow &row : rows) {
        const auto m = row.pattern.match(c.name());
        if (!m.hasMatch())
            continue;
        Spoken s{row.role, {}, valueOf(c, row.value)};
        if (!row.name.basque) {
            s.name = s.value;
            return s;
        }
        s.name = row.name.in(basque);
        if (m.lastCapturedIndex() >= 1)
            s.name = s.name.arg(index(m.captured(1).toInt()));
        if (!s.value.isEmpty())
            s.name += row.join.in(basque) + s.value;
        return s;
    }
    return {};
}
