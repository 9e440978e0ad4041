// Every screen from the keyboard: Tab order, Space and Enter doing what a click
// does, Escape going back, keys refused during a run, the chooser's options,
// and the focus ring.

#include "app/program.h"
#include "nbit/stagemap.h"
#include "screens/frmPortada.h"
#include "support/places.h"
#include "winlayer/formSurface.h"
#include "winlayer/keyboardFocus.h"

#include <QAccessible>
#include <QKeySequence>
#include <QTest>

namespace {

// Everything a person can see of the program: the shown windows and their
// controls' captions, visibility, enabled state and borders, the language and
// whether the program ended.
QStringList seen(const Harness &h) {
    QStringList all{
        QStringLiteral("language %1 ended %2").arg(code(h.program.language())).arg(h.ending.ended)};
    for (Form *f : h.program.forms()) {
        if (!f->isVisible())
            continue;
        all << f->name();
        for (const Control *c : f->controls())
            all << QStringLiteral("%1 '%2' %3%4 b%5 %6")
                       .arg(c->name(), c->caption())
                       .arg(c->visible())
                       .arg(c->enabled())
                       .arg(c->borderStyle())
                       .arg(c->foreColor().name());
    }
    return all;
}

// The offscreen platform says so each time a shown fixed-size dialog is
// scaled anew; nothing else is kept from the output.
QtMessageHandler passOn = nullptr;
void withoutSizeHints(QtMsgType type, const QMessageLogContext &context, const QString &text) {
    if (!text.contains(QLatin1String("propagateSizeHints")))
        passOn(type, context, text);
}

QImage rendered(Form &f) {
    return f.window()->grab().toImage();
}

// The mouse the last thing used, as before any key: a click on a window of a
// program of its own.
void mouseUsedLast() {
    Harness h;
    QTest::mouseClick(reach(h, "cover").window(), Qt::LeftButton, {}, QPoint(2, 2));
}

} // namespace

class tst_keyboard : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { passOn = qInstallMessageHandler(withoutSizeHints); }
    void tabOrder_data();
    void tabOrder();
    void pressDoesWhatAClickDoes_data();
    void pressDoesWhatAClickDoes();
    void keysRefusedDuringRun_data();
    void keysRefusedDuringRun();
    void escape_data();
    void escape();
    void chooserOptions();
    void keyboardPassedOn_data();
    void keyboardPassedOn();
    void focusRing_data();
    void focusRing();
    void focusNeverLost_data();
    void focusNeverLost();
    void startWithoutNotice();
    void chartCells_data();
    void chartCells();
    void truthTableCells_data();
    void truthTableCells();
};

