/*
 * A proxy over Fusion that reads the designScale property of a widget's window. pixelMetric
 * multiplies the indicator sizes and label spacings by that scale. drawPrimitive marks buttons
 * flagged for Enter with the default-button look. When the scale is not 1, it draws radio and
 * check indicators and group box frames at design size under a scaled painter.
 */
#include "designStyle.h"

#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>
#include <QWidget>
#include <cmath>

DesignStyle::DesignStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

double DesignStyle::scaleOf(const QWidget *widget) {
    if (!widget)
        return 1;
    const QVariant k = widget->window()->property(scaleProperty);
    // A missing, zero or negative property counts as 1, so those windows get Fusion's own sizes.
    return k.isValid() && k.toDouble() > 0 ? k.toDouble() : 1;
}

namespace {

// The sizes that stand beside a widget's text, which scales with the window.
bool scalesWithText(QStyle::PixelMetric metric) {
    switch (metric) {
    case QStyle::PM_ExclusiveIndicatorWidth:
    case QStyle::PM_ExclusiveIndicatorHeight:
    case QStyle::PM_IndicatorWidth:
    case QStyle::PM_IndicatorHeight:
    case QStyle::PM_RadioButtonLabelSpacing:
    case QStyle::PM_CheckBoxLabelSpacing:
        return true;
    default:
        return false;
    }
}

// A rectangle of the window as the design drew it, from its top left corner.
QRect atDesignSize(const QRect &r, double k) {
    // Dividing by k undoes the window's scale: at k 1.5, a 30 by 15 rectangle becomes 20 by 10,
    // which the scaled painter brings back to 30 by 15.
    return {0, 0, int(std::lround(r.width() / k)), int(std::lround(r.height() / k))};
}

// Draws the element as at 1024 by 768 under a painter scaled to the window,
// so that every line of it scales: the option's rectangle (and the font the
// element measures) shrunk back to the design's.
template <typename Option>
void drawScaled(const QStyle &base, QStyle::PrimitiveElement element, const Option &option,
                QPainter *p, const QWidget *widget, double k) {
    Option design = option;
    design.rect = atDesignSize(option.rect, k);
    QFont font = widget ? widget->font() : QFont();
    if (font.pixelSize() > 0) {
        // A pixel-sized font shrinks the same way, to at least 1 pixel, so the element measures
        // text at design size; a font sized in points is left as it is.
        font.setPixelSize(std::max(1, int(std::lround(font.pixelSize() / k))));
        design.fontMetrics = QFontMetrics(font);
    }
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    p->setRenderHint(QPainter::SmoothPixmapTransform);
    // Translating before scaling puts the origin at the rectangle's corner in window pixels, while
    // everything drawn after it is in design pixels.
    p->translate(option.rect.topLeft());
    p->scale(k, k);
    base.drawPrimitive(element, &design, p, widget);
    p->restore();
}

} // namespace

int DesignStyle::pixelMetric(PixelMetric metric, const QStyleOption *option,
                             const QWidget *widget) const {
    const int designed = QProxyStyle::pixelMetric(metric, option, widget);
    const double k = scaleOf(widget);
    if (k == 1 || !scalesWithText(metric))
        return designed;
    // Rounded and kept at 1 or more: a designed 13 at k 1.5 gives 19.5, which rounds to 20.
    return std::max(1, int(std::lround(designed * k)));
}

void DesignStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *p,
                                const QWidget *widget) const {
    if (element == PE_PanelButtonCommand && widget && widget->property(enterProperty).toBool())
        if (const auto *button = qstyleoption_cast<const QStyleOptionButton *>(option)) {
            QStyleOptionButton marked = *button;
            // Only the copied option gains the DefaultButton feature, so the look changes while
            // the button itself does not become a default button.
            marked.features |= QStyleOptionButton::DefaultButton;
            QProxyStyle::drawPrimitive(element, &marked, p, widget);
            return;
        }
    const double k = scaleOf(widget);
    // At scale 1 everything goes straight to Fusion, and so does any element that is not an
    // indicator or group box frame, and any option of another type.
    if (k != 1) {
        if (element == PE_IndicatorRadioButton || element == PE_IndicatorCheckBox)
            if (const auto *button = qstyleoption_cast<const QStyleOptionButton *>(option))
                return drawScaled(*baseStyle(), element, *button, p, widget, k);
        if (element == PE_FrameGroupBox)
            if (const auto *frame = qstyleoption_cast<const QStyleOptionFrame *>(option))
                return drawScaled(*baseStyle(), element, *frame, p, widget, k);
    }
    QProxyStyle::drawPrimitive(element, option, p, widget);
}
