// What a change repaints: nothing when a property keeps its value, only the
// pixels its control painted before and paints now otherwise; and on every
// screen each control paints inside those pixels, so that the rest of the
// window may keep its own.

#include "shots/scenes.h"
#include "support/harness.h"
#include "support/paintlog.h"
#include "winlayer/form.h"
#include "winlayer/formSurface.h"

#include <QBackingStore>
#include <QPainter>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>
#include <functional>

namespace {

class Sample : public Form {
public:
    explicit Sample(Program &program)
        : Form(program, "frmSample", {WindowStyle::Screen, 15360, 11520, "bubbles", "Sample"}) {}

protected:
    QList<Design> layout() const override {
        return {Design::label("lblText", 1500, 1500, 3000, 750, "text"),
                Design::label("lblFit", 1500, 3000, 600, 300, "fitted").fit(),
                Design::image("imgPic", 6000, 1500, 930, 780, "flag_eu"),
                Design::shape("shpBox", ShapeType::Rectangle, 6000, 4500, 1500, 1500),
                Design::line("lnWire", 1500, 6000, 4500, 6000),
                Design::button("cmdGo", 9000, 1500, 1500, 600, "Go"),
                Design::timer("Timer1")};
    }
};

// A property set to the value it has, and to another one.
struct Change {
    const char *what;
    const char *control;
    std::function<void(Control &)> keep, make;
};

const QList<Change> &changes() {
    static const QList<Change> all{
        {"caption", "lblText", [](Control &c) { c.setCaption(c.caption()); },
         [](Control &c) { c.setCaption("another text"); }},
        {"enabled", "lblText", [](Control &c) { c.setEnabled(c.enabled()); },
         [](Control &c) { c.setEnabled(false); }},
        {"text colour", "lblText", [](Control &c) { c.setForeColor(c.foreColor()); },
         [](Control &c) { c.setForeColor(Qt::red); }},
        {"label border", "lblText", [](Control &c) { c.setBorderStyle(c.borderStyle()); },
         [](Control &c) { c.setBorderStyle(1); }},
        {"fitted label's font", "lblFit", [](Control &c) { c.setFontSize(c.fontSize()); },
         [](Control &c) { c.setFontSize(24); }},
        {"fitted label's caption", "lblFit", [](Control &c) { c.setCaption(c.caption()); },
         [](Control &c) { c.setCaption("a much longer caption than before"); }},
        {"bold", "lblFit", [](Control &c) { c.setFontBold(c.fontBold()); },
         [](Control &c) { c.setFontBold(true); }},
        {"visible", "imgPic", [](Control &c) { c.setVisible(c.visible()); },
         [](Control &c) { c.setVisible(false); }},
        {"moved down", "imgPic", [](Control &c) { c.setTop(c.top()); },
         [](Control &c) { c.setTop(c.top() + 1500); }},
        {"moved aside", "shpBox", [](Control &c) { c.setLeft(c.left()); },
         [](Control &c) { c.setLeft(c.left() + 3000); }},
        {"border colour", "shpBox", [](Control &c) { c.setBorderColor(c.borderColor()); },
         [](Control &c) { c.setBorderColor(Qt::blue); }},
        {"line width", "lnWire", [](Control &c) { c.setBorderWidth(c.borderWidth()); },
         [](Control &c) { c.setBorderWidth(4); }},
        {"line end", "lnWire", [](Control &c) { c.setY2(c.y2()); },
         [](Control &c) { c.setY2(c.y2() + 2250); }},
    };
    return all;
}

void changeRows() {
    QTest::addColumn<int>("row");
    QTest::addColumn<QSize>("host");
    for (const QSize host : {QSize(1024, 768), QSize(1920, 1080)})
        for (int i = 0; i < changes().size(); ++i)
            QTest::addRow("%s at %dx%d", changes().at(i).what, host.width(), host.height())
                << i << host;
}

// The sample window shown on a screen, done with its first paint.
struct Shown {
    explicit Shown(QSize host) : form(h.program) {
        h.display.setHostArea(QRect(QPoint(), host));
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(form.window()));
        QCoreApplication::processEvents();
    }
    Harness h;
    Sample form;
};