void tst_keyboard::tabOrder_data() {
    QTest::addColumn<QString>("place");
    QTest::addColumn<QStringList>("order");
    const QStringList icons{"imgEtxe", "imgAurr", "imgBukatu"};
    QTest::newRow("cover") << "cover" << QStringList{"imgSIkur", "imgSesp", "imgBukatu"};
    QTest::newRow("notice") << "notice" << QStringList{"cmdOnartu1", "cmdMantendu", "chkEzGaldetu"};
    QTest::newRow("menu") << "menu" << QStringList{"cmdBitbat1", "cmdNBit1"} + icons;
    QTest::newRow("chooser") << "chooser" << QStringList{"Option1", "cmdOnartu"};
    // The truth table is the stop after the controls, on its marked row.
    QTest::newRow("one-bit") << "onebit"
                             << QStringList{"cmdAriketa", "lblB0", "lblA0", "lblC0", "cmdBatu"} +
                                    icons + QStringList{"cell 0 0"};
    // The predictions stand beside the outputs they predict.
    QTest::newRow("one-bit exercise")
        << "exercise-onebit"
        << QStringList{"cmdAriketa", "lblB0",   "lblA0",   "lblIragCout",
                       "lblC0",      "cmdBatu", "lblIragS"} +
               icons + QStringList{"cell 0 0"};
    // A stage's inputs are locked, and read.
    QTest::newRow("drill-down") << "drilldown" << QStringList{"lblB0",   "lblA0",    "lblC0",
                                                              "cmdBatu", "imgAurr2", "cell 0 0"};
    // Upper row right to left is blocks 3, 2, 1; the result row's header is
    // right of the icons.
    QTest::newRow("n-bit, 3 bits")
        << "nbit"
        << QStringList{"cmdPausoka", "lblB3",      "lblA3",      "lblB2",
                       "lblA2",      "lblB1",      "lblA1",      "cmdAriketa",
                       "lblBatura3", "lblBatura2", "lblBatura1", "cmdBatu"} +
               icons + QStringList{"lblBat"};
    // The predictions over the result row, left to right; the blocks shut
    // and step by step out of reach until the check.
    QTest::newRow("n-bit exercise, 3 bits")
        << "exercise-nbit"
        << QStringList{"lblB3", "lblA3", "lblB2",      "lblA2",
                       "lblB1", "lblA1", "cmdAriketa", "cmdBatu"} +
               icons + QStringList{"lblBat", "lblIragS3", "lblIragS2", "lblIragS1", "lblIragS0"};
    QTest::newRow("n-bit, 8 bits")
        << "nbit8"
        << QStringList{"cmdPausoka", "lblB3",      "lblA3",      "lblB2",      "lblA2",
                       "lblB1",      "lblA1",      "lblB8",      "lblA8",      "cmdAriketa",
                       "lblBatura3", "lblBatura2", "lblBatura1", "lblBatura8", "cmdBatu",
                       "lblBatura7", "lblBatura4", "lblBatura5", "lblBatura6", "lblA7",
                       "lblB7",      "lblA4",      "lblB4",      "lblA5",      "lblB5",
                       "lblA6",      "lblB6"} +
               icons + QStringList{"lblBat"};
    // The chart's rows, which a click puts away, are read as its table: one stop.
    QTest::newRow("chart") << "chart" << QStringList{"cell 0 0"};
}

// Tab goes round the list and Shift+Tab goes round it backwards.
void tst_keyboard::tabOrder() {
    QFETCH(QString, place);
    QFETCH(QStringList, order);
    Harness h(screenFor(place));
    Form &f = reach(h, place);
    QStringList forward, backward;
    for (qsizetype i = 0; i <= order.size(); ++i) {
        key(f, Qt::Key_Tab);
        forward << focusedName(f);
    }
    for (qsizetype i = 0; i < order.size(); ++i) {
        key(f, Qt::Key_Tab, Qt::ShiftModifier);
        backward.prepend(focusedName(f));
    }
    QCOMPARE(forward, order + order.mid(0, 1));
    QCOMPARE(backward, order);
}

void tst_keyboard::pressDoesWhatAClickDoes_data() {
    QTest::addColumn<QString>("place");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("hover"); // where the pointer goes before the click
    QTest::addColumn<int>("key");
    const int space = Qt::Key_Space, enter = Qt::Key_Return;
    QTest::newRow("Basque flag, Space") << "cover"
                                        << "imgSIkur"
                                        << "imgIkur" << space;
    QTest::newRow("Spanish flag, Enter") << "cover"
                                         << "imgSesp"
                                         << "imgEsp" << enter;
    QTest::newRow("cover's exit icon") << "cover"
                                       << "imgBukatu"
                                       << "" << space;
    QTest::newRow("one-bit trainer button") << "menu"
                                            << "cmdBitbat1"
                                            << "" << enter;
    QTest::newRow("n-bit trainer button") << "menu"
                                          << "cmdNBit1"
                                          << "" << space;
    QTest::newRow("menu's home icon") << "menu/es"
                                      << "imgEtxe"
                                      << "" << enter;
    QTest::newRow("menu's back icon") << "menu"
                                      << "imgAurr"
                                      << "" << space;
    QTest::newRow("chooser's accept") << "chooser"
                                      << "cmdOnartu"
                                      << "" << enter;
    QTest::newRow("input A") << "onebit"
                             << "lblA0"
                             << "" << space;
    QTest::newRow("carry-in") << "onebit/es"
                              << "lblC0"
                              << "" << enter;
    QTest::newRow("one-bit run button") << "onebit"
                                        << "cmdBatu"
                                        << "" << enter;
    QTest::newRow("one-bit back icon") << "onebit/es"
                                       << "imgAurr"
                                       << "" << enter;
    QTest::newRow("drill-down return icon") << "drilldown"
                                            << "imgAurr2"
                                            << "" << space;
    QTest::newRow("bit A0") << "nbit"
                            << "lblA1"
                            << "" << space;
    QTest::newRow("bit B2") << "nbit/es"
                            << "lblB3"
                            << "" << enter;
    QTest::newRow("block") << "nbit"
                           << "lblBatura2"
                           << "" << enter;
    QTest::newRow("n-bit run button, Space") << "nbit"
                                             << "cmdBatu"
                                             << "" << space;
    QTest::newRow("n-bit run button, Enter") << "nbit/es"
                                             << "cmdBatu"
                                             << "" << enter;
    QTest::newRow("step mode") << "nbit"
                               << "cmdPausoka"
                               << "" << enter;
    QTest::newRow("result row header") << "nbit"
                                       << "lblBat"
                                       << "" << space;
    QTest::newRow("n-bit exit icon") << "nbit"
                                     << "imgBukatu"
                                     << "" << enter;
}

