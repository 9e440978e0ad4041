// What the windows tell the desktop: their titles, whom the dialogs belong to,
// a screen rescaled to the size the window system gives it, and a double-click
// that acts as one click.

#include "support/harness.h"

#include <QApplication>
#include <QMouseEvent>
#include <QStyleHints>
#include <QTest>
#include <QWindow>
#include <functional>

namespace {

// The window a window system gives a press at a point of the screen: the
// program's window shown last that holds it, and in it the widget there.
QWidget *under(const Program &program, QPoint global) {
    Form *top = nullptr;
    for (Form *f : program.forms())
        if (f->isVisible() && f->window()->geometry().contains(global) &&
            (!top || f->stackOrder() > top->stackOrder()))
            top = f;
    if (!top)
        return nullptr;
    QWidget *w = top->window();
    QWidget *child = w->childAt(w->mapFromGlobal(global));
    return child ? child : w;
}

void send(QWidget *w, QEvent::Type type, QPoint global, ulong time) {
    const Qt::MouseButtons held =
        type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick ? Qt::LeftButton
                                                                                : Qt::NoButton;
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent e(type, w->mapFromGlobal(QPointF(global)), QPointF(global), button, held,
                  Qt::NoModifier);
    e.setTimestamp(time);
    QApplication::sendEvent(w, &e);
}

// Two clicks at one spot, the second press that many milliseconds after the
// first; each event goes to whatever window is there at the time.  A second
// press within the double-click time comes with its double-click event.
void clickTwice(const Program &program, QPoint at, int gap) {
    static ulong time = 1000;
    time += 100000;
    QWidget *first = under(program, at);
    QVERIFY(first);
    send(first, QEvent::MouseMove, at, time); // a flag grows under the pointer first
    send(under(program, at), QEvent::MouseButtonPress, at, time);
    send(under(program, at), QEvent::MouseButtonRelease, at, time + 40);
    const ulong second = time + ulong(gap);
    send(under(program, at), QEvent::MouseButtonPress, at, second);
    if (gap < QGuiApplication::styleHints()->mouseDoubleClickInterval())
        send(under(program, at), QEvent::MouseButtonDblClick, at, second);
    send(under(program, at), QEvent::MouseButtonRelease, at, second + 40);
}

// The centre of a control on the screen.
QPoint centreOf(Form &form, const QString &name) {
    Control &c = form.ctl(name);
    if (QWidget *w = c.widget())
        return w->mapToGlobal(w->rect().center());
    return form.window()->mapToGlobal(form.toPixels().map(c.rect().center()).toPoint());
}

using Start = std::function<void(Harness &)>;

} // namespace

Q_DECLARE_METATYPE(Start)

