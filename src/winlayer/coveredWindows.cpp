/*
 * Marks each shown window as covered when another shown window that fills the host was raised
 * later and wholly contains it. The check runs again over all shown windows on each call.
 */
#include "coveredWindows.h"

#include "form.h"
#include "formSurface.h"

#include <QApplication>
#include <algorithm>

namespace coveredWindows {

namespace {

QList<FormSurface *> shownSurfaces() {
    QList<FormSurface *> shown;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *s = dynamic_cast<FormSurface *>(w); s && s->isVisible() && s->shownForm())
            shown.append(s);
    return shown;
}

// An opaque full-screen window in front of the other and wholly over it.
bool covers(const FormSurface &top, const FormSurface &other) {
    const Form &f = *top.shownForm();
    // The greater of its own stack order and seenInFrontOf, so a covering window must have been
    // raised after both.
    const quint64 otherInFrontOf = std::max(other.shownForm()->stackOrder(), other.seenInFrontOf());
    return &top != &other && f.fillsHost() &&
           f.stackOrder() > otherInFrontOf && top.geometry().contains(other.frameGeometry());
}

} // namespace

void restack() {
    const QList<FormSurface *> shown = shownSurfaces();
    // Each window is tested against every shown one, itself included, and covers rejects a window
    // over itself.
    for (FormSurface *s : shown)
        s->setCovered(std::any_of(shown.begin(), shown.end(),
                                  [s](const FormSurface *top) { return covers(*top, *s); }));
}

} // namespace coveredWindows