// The same press in two programs at the same place: one by the mouse, one by
// the keyboard; afterwards they look the same.
void tst_keyboard::pressDoesWhatAClickDoes() {
    QFETCH(QString, place);
    QFETCH(QString, control);
    QFETCH(QString, hover);
    QFETCH(int, key);
    Harness byMouse, byKeyboard;
    Form &clicked = reach(byMouse, place);
    Form &pressed = reach(byKeyboard, place);
    QVERIFY(tabTo(pressed, control));
    if (!hover.isEmpty())
        clicked.pointerMoved(hover);
    const QStringList before = seen(byKeyboard);
    QVERIFY(clicked.click(control));
    ::key(pressed, Qt::Key(key));
    QVERIFY(seen(byKeyboard) != before);
    QCOMPARE(seen(byKeyboard), seen(byMouse));
}

void tst_keyboard::keysRefusedDuringRun_data() {
    QTest::addColumn<QString>("place");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QStringList>("reachable");
    QTest::newRow("one-bit") << "onebit"
                             << "lblA0"
                             << QStringList{"lblC0", "cmdBatu", "cell 0 0", "lblB0", "lblA0"};
    QTest::newRow("n-bit") << "nbit"
                           << "lblA1" << QStringList{"lblBat", "lblB3", "lblA3", "lblB2",
                                                     "lblA2",  "lblB1", "lblA1"};
}

// During a run only what a click may use is reached, and the locked inputs,
// read only: a key on an input that had the focus before the run, Escape and
// a press from assistive technology all change nothing.
void tst_keyboard::keysRefusedDuringRun() {
    QFETCH(QString, place);
    QFETCH(QString, input);
    QFETCH(QStringList, reachable);
    Harness h;
    Form &f = reach(h, place);
    QVERIFY(tabTo(f, input));
    QVERIFY(f.click("cmdBatu"));
    const QStringList during = seen(h);
    for (Qt::Key k : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Escape})
        key(f, k);
    QVERIFY(!KeyboardFocus::press(f, input));
    QCOMPARE(seen(h), during);
    QStringList reached;
    for (qsizetype i = 0; i < reachable.size(); ++i) {
        key(f, Qt::Key_Tab);
        if (!reached.contains(focusedName(f)))
            reached << focusedName(f);
    }
    QCOMPARE(reached, reachable);
}

void tst_keyboard::escape_data() {
    QTest::addColumn<QString>("place");
    QTest::addColumn<QString>("shown"); // the windows shown after Escape
    QTest::newRow("menu goes back to the cover") << "menu"
                                                 << "frmPortada";
    QTest::newRow("one-bit trainer goes back to the menu") << "onebit"
                                                           << "frmAukera";
    QTest::newRow("n-bit trainer goes back to the menu") << "nbit"
                                                         << "frmAukera";
    QTest::newRow("drilled-down stage returns") << "drilldown"
                                                << "frmAukera frmNbit";
    QTest::newRow("cover has no back icon") << "cover"
                                            << "frmPortada";
    QTest::newRow("notice keeps the resolution") << "notice"
                                                 << "frmPortada";
    QTest::newRow("chooser closes as its close box does") << "chooser"
                                                          << "frmAukera";
}