class tst_desktopwindows : public QObject {
    Q_OBJECT
private slots:
    void titlesSayWhatTheWindowIs_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("basque");
        QTest::addColumn<QString>("title");
        const QString notice = "Oharra / Aviso — Ozmaila",
                      cover = "RCA ozmailen simuladorea / Simulador de sumadores RCA — Ozmaila";
        QTest::newRow("notice/eu") << "frmOharra" << true << notice;
        QTest::newRow("notice/es") << "frmOharra" << false << notice;
        QTest::newRow("cover/eu") << "frmPortada" << true << cover;
        QTest::newRow("cover/es") << "frmPortada" << false << cover;
        QTest::newRow("menu/eu") << "frmAukera" << true << "RCA ozmailen simuladorea — Ozmaila";
        QTest::newRow("menu/es") << "frmAukera" << false << "Simulador de sumadores RCA — Ozmaila";
        // Its title bar stays empty: the window manager shows the program's name.
        QTest::newRow("chooser/eu") << "frmZenbat" << true << "";
        QTest::newRow("chooser/es") << "frmZenbat" << false << "";
        QTest::newRow("one-bit/eu") << "frmBitbat" << true << "Bit bateko ozmaila — Ozmaila";
        QTest::newRow("one-bit/es") << "frmBitbat" << false << "Sumador de un bit — Ozmaila";
        QTest::newRow("n-bit/eu") << "frmNbit" << true << "n biteko ozmaila — Ozmaila";
        QTest::newRow("n-bit/es") << "frmNbit" << false << "Sumador de n bits — Ozmaila";
        QTest::newRow("chart/eu") << "frmBalioak" << true << "Denbora-diagrama — Ozmaila";
        QTest::newRow("chart/es") << "frmBalioak" << false << "Cronograma — Ozmaila";
    }
    void titlesSayWhatTheWindowIs() {
        QFETCH(QString, window);
        QFETCH(bool, basque);
        QFETCH(QString, title);
        Harness h;
        h.toNbit(3, basque);
        Form &f = h.form(window);
        f.show();
        QCOMPARE(f.window()->windowTitle(), title);
    }

    // The chooser belongs to the menu and the chart to the n-bit screen: the
    // window system keeps them above it.  Opened again, a minimised chooser
    // comes back to the front.
    void dialogsBelongToTheirScreen() {
        Harness h;
        h.toMenu(true);
        h.click("frmAukera", "cmdNBit1");
        QWidget *chooser = h.form("frmZenbat").window();
        QCOMPARE(chooser->windowHandle()->transientParent(),
                 h.form("frmAukera").window()->windowHandle());
        const Qt::WindowFlags flags = chooser->windowFlags();
        QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        chooser->setWindowState(Qt::WindowMinimized);
        h.click("frmAukera", "cmdNBit1");
        QVERIFY(!(chooser->windowState() & Qt::WindowMinimized));
        QVERIFY(h.form("frmZenbat").stackOrder() > h.form("frmAukera").stackOrder());

        h.click("frmZenbat", "cmdOnartu");
        h.click("frmNbit", "lblBat");
        QWidget *chart = h.form("frmBalioak").window();
        QCOMPARE(chart->windowHandle()->transientParent(),
                 h.form("frmNbit").window()->windowHandle());
        QCOMPARE(chart->windowType(), Qt::Tool); // no task-list entry of its own
        QCOMPARE(chart->pos(), QPoint(0, 0));
    }

    // A window system that gives a screen another size than the display's has
    // it rescaled, centred and whole, never cropped.
    void aScreenFitsTheSizeItIsGiven_data() {
        QTest::addColumn<QSize>("given");
        QTest::newRow("wider") << QSize(1000, 600);
        QTest::newRow("taller") << QSize(800, 700);
        QTest::newRow("larger") << QSize(1600, 1000);
    }
    void aScreenFitsTheSizeItIsGiven() {
        QFETCH(QSize, given);
        Harness h;
        h.toCover();
        Form &cover = h.form("frmPortada");
        cover.window()->windowHandle()->setGeometry(QRect(QPoint(0, 0), given));
        QCoreApplication::processEvents();
        QCOMPARE(cover.window()->size(), given);
        const double k = std::min(given.width() / 15360.0, given.height() / 11520.0);
        QCOMPARE(cover.pixelsPerTwip(), k);
        const QRectF canvas = cover.toPixels().mapRect(QRectF(0, 0, 15360, 11520));
        QCOMPARE(canvas.center(), QRectF(QPointF(), given).center());
        const QRectF credit = cover.paintedPixels(cover.ctl("lblZekarn"));
        QVERIFY2(QRectF(QPointF(), given).contains(credit.adjusted(1.5, 1.5, -1.5, -1.5)),
                 "the credit box is cut");
    }

    void aDoubleClickActsOnce_data() {
        QTest::addColumn<Start>("start");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("gap"); // between the two presses, in milliseconds
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("notShown");
        QTest::addColumn<QString>("caption"); // of the control afterwards
        const int slow = QGuiApplication::styleHints()->mouseDoubleClickInterval() + 100;
        const Start cover = [](Harness &h) { h.toCover(); };
        const Start chooser = [](Harness &h) {
            h.toMenu(true);
            h.click("frmAukera", "cmdNBit1");
            h.click("frmZenbat", "Option7"); // eight blocks: one lies under the button
        };
        const Start oneBit = [](Harness &h) { h.toOneBit(true); };
        const Start nBit = [](Harness &h) { h.toNbit(4, true); };
        // The second press would land on the menu's one-bit button.
        QTest::newRow("flag") << cover << "frmPortada"
                              << "imgIkur" << 100 << "frmAukera"
                              << "frmBitbat"
                              << "";
        // It would land on a block of the n-bit screen.
        QTest::newRow("chooser's accept") << chooser << "frmZenbat"
                                          << "cmdOnartu" << 100 << "frmNbit"
                                          << "frmBitbat"
                                          << "";
        QTest::newRow("+ starts a run, not a pause") << oneBit << "frmBitbat"
                                                     << "cmdBatu" << 100 << "frmBitbat"
                                                     << ""
                                                     << "GELDITU";
        QTest::newRow("+ then pause, clicked slowly") << oneBit << "frmBitbat"
                                                      << "cmdBatu" << slow << "frmBitbat"
                                                      << ""
                                                      << "SEGI";
        QTest::newRow("a bit toggles once") << nBit << "frmNbit"
                                            << "lblA1" << 100 << "frmNbit"
                                            << ""
                                            << "1";
        QTest::newRow("a bit clicked twice slowly") << nBit << "frmNbit"
                                                    << "lblA1" << slow << "frmNbit"
                                                    << ""
                                                    << "0";
    }
    void aDoubleClickActsOnce() {
        QFETCH(Start, start);
        QFETCH(QString, window);
        QFETCH(QString, control);
        QFETCH(int, gap);
        QFETCH(QString, shown);
        QFETCH(QString, notShown);
        QFETCH(QString, caption);
        Harness h;
        start(h);
        Form &f = h.form(window);
        clickTwice(h.program, centreOf(f, control), gap);
        QVERIFY(h.form(shown).isVisible());
        if (!notShown.isEmpty())
            QVERIFY2(!h.form(notShown).isVisible(), "the second press acted on the new window");
        if (!caption.isEmpty())
            QCOMPARE(f.ctl(control).caption(), caption);
    }
};

QTEST_MAIN(tst_desktopwindows)
#include "tst_desktopwindows.moc"
