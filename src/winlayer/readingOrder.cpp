/*
 * Places controls on the window and puts them in reading order. placeOf() gives a control's twip
 * rectangle, shifted by its container's top-left corner. onScreen() and onWindow() map that place
 * through the form's toPixels() transform.
 */
#include "readingOrder.h"

#include "control.h"
#include "form.h"

#include <QWidget>

#include <algorithm>

QRectF placeOf(const Control &c) {
    QRectF r = c.rect();
    if (!c.props().container.isEmpty())
        if (const Control *frame = c.form().find(c.props().container))
            r.translate(frame->left(), frame->top());
    return r;
}

QRect onScreen(const Form &form, const QRectF &place) {
    const QWidget *w = form.window();
    const QRect px = form.toPixels().mapRect(place).toAlignedRect();
    return w ? QRect(w->mapToGlobal(px.topLeft()), px.size()) : QRect();
}

bool onWindow(const Control &c) {
    const QWidget *w = c.form().window();
    // The one-pixel margin on every side lets a control that reaches the window's edge, give or
    // take rounding, still count as inside.
    const QRectF inside = QRectF(w ? w->rect() : QRect()).adjusted(-1, -1, 1, 1);
    return w && inside.contains(c.form().toPixels().mapRect(placeOf(c)));
}

QList<Control *> inReadingOrder(QList<Control *> controls) {
    std::stable_sort(controls.begin(), controls.end(),
                     [](Control *a, Control *b) { return placeOf(*a).top() < placeOf(*b).top(); });
    QList<Control *> ordered;
    auto line = controls.begin();
    while (line != controls.end()) {
        const double middle = placeOf(**line).center().y();
        // For example, a first control with top 100 and height 200 has its middle at 200. Every
        // later control, sorted by top, whose top is above 200 joins its line, and the first whose
        // top is 200 or more starts the next line.
        auto end = std::find_if(line, controls.end(),
                                [&](Control *c) { return placeOf(*c).top() >= middle; });
        std::stable_sort(line, end, [](Control *a, Control *b) {
            return placeOf(*a).left() < placeOf(*b).left();
        });
        if (end == line) // a control of no height
            ++end;
        ordered.append(QList<Control *>(line, end));
        line = end;
    }
    return ordered;
}