void tst_keyboard::escape() {
    QFETCH(QString, place);
    QFETCH(QString, shown);
    Harness h(screenFor(place));
    Form &f = reach(h, place);
    key(f, Qt::Key_Escape);
    QStringList visible;
    for (Form *w : h.program.forms())
        if (w->isVisible())
            visible << w->name();
    visible.sort();
    QCOMPARE(visible.join(' '), shown);
    QVERIFY(!h.ending.ended);
}

// Tab lands on the selected option, the arrows move the selection, Enter accepts.
void tst_keyboard::chooserOptions() {
    Harness h;
    Form &chooser = reach(h, "chooser");
    QVERIFY(chooser.click("Option3"));
    QVERIFY(activate(chooser)); // the arrows move between the options of the active window
    QVERIFY(tabTo(chooser, "Option3"));
    key(chooser, Qt::Key_Down);
    key(chooser, Qt::Key_Down);
    key(chooser, Qt::Key_Up);
    QCOMPARE(focusedName(chooser), QStringLiteral("Option4"));
    QVERIFY(chooser.ctl("Option4").value());
    // Left and Right choose as Up and Down do; the ring goes with the choice.
    key(chooser, Qt::Key_Right);
    key(chooser, Qt::Key_Right);
    key(chooser, Qt::Key_Left);
    QCOMPARE(focusedName(chooser), QStringLiteral("Option5"));
    QVERIFY(chooser.ctl("Option5").value());
    key(chooser, Qt::Key_Left);
    QCOMPARE(focusedName(chooser), QStringLiteral("Option4"));
    const QRect ring = dynamic_cast<FormSurface *>(chooser.window())->keyboard().ringRect();
    QVERIFY(ring.contains(chooser.ctl("Option4").widget()->geometry().center() +
                          chooser.ctl("Option4").widget()->parentWidget()->pos()));
    key(chooser, Qt::Key_Enter);
    QVERIFY(h.form("frmNbit").isVisible());
    QVERIFY(!chooser.isVisible());
    for (int b = 1; b <= nbit::blocks; ++b)
        QCOMPARE(h.ctl("frmNbit", QStringLiteral("lblBatura%1").arg(b)).visible(),
                 nbit::isShown(5, b));
}

void tst_keyboard::keyboardPassedOn_data() {
    QTest::addColumn<QString>("place");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("next");
    QTest::newRow("chart put away from a cell") << "chart"
                                                << "cell 0 0"
                                                << "frmNbit";
    QTest::newRow("stage returned") << "drilldown"
                                    << "imgAurr2"
                                    << "frmNbit";
}

// A window that a key puts away leaves the keyboard to the one under it.
void tst_keyboard::keyboardPassedOn() {
    QFETCH(QString, place);
    QFETCH(QString, control);
    QFETCH(QString, next);
    Harness h;
    Form &f = reach(h, place);
    QVERIFY(activate(f));
    QVERIFY(tabTo(f, control));
    key(f, Qt::Key_Space);
    QVERIFY(!f.isVisible());
    QVERIFY(QTest::qWaitForWindowActive(h.form(next).window()));
}

void tst_keyboard::focusRing_data() {
    QTest::addColumn<QSize>("host");
    QTest::addColumn<QString>("control");
    QTest::newRow("bit, 1024x768") << QSize(1024, 768) << "lblA1";
    QTest::newRow("bit, 1920x1080") << QSize(1920, 1080) << "lblA1";
    QTest::newRow("run button, 1920x1080") << QSize(1920, 1080) << "cmdBatu";
}

