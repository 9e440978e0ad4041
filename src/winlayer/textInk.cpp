#include "textInk.h"

#include "keptValues.h"

#include <QFontMetricsF>
#include <QHash>
#include <cmath>

namespace textInk {

namespace {
// Glyphs are placed on whole pixels and blended a pixel beyond their outline.
constexpr double blend = 2;

// The glyphs of one line of text whose line box starts at `topLeft`.
QRectF line(const QFontMetricsF &metrics, QPointF topLeft, const QString &text) {
    const QRectF glyphs = metrics.tightBoundingRect(text);
    if (glyphs.isEmpty()) // blanks only
        return {};
    return glyphs.translated(topLeft.x(), topLeft.y() + metrics.ascent())
        .adjusted(-blend, -blend, blend, blend);
}

// What a layout depends on: the font, the size of the box it is laid out
// in (its top left corner at the origin), the text flags and the text.
struct LayoutKey {
    QFont font;
    QSizeF boxSize;
    int textFlags;
    QString text;
    bool operator==(const LayoutKey &) const = default;
};

size_t qHash(const LayoutKey &key, size_t salt = 0) {
    return qHashMulti(salt, key.font, key.boxSize.width(), key.boxSize.height(), key.textFlags,
                      key.text);
}

QRectF glyphsOf(const LayoutKey &key) {
    const QFontMetricsF m(key.font);
    const QRectF lines = m.boundingRect(QRectF(QPointF(), key.boxSize), key.textFlags, key.text);
    if (lines.height() < 1.5 * m.height() && !key.font.underline() && !key.font.strikeOut())
        return line(m, lines.topLeft(), key.text);
    // Several lines, or a line drawn under them: their boxes, and room for
    // glyphs that reach beyond them.
    const double reach = m.height() / 4 + blend;
    return lines.adjusted(-reach, -reach, reach, reach);
}
} // namespace

// Laying out a text is paid once for each font, text and size of box: a run
// sets the same few digits again and again.
QRectF laidOut(const QFont &font, const QRectF &box, int flags, const QString &text) {
    if (text.isEmpty())
        return {};
    static QHash<LayoutKey, QRectF> known;
    const LayoutKey asked{font, box.size(), flags, text};
    return keptValue(known, asked, 1000, [&] { return glyphsOf(asked); }).translated(box.topLeft());
}

QRect below(const QRect &inside, const QRectF &glyphs) {
    QRect part = inside;
    if (!glyphs.isEmpty())
        part.setTop(std::max(inside.top(), int(std::ceil(glyphs.bottom()))));
    return part.isEmpty() ? QRect() : part;
}

} // namespace textInk
