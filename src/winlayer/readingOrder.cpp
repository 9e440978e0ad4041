#include "readingOrder.h"

#include "control.h"
#include "form.h"

#include <algorithm>

QRectF placeOf(const Control &c) {
    QRectF r(c.left(), c.top(), c.width(), c.height());
    if (!c.props().container.isEmpty())
        if (const Control *frame = c.form().find(c.props().container))
            r.translate(frame->left(), frame->top());
    return r;
}

QList<Control *> inReadingOrder(QList<Control *> controls) {
    std::stable_sort(controls.begin(), controls.end(),
                     [](Control *a, Control *b) { return placeOf(*a).top() < placeOf(*b).top(); });
    QList<Control *> ordered;
    auto line = controls.begin();
    while (line != controls.end()) {
        const double middle = placeOf(**line).center().y();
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
