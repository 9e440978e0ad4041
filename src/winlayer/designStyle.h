#pragma once
// The desktop style (Fusion) drawn as a scaled copy of itself at 1024 by 768:
// in a window whose design is scaled, the option and tick box indicators, the
// spaces beside them and a frame's line grow and shrink with the window's text,
// as the rest of the window does.  It also marks a window's Enter button the
// way the style marks a dialog's default button, without giving the button
// Qt's own Enter handling (the window's keyboard handles Enter).

#include <QProxyStyle>

class DesignStyle : public QProxyStyle {
public:
    DesignStyle();

    // Set on a window: pixels of the window to one pixel of the design.
    static constexpr const char *scaleProperty = "designScale";
    // Set on a push button: Enter presses it.
    static constexpr const char *enterProperty = "pressedByEnter";
    // The scale of the design on the window the widget is in; 1 elsewhere.
    static double scaleOf(const QWidget *widget);

    int pixelMetric(PixelMetric metric, const QStyleOption *option,
                    const QWidget *widget) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override;
};