// The ring shows only after a key, around the focused control, at least two
// design pixels wide in the window's scale, and goes with the next click.
void tst_keyboard::focusRing() {
    QFETCH(QSize, host);
    QFETCH(QString, control);
    Harness h;
    h.display.setHostArea(QRect(QPoint(), host));
    Form &f = reach(h, "nbit");
    auto &keys = dynamic_cast<FormSurface *>(f.window())->keyboard();
    const QImage untouched = rendered(f);
    QVERIFY(keys.ringRect().isEmpty());
    QVERIFY(tabTo(f, control));
    const Control &c = f.ctl(control);
    const auto box = [&] {
        return f.toPixels()
            .mapRect(QRectF(c.left(), c.top(), c.width(), c.height()))
            .toAlignedRect();
    };
    const auto ringAround = [&] {
        const int margin = int(2 * f.pixelsPerTwip() * Form::twipsPerPixel);
        return keys.ringRect().adjusted(margin, margin, -margin, -margin).contains(box());
    };
    // It follows the control when the window is scaled anew.
    h.display.setHostArea(QRect(QPoint(), QSize(800, 600)));
    QVERIFY(ringAround());
    h.display.setHostArea(QRect(QPoint(), host));
    QVERIFY(ringAround());
    const QRect ring = keys.ringRect();
    const QImage withRing = rendered(f);
    // White at its outer edge, navy in the middle of its band.
    const double k = f.pixelsPerTwip() * Form::twipsPerPixel;
    const int middle = ring.left() + int(std::max(1.0, k) + std::max(2.0, 3 * k) / 2);
    QCOMPARE(withRing.pixelColor(ring.left(), ring.center().y()), QColor(Qt::white));
    QCOMPARE(withRing.pixelColor(middle, ring.center().y()), QColor(0, 0, 128));
    QCOMPARE(withRing.copy(box()), untouched.copy(box()));
    QTest::mouseClick(f.window(), Qt::LeftButton, {}, QPoint(2, 2));
    QVERIFY(keys.ringRect().isEmpty());
    QCOMPARE(rendered(f), untouched);
}

// Steps from the keyboard ("tab NAME", "key Space", "tick N" of the active
// window's timer, "activate" a window as a window manager does, "wait" for a
// window to be active), then the active window and
// the control that has the focus there, ringed; only that control is focused,
// for a screen reader too (the run button keeps it while a run disables it).
void tst_keyboard::focusNeverLost_data() {
    QTest::addColumn<QString>("place");
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("focus");
    QTest::newRow("n-bit run") << "nbit"
                               << "tab lblA1; key Space; tab cmdBatu; key Space; tick 3"
                               << "frmNbit cmdBatu";
    QTest::newRow("n-bit run ended") << "nbit"
                                     << "tab cmdBatu; key Space; tick 7"
                                     << "frmNbit cmdBatu";
    QTest::newRow("n-bit run cleared") << "nbit"
                                       << "tab cmdBatu; key Space; tick 7; key Space"
                                       << "frmNbit cmdBatu";
    QTest::newRow("n-bit run cleared, Escape")
        << "nbit"
        << "tab cmdBatu; key Space; tick 7; key Space; key Escape"
        << "frmAukera cmdBitbat1";
    QTest::newRow("one-bit run paused") << "onebit"
                                        << "tab cmdBatu; key Space; tick 2; key Space"
                                        << "frmBitbat cmdBatu";
    QTest::newRow("cover after Enter on the notice") << "notice"
                                                     << "key Return"
                                                     << "frmPortada imgSIkur";
    QTest::newRow("start with no notice, Tab") << "cover"
                                               << "key Tab"
                                               << "frmPortada imgSesp";
    QTest::newRow("start with no notice, Enter") << "cover"
                                                 << "key Return"
                                                 << "frmAukera cmdBitbat1";
    QTest::newRow("menu reached from the cover") << "cover"
                                                 << "tab imgSIkur; key Space"
                                                 << "frmAukera cmdBitbat1";
    QTest::newRow("Escape to the cover, Spanish") << "menu/es"
                                                  << "key Tab; key Escape"
                                                  << "frmPortada imgSesp";
    QTest::newRow("Escape to the cover, Basque") << "menu/eu"
                                                 << "key Tab; key Escape"
                                                 << "frmPortada imgSIkur";
    QTest::newRow("chooser closed") << "menu"
                                    << "tab cmdNBit1; key Space; wait frmZenbat; key Escape"
                                    << "frmAukera cmdNBit1";
    QTest::newRow("chooser opened again")
        << "menu"
        << "tab cmdNBit1; key Space; wait frmZenbat; tab cmdOnartu; key Escape; key Space; "
           "wait frmZenbat"
        << "frmZenbat Option1";
    QTest::newRow("menu given the keyboard with the chooser open")
        << "menu"
        << "tab cmdNBit1; key Space; wait frmZenbat; activate frmAukera; wait frmZenbat"
        << "frmZenbat Option1";
    QTest::newRow("chart put away") << "nbit"
                                    << "tab lblBat; key Space; wait frmBalioak; key Escape"
                                    << "frmNbit lblBat";
    QTest::newRow("stage returned") << "nbit"
                                    << "tab lblBatura2; key Space; wait frmBitbat; key Escape"
                                    << "frmNbit lblBatura2";
}

