/*
 * Converts between numbers and caption text. value() reads the sign-and-digit run at the start of
 * a trimmed caption, and int16() rounds that value through nearest(), which throws once the result
 * leaves 16 bits.
 */
#include "numbers.h"

#include <cmath>
#include <limits>
#include <stdexcept>

namespace num {

int16_t nearest(double x) {
    const double r = std::nearbyint(x); // the default rounding mode sends halves to even
    if (!std::isfinite(r) || r < std::numeric_limits<int16_t>::min() ||
        r > std::numeric_limits<int16_t>::max())
        throw std::overflow_error("16-bit overflow");
    return static_cast<int16_t>(r);
}

QString text(long v) {
    return QString::number(v);
}

double value(const QString &caption) {
    const QString s = caption.trimmed();
    qsizetype end = 0;
    if (end < s.size() && (s[end] == u'-' || s[end] == u'+'))
        ++end;
    const qsizetype digits = end;
    while (end < s.size() && (s[end].isDigit() || s[end] == u'.'))
        ++end;
    if (end == digits)
        return 0;
    bool ok = false;
    const double v = s.left(end).toDouble(&ok);
    return ok ? v : 0;
}

int16_t int16(const QString &caption) {
    return nearest(value(caption));
}

} // namespace num