// The sample shown at the row's size, its paints logged from then on, and the
// control and change of the row.
struct ChangeCase {
    static QSize fetchedHost() {
        QFETCH(QSize, host);
        return host;
    }
    static const Change &fetchedChange() {
        QFETCH(int, row);
        return changes().at(row);
    }
    ChangeCase()
        : shown(fetchedHost()), log(shown.form.window()), change(fetchedChange()),
          control(shown.form.ctl(change.control)) {}
    Shown shown;
    PaintLog log;
    const Change &change;
    Control &control;
};

bool transparent(const QImage &image) {
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        if (std::any_of(line, line + image.width(), [](QRgb p) { return qAlpha(p) != 0; }))
            return false;
    }
    return true;
}

// The controls of a window that paint outside their pixels, beyond the window's
// edges as well, or inside the hole of a frame.
QStringList paintingOutside(Form &form) {
    auto *surface = dynamic_cast<FormSurface *>(form.window());
    if (!surface)
        return {"no surface"};
    constexpr int margin = 64;
    QStringList outside;
    for (const Control *c : form.controls()) {
        QImage image(surface->size() + QSize(2 * margin, 2 * margin),
                     QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter p(&image);
        p.translate(margin, margin);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        surface->paintOne(p, *c);
        p.resetTransform();
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.setClipRegion(QRegion(form.paintedPixels(*c).toAlignedRect().translated(margin, margin))
                            .subtracted(form.hollowPixels(*c).translated(margin, margin)));
        p.fillRect(image.rect(), Qt::transparent);
        p.end();
        if (!transparent(image))
            outside << c->name();
    }
    return outside;
}

} // namespace

class tst_repaint : public QObject {
    Q_OBJECT
private slots:
    void unchangedPropertyRepaintsNothing_data() { changeRows(); }
    void unchangedPropertyRepaintsNothing() {
        ChangeCase t;
        QSignalSpy changed(&t.control, &Control::changed);
        t.change.keep(t.control);
        QCoreApplication::processEvents();
        QCOMPARE(changed.count(), 0);
        QCOMPARE(t.log.events, 0);
    }

    void changeRepaintsOnlyItsControl_data() { changeRows(); }
    void changeRepaintsOnlyItsControl() {
        ChangeCase t;
        const QRectF before = t.shown.form.paintedPixels(t.control);
        t.change.make(t.control);
        const QRectF after = t.shown.form.paintedPixels(t.control);
        QCoreApplication::processEvents();
        QVERIFY(t.log.events > 0);
        // Where it was and where it is now, and nothing more.
        QCOMPARE(t.log.painted, QRegion(before.united(after).toAlignedRect()));
        QVERIFY(t.log.painted.boundingRect().width() < t.shown.form.window()->width() / 2);
    }

    void timersRepaintNothingAndWidgetsOnlyThemselves() {
        Shown s(QSize(1024, 768));
        PaintLog log(s.form.window());
        s.form.ctl("Timer1").setEnabled(false);
        QCoreApplication::processEvents();
        QCOMPARE(log.events, 0);
        QWidget *button = s.form.ctl("cmdGo").widget();
        s.form.ctl("cmdGo").setCaption("Stop");
        s.form.ctl("cmdGo").setEnabled(false);
        QCoreApplication::processEvents();
        QVERIFY(!button->isEnabled());
        // The button paints itself; the surface only under it, for its rounded corners.
        QVERIFY(QRegion(button->geometry()).contains(log.painted.boundingRect()));
    }