void tst_keyboard::focusNeverLost() {
    QFETCH(QString, place);
    QFETCH(QString, steps);
    QFETCH(QString, focus);
    mouseUsedLast();
    Harness h(screenFor(place));
    Form *f = &reach(h, place);
    QVERIFY(activate(*f));
    const auto active = [&]() -> Form * {
        for (Form *w : h.program.forms())
            if (w->isVisible() && w->window()->isActiveWindow())
                return w;
        return nullptr;
    };
    for (const QString &step : steps.split(QStringLiteral("; "))) {
        const QString what = step.section(' ', 0, 0), arg = step.section(' ', 1);
        if (what == "tab") {
            QVERIFY2(tabTo(*f, arg), qPrintable(arg));
        } else if (what == "tick") {
            for (int i = 0; i < arg.toInt(); ++i)
                f->ctl("Timer1").tick();
        } else if (what == "activate") {
            QVERIFY(activate(h.form(arg)));
        } else if (what == "wait") {
            QTRY_COMPARE(active() ? active()->name() : QString(), arg);
        } else {
            const int k = QKeySequence::fromString(arg)[0].key();
            key(*f, Qt::Key(k));
        }
        QTRY_VERIFY(active());
        f = active();
    }
    const QString window = focus.section(' ', 0, 0), control = focus.section(' ', 1);
    QTRY_COMPARE(active()->name(), window);
    QTRY_COMPARE(focusedName(*f), control);
    const Control &c = f->ctl(control);
    if (c.widget())
        QVERIFY(c.widget()->hasFocus());
    QVERIFY(!dynamic_cast<FormSurface *>(f->window())->keyboard().ringRect().isEmpty());
    // One control focused in all the program's windows.
    QStringList focused;
    for (Form *w : h.program.forms())
        if (w->isVisible())
            for (Control *each : w->controls()) {
                QAccessibleInterface *i = QAccessible::queryAccessibleInterface(
                    each->widget() ? static_cast<QObject *>(each->widget()) : each);
                if (i && i->state().focused)
                    focused << w->name() + ' ' + each->name();
            }
    QCOMPARE(focused, QStringList{focus});
}

void tst_keyboard::chartCells_data() {
    QTest::addColumn<QSize>("host");
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QString>("cell");
    const int left = Qt::Key_Left, right = Qt::Key_Right, up = Qt::Key_Up, down = Qt::Key_Down;
    QTest::newRow("opened, 1024x768") << QSize(1024, 768) << QList<int>{} << "cell 0 0";
    QTest::newRow("arrows, 1920x1080")
        << QSize(1920, 1080) << QList<int>{right, right, down, left} << "cell 1 1";
    QTest::newRow("edges") << QSize(1024, 768)
                           << QList<int>{up, left, down, down, right, right, right, right, right}
                           << "cell 1 4";
    QTest::newRow("Tab stays in the table")
        << QSize(1024, 768) << QList<int>{right, Qt::Key_Tab, Qt::Key_Backtab} << "cell 0 1";
}

