/*
 * Drives a fresh harness to a named screen and presses keys as a person does. reach parses the
 * place name: an "exercise-" prefix switches exercise mode on and recurses on the rest. The part
 * before the slash then picks the screen and the part after it the language, and each screen is
 * reached through the harness's own steps from the start. The keyboard helpers send key clicks to
 * the focus widget and read the focus back through the form surface's keyboard focus.
 * chartFromKeyboard chains these helpers and stops at the first step that fails.
 */
#include "places.h"

#include "winlayer/formSurface.h"
#include "winlayer/keyboardFocus.h"

#include <QTest>
#include <stdexcept>

Form &reach(Harness &h, const QString &place) {
    // A trainer opened in exercise mode, as the teacher's setting opens it.
    if (place.startsWith("exercise-")) {
        h.program.setExerciseByDefault(true);
        // mid(9) strips the nine characters of "exercise-", e.g. "exercise-nbit4/es" becomes
        // "nbit4/es".
        return reach(h, place.mid(9));
    }
    const QString where = place.section('/', 0, 0);
    // Anything but exactly "es" after the slash, including no slash at all, means Basque.
    const bool basque = place.section('/', 1) != QLatin1String("es");
    if (where == "cover") {
        h.toCover();
        return h.form("frmPortada");
    }
    if (where == "menu") {
        h.toMenu(basque);
        return h.form("frmAukera");
    }
    if (where == "chooser") {
        h.toMenu(basque);
        h.click("frmAukera", "cmdNBit1");
        return h.form("frmZenbat");
    }
    if (where == "onebit") {
        h.toOneBit(basque);
        return h.form("frmBitbat");
    }
    if (where.startsWith("nbit") || where == "drilldown" || where == "chart") {
        // "nbit5" gives width 5, while plain "nbit", "drilldown" and "chart" all use 3 bits.
        h.toNbit(where.startsWith("nbit") && where.size() > 4 ? where.mid(4).toInt() : 3, basque);
        if (where == "drilldown") {
            h.click("frmNbit", "lblBatura2");
            return h.form("frmBitbat");
        }
        if (where == "chart") {
            h.click("frmNbit", "lblBat");
            return h.form("frmBalioak");
        }
        return h.form("frmNbit");
    }
    if (where == "notice") {
        h.program.start();
        return h.form("frmOharra");
    }
    throw std::invalid_argument(place.toStdString());
}

QSize screenFor(const QString &place) {
    return place.startsWith("notice") ? QSize(800, 600) : QSize(1024, 768);
}

Form *chartFromKeyboard(Harness &h, const QString &place) {
    Form &nbit = reach(h, place);
    // Returns null at the first click that does not act, e.g. on a hidden or disabled control.
    for (const char *control : {"lblA1", "lblA2", "lblB1", "cmdBatu"})
        if (!nbit.click(control))
            return nullptr;
    // Timer1 is ticked by hand five times, so the run moves on without waiting for real time.
    for (int i = 0; i < 5; ++i)
        nbit.ctl("Timer1").tick();
    if (!activate(nbit) || !tabTo(nbit, "lblBat"))
        return nullptr;
    key(nbit, Qt::Key_Space);
    // Once active, the window puts the focus somewhere in it.
    Form &chart = h.form("frmBalioak");
    // qWaitFor polls until the chart reports a focused control or cell, or until its default
    // timeout passes.
    return QTest::qWaitFor([&] { return !focusedName(chart).isEmpty(); }) ? &chart : nullptr;
}

bool activate(Form &f) {
    f.window()->activateWindow();
    return QTest::qWaitForWindowActive(f.window());
}

void key(Form &f, Qt::Key k, Qt::KeyboardModifiers modifiers) {
    QWidget *w = f.window();
    // Falls back to the window itself when no widget has the focus.
    QTest::keyClick(w->focusWidget() ? w->focusWidget() : w, k, modifiers);
}

QString focusedName(Form &f) {
    const auto *surface = dynamic_cast<FormSurface *>(f.window());
    if (!surface)
        return {};
    // A focused cell takes precedence over a focused control; the row is the point's y and the
    // column its x.
    if (const std::optional<QPoint> cell = surface->keyboard().focusedCell())
        return QStringLiteral("cell %1 %2").arg(cell->y()).arg(cell->x());
    const Control *c = surface->keyboard().focused();
    return c ? c->name() : QString();
}

bool tabTo(Form &f, const QString &control) {
    // Limited to 60 presses so that a focus chain which never reaches the control still ends; the
    // loop also stops once the window is hidden.
    for (int i = 0; i < 60 && f.isVisible(); ++i) {
        if (focusedName(f) == control)
            return true;
        key(f, Qt::Key_Tab);
    }
    return false;
}