    // A control taking the focus repaints only where the style shows the
    // focus, which is once the keyboard has moved it in the window: a window
    // given the keyboard as it appears paints once.
    void takingTheFocusRepaintsOnlyWhereItShows() {
        Shown s(QSize(1024, 768));
        QWidget *w = s.form.window();
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        QWidget *button = s.form.ctl("cmdGo").widget();
        PaintLog log(button);
        // The focus back on the button, given by the window or by the Tab key
        // (Qt marks a window as keyboard-led only from a key).
        const auto focusAgain = [&](bool byTab) {
            w->setFocus();
            QCoreApplication::processEvents();
            log.events = 0;
            if (byTab)
                QTest::keyClick(w, Qt::Key_Tab);
            else
                button->setFocus(Qt::ActiveWindowFocusReason);
            QCoreApplication::processEvents();
            QVERIFY(button->hasFocus());
        };
        w->setFocus();
        const QImage unfocused = button->grab().toImage();
        focusAgain(false);
        QCOMPARE(log.events, 0);
        QCOMPARE(button->grab().toImage(), unfocused); // nothing to repaint
        focusAgain(true);
        QVERIFY(log.events > 0);
        QVERIFY(button->grab().toImage() != unfocused); // the focus shows
        // The mouse again, for the windows of the tests after this one.
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(1, 1));
    }

    void drawingRepaintsItsStrokesOnly() {
        Shown s(QSize(1024, 768));
        PaintLog log(s.form.window());
        s.form.setDrawWidth(4);
        s.form.drawLine(1500, 7500, 4500, 7500);
        QCoreApplication::processEvents();
        const QRect stroke = s.form.strokePixels(QLineF(1500, 7500, 4500, 7500), 4).toAlignedRect();
        QCOMPARE(log.painted, QRegion(stroke));
        log.painted = {};
        s.form.Refresh();
        QCoreApplication::processEvents();
        QCOMPARE(log.painted, QRegion(stroke)); // wiped where it was
    }

    void aHiddenWindowGivesBackItsPixelsAndShowsWholeAgain() {
        Shown s(QSize(1024, 768));
        QWidget *w = s.form.window();
        QCOMPARE(w->backingStore()->size(), w->size());
        s.form.ctl("lblText").setCaption("changed while shown");
        s.form.hide();
        QCOMPARE(w->backingStore()->size(), QSize(1, 1));
        s.form.ctl("lblText").setCaption("changed while hidden");
        s.form.show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QCoreApplication::processEvents();
        QCOMPARE(w->backingStore()->size(), w->size());
        // What the screen shows is the whole window as it is now.
        const QImage onScreen = w->screen()->grabWindow(w->winId()).toImage();
        QCOMPARE(onScreen.convertToFormat(QImage::Format_RGB32),
                 w->grab().toImage().convertToFormat(QImage::Format_RGB32));
    }

    // After whole runs painted piece by piece, the screen shows what painting
    // the window whole shows: no change left anything behind.
    void piecewiseRepaintsAddUpToTheWholeWindow_data() {
        QTest::addColumn<QString>("form");
        QTest::newRow("one bit") << "frmBitbat";
        QTest::newRow("n bits") << "frmNbit";
    }
    void piecewiseRepaintsAddUpToTheWholeWindow() {
        QFETCH(QString, form);
        Harness h(QSize(1024, 768));
        h.display.setHostArea(QRect(0, 0, 1920, 1080));
        if (form == "frmBitbat") {
            h.toOneBit(true);
            h.click(form, "lblA0");
        } else {
            h.toNbit(8, true);
            for (const char *bit : {"lblA1", "lblB1", "lblA5", "lblB8"})
                h.click(form, bit);
        }
        QWidget *w = h.form(form).window();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        h.click(form, "cmdBatu");
        for (Control &timer = h.ctl(form, "Timer1"); timer.interval() > 0;) {
            QCoreApplication::processEvents();
            timer.tick();
        }
        QCoreApplication::processEvents();
        const QImage onScreen = w->screen()->grabWindow(w->winId()).toImage();
        QCOMPARE(onScreen.convertToFormat(QImage::Format_RGB32),
                 w->grab().toImage().convertToFormat(QImage::Format_RGB32));
    }

    // Every control of every screen in every state the screenshots show, but
    // for the states of a run walked step by step: too many to go through here.
    void everyControlPaintsInsideItsPixels_data() {
        QTest::addColumn<int>("scene");
        QTest::addColumn<QSize>("host");
        for (const QSize host : {QSize(1024, 768), QSize(1920, 1080)})
            for (int i = 0; i < scenes().size(); ++i)
                if (!scenes().at(i).runStep)
                    QTest::addRow("%s at %dx%d", qPrintable(scenes().at(i).name), host.width(),
                                  host.height())
                        << i << host;
    }
    void everyControlPaintsInsideItsPixels() {
        QFETCH(int, scene);
        QFETCH(QSize, host);
        const Scene &sc = scenes().at(scene);
        Harness h(sc.screen.isValid() ? sc.screen : host);
        h.display.setHostArea(QRect(QPoint(), host));
        sc.reach(h);
        h.display.setHostArea(QRect(QPoint(), host));
        for (Form *f : h.program.forms())
            if (f->isVisible()) {
                const QStringList outside = paintingOutside(*f);
                QVERIFY2(outside.isEmpty(), qPrintable(f->name() + ": " + outside.join(", ")));
            }
    }
};

QTEST_MAIN(tst_repaint)
#include "tst_repaint.moc"