// The chart opened from the keyboard after 3 + 1 at 2 bits (two rows of five
// cells): the focus is on its first cell and the arrows move it; the ring stands
// around the focused cell, clear of the next ones; Escape puts the chart away and the
// result row's header has the keyboard again.
void tst_keyboard::chartCells() {
    QFETCH(QSize, host);
    QFETCH(QList<int>, keys);
    QFETCH(QString, cell);
    Harness h;
    h.display.setHostArea(QRect(QPoint(), host));
    Form *opened = chartFromKeyboard(h, "nbit2");
    QVERIFY(opened);
    Form &chart = *opened;
    QCOMPARE(focusedName(chart), QStringLiteral("cell 0 0"));
    for (int k : keys)
        key(chart, Qt::Key(k));
    QCOMPARE(focusedName(chart), cell);
    const int row = cell.section(' ', 1, 1).toInt(), column = cell.section(' ', 2, 2).toInt();
    const QRectF box = chart.toPixels().mapRect(chart.spokenCellPlace(row, column));
    const QRect ring = dynamic_cast<FormSurface *>(chart.window())->keyboard().ringRect();
    QVERIFY(QRectF(ring).contains(box));
    // It leaves the next cells' values clear.
    for (int next : {column - 1, column + 1})
        if (next >= 0 && next < 5)
            QVERIFY(!ring.contains(
                chart.toPixels().map(chart.spokenCellPlace(row, next).center()).toPoint()));
    key(chart, Qt::Key_Escape);
    QVERIFY(!chart.isVisible());
    QTRY_COMPARE(focusedName(h.form("frmNbit")), QStringLiteral("lblBat"));
}

void tst_keyboard::truthTableCells_data() {
    QTest::addColumn<QString>("inputs"); // clicked before the keyboard goes in
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QString>("cell");
    const int down = Qt::Key_Down, right = Qt::Key_Right;
    QTest::newRow("no input set") << "" << QList<int>{} << "cell 0 0";
    QTest::newRow("A and B set") << "lblA0 lblB0" << QList<int>{} << "cell 3 0";
    QTest::newRow("carry-in set, arrows")
        << "lblC0" << QList<int>{down, right, right} << "cell 5 2";
    QTest::newRow("last row's edge")
        << "lblC0 lblA0 lblB0" << QList<int>{down, right, right, right, right, right} << "cell 7 4";
}

// Tab after the last control goes into the truth table on its marked row; the
// arrows go from cell to cell and the ring stands around the focused cell, in
// its row, clear of the rows above and below.
void tst_keyboard::truthTableCells() {
    QFETCH(QString, inputs);
    QFETCH(QList<int>, keys);
    QFETCH(QString, cell);
    Harness h;
    Form &f = reach(h, "onebit");
    for (const QString &input : inputs.split(' ', Qt::SkipEmptyParts))
        QVERIFY(f.click(input));
    QVERIFY(tabTo(f, "imgBukatu"));
    key(f, Qt::Key_Tab);
    for (int k : keys)
        key(f, Qt::Key(k));
    QCOMPARE(focusedName(f), cell);
    const int row = cell.section(' ', 1, 1).toInt(), column = cell.section(' ', 2, 2).toInt();
    const QRect ring = dynamic_cast<FormSurface *>(f.window())->keyboard().ringRect();
    QVERIFY(QRectF(ring).contains(f.toPixels().mapRect(f.spokenCellPlace(row, column))));
    for (int next : {row - 1, row + 1})
        if (next >= 0 && next < 8)
            QVERIFY(!ring.contains(
                f.toPixels().map(f.spokenCellPlace(next, column).center()).toPoint()));
}

QTEST_MAIN(tst_keyboard)
#include "tst_keyboard.moc"

// On a start with no notice the first flag has the focus before any key, for
// a screen reader too, with no ring and no flag enlarged: the cover looks as
// the mouse left it.  Enter then chooses Basque.
void tst_keyboard::startWithoutNotice() {
    mouseUsedLast();
    Harness h;
    Form &cover = reach(h, "cover");
    QVERIFY(activate(cover));
    QTRY_COMPARE(focusedName(cover), QStringLiteral("imgIkur"));
    QVERIFY(dynamic_cast<FormSurface *>(cover.window())->keyboard().ringRect().isEmpty());
    QVERIFY(cover.ctl("imgIkur").visible());
    QVERIFY(!cover.ctl("imgSIkur").visible());
    QAccessibleInterface *flag = QAccessible::queryAccessibleInterface(&cover.ctl("imgIkur"));
    QVERIFY(flag && flag->state().focused);
    QCOMPARE(flag->text(QAccessible::Name), QStringLiteral("Euskara"));
    QCOMPARE(h.program.language(), Language::Spanish);
    key(cover, Qt::Key_Return);
    QVERIFY(h.form("frmAukera").isVisible());
    QCOMPARE(h.program.language(), Language::Basque);
}
