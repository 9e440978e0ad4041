#include "laidOutText.h"

#include "keptValues.h"

#include <QFontMetricsF>
#include <QHash>
#include <QTextLayout>
#include <cmath>
#include <memory>

namespace laidOutText {

namespace {

// What a layout depends on: the font, the size of the box, the text flags,
// the direction of the painter and the text.
struct Key {
    QFont font;
    QSizeF boxSize;
    int flags;
    Qt::LayoutDirection direction;
    QString text;
    bool operator==(const Key &) const = default;
};

size_t qHash(const Key &key, size_t salt = 0) {
    return qHashMulti(salt, key.font, key.boxSize.width(), key.boxSize.height(), key.flags,
                      int(key.direction), key.text);
}

struct Laid {
    QTextLayout layout;
    double width = 0, height = 0; // of the lines laid out
};

// Whether Qt lays the text out in ways the layout below leaves out.
bool ownWays(const QPainter &p, int flags, const QString &text) {
    const QFont &font = p.font();
    constexpr int otherFlags = Qt::TextShowMnemonic | Qt::TextHideMnemonic | Qt::TextExpandTabs |
                               Qt::TextJustificationForced | Qt::TextWrapAnywhere |
                               Qt::AlignJustify | Qt::TextForceRightToLeft;
    return (flags & otherFlags) || font.underline() || font.overline() || font.strikeOut() ||
           p.layoutDirection() == Qt::RightToLeft || text.isRightToLeft() || text.contains(u'\t') ||
           text.contains(u'\r') || text.contains(QChar(0x9c));
}

// The lines of the text as QPainter::drawText breaks and places them.
std::shared_ptr<const Laid> layOut(const Key &key) {
    const bool wordWrap = key.flags & Qt::TextWordWrap;
    QString text = key.text;
    text.replace(u'\n', key.flags & Qt::TextSingleLine ? QChar(u' ') : QChar::LineSeparator);
    auto laid = std::make_shared<Laid>();
    QTextLayout &layout = laid->layout;
    layout.setText(text);
    layout.setFont(key.font);
    QTextOption option;
    option.setTextDirection(key.direction);
    option.setAlignment(Qt::AlignLeft); // aligned line by line when drawn
    layout.setTextOption(option);
    layout.setCacheEnabled(true);

    const double lineWidth = wordWrap ? std::max(0.0, key.boxSize.width()) : 0x01000000;
    const double leading = QFontMetricsF(key.font).leading();
    double height = -leading;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(lineWidth);
        height += leading;
        height = std::ceil(height); // lines on whole pixels
        line.setPosition(QPointF(0, height));
        height += line.ascent() + line.descent();
        laid->width = std::max(laid->width, line.naturalTextWidth());
        if (!(key.flags & Qt::TextDontClip) && height >= key.boxSize.height())
            break;
    }
    layout.endLayout();
    laid->height = height;
    return laid;
}

// Laid out once for each font, box size, flags and text.
const Laid &laidOut(const Key &key) {
    static QHash<Key, std::shared_ptr<const Laid>> known;
    return *keptValue(known, key, 1000, [&] { return layOut(key); });
}

} // namespace

void draw(QPainter &p, const QRectF &box, int flags, const QString &text) {
    if (!p.paintEngine() || text.isEmpty() || p.pen().style() == Qt::NoPen)
        return;
    if (ownWays(p, flags, text)) {
        p.drawText(box, flags, text);
        return;
    }
    const Key key{p.font(), box.size(), flags, p.layoutDirection(), text};
    const Laid &laid = laidOut(key);
    const double yOffset = flags & Qt::AlignBottom    ? box.height() - laid.height
                           : flags & Qt::AlignVCenter ? (box.height() - laid.height) / 2
                                                      : 0;
    // Where a width starts across the box, as the flags align it.
    const auto across = [&](double width) {
        return flags & Qt::AlignRight     ? box.width() - width
               : flags & Qt::AlignHCenter ? (box.width() - width) / 2
                                          : 0;
    };
    const QRectF bounds(box.x() + across(laid.width), box.y() + yOffset, laid.width, laid.height);
    const bool clip = !(flags & Qt::TextDontClip) && !box.contains(bounds);
    if (clip) {
        p.save();
        p.setClipRect(box, Qt::IntersectClip);
    }
    for (int i = 0; i < laid.layout.lineCount(); ++i) {
        const QTextLine line = laid.layout.lineAt(i);
        line.draw(&p, QPointF(box.x() + across(line.horizontalAdvance()), box.y() + yOffset));
    }
    if (clip)
        p.restore();
}

} // namespace laidOutText
