/*
 * Keeps the scene list in a function-local static, built on first use so that registrations made
 * during static initialization find it, and lists the shown forms by stack order.
 */
#include "scenes.h"

#include <algorithm>

QList<Scene> &scenes() {
    static QList<Scene> all;
    return all;
}

QList<Form *> shownForms(const Harness &h) {
    QList<Form *> shown;
    for (Form *f : h.program.forms())
        if (f->isVisible())
            shown.append(f);
    std::stable_sort(shown.begin(), shown.end(),
                     [](Form *a, Form *b) { return a->stackOrder() < b->stackOrder(); });
    return shown;
}
