// Windows wholly beneath a full-screen window the program raised give back
// their pixels and paint nothing; once they can be seen again they show
// themselves whole, as they are by then.  Large opaque pictures are kept in
// the format windows paint in, or in three bytes a pixel beyond a screen of
// about 1920 by 1080, with the same colours either way.

#include "support/harness.h"
#include "support/paintlog.h"
#include "winlayer/formSurface.h"
#include "winlayer/pictures.h"

#include <QBackingStore>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <cstdlib>

namespace {

void settle() {
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

FormSurface &surfaceOf(Form &f) {
    return *static_cast<FormSurface *>(f.window());
}

// Covered, and holding no more than a pixel.
bool released(Form &f) {
    FormSurface &s = surfaceOf(f);
    return s.isCovered() && s.backingStore()->size() == QSize(1, 1);
}

// Equal but for the faint edges of text, which Qt may render a few levels
// apart depending on what it rendered before; a missed repaint differs by far
// more (another caption, or a window's worth of missing pixels).
bool looksAlike(const QImage &a, const QImage &b) {
    if (a.size() != b.size())
        return false;
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    for (int row = 0; row < x.height(); ++row) {
        const auto *p = reinterpret_cast<const QRgb *>(x.constScanLine(row));
        const auto *q = reinterpret_cast<const QRgb *>(y.constScanLine(row));
        for (int i = 0; i < x.width(); ++i)
            if (std::abs(qRed(p[i]) - qRed(q[i])) > 16 ||
                std::abs(qGreen(p[i]) - qGreen(q[i])) > 16 ||
                std::abs(qBlue(p[i]) - qBlue(q[i])) > 16)
                return false;
    }
    return true;
}

// Not covered, and what the screen shows of it is the window painted whole now.
void showsWhole(Form &f) {
    QWidget *w = f.window();
    QVERIFY2(!surfaceOf(f).isCovered(), qPrintable(f.name()));
    QCOMPARE(w->backingStore()->size(), w->size());
    const QImage onScreen = w->screen()->grabWindow(w->winId()).toImage();
    QVERIFY2(looksAlike(onScreen, w->grab().toImage()), qPrintable(f.name()));
}

// The n-bit screen over the menu, the timing chart over it and a stage's
// one-bit screen over all of them.
void toStage(Harness &h) {
    h.toNbit(8, true);
    h.click("frmNbit", "lblBat");
    settle();
    h.click("frmNbit", "lblBatura1");
    settle();
}

void hostRows() {
    QTest::addColumn<QSize>("host");
    QTest::newRow("1024x768") << QSize(1024, 768);
    QTest::newRow("1920x1080") << QSize(1920, 1080);
}

} // namespace

class TestCoveredWindows : public QObject {
    Q_OBJECT
private slots:
    void onlyWhatAScreenWhollyCoversIsReleased_data() { hostRows(); }
    void onlyWhatAScreenWhollyCoversIsReleased() {
        QFETCH(QSize, host);
        Harness h;
        h.display.setHostArea(QRect(QPoint(), host));
        h.toMenu(true);
        h.click("frmAukera", "cmdNBit1");
        settle();
        QVERIFY(!surfaceOf(h.form("frmAukera")).isCovered()); // a dialog covers nothing
        h.click("frmZenbat", "Option7");
        h.click("frmZenbat", "cmdOnartu");
        settle();
        QVERIFY(released(h.form("frmAukera")));
        h.click("frmNbit", "lblBat");
        settle();
        QVERIFY(released(h.form("frmAukera")));
        showsWhole(h.form("frmNbit")); // the chart is beside it, not over all of it
        showsWhole(h.form("frmBalioak"));
        h.click("frmNbit", "lblBatura1");
        settle();
        for (const char *beneath : {"frmAukera", "frmNbit", "frmBalioak"})
            QVERIFY2(released(h.form(beneath)), beneath);
        showsWhole(h.form("frmBitbat"));
    }

    // A change to a covered window paints nothing then, and shows once the
    // window is uncovered.
    void uncoveredWindowsShowWhatChangedMeanwhile_data() { hostRows(); }
    void uncoveredWindowsShowWhatChangedMeanwhile() {
        QFETCH(QSize, host);
        Harness h;
        h.display.setHostArea(QRect(QPoint(), host));
        toStage(h);
        PaintLog screen(h.form("frmNbit").window()), chart(h.form("frmBalioak").window());
        h.ctl("frmNbit", "lblBat").setCaption("changed beneath");
        h.ctl("frmBalioak", "lbl(1)").setCaption("10110101");
        settle();
        QCOMPARE(screen.events, 0);
        QCOMPARE(chart.events, 0);
        QVERIFY(released(h.form("frmNbit")));
        h.click("frmBitbat", "imgAurr2"); // back to the n-bit screen
        settle();
        showsWhole(h.form("frmNbit"));
        showsWhole(h.form("frmBalioak"));
        QVERIFY(released(h.form("frmAukera")));
    }

    // However the program thinks its windows stand, a window the window system
    // shows or activates is painted whole at once.
    void theWindowSystemShowingAWindowUncoversIt_data() {
        QTest::addColumn<bool>("activate");
        QTest::newRow("exposed") << false;
        QTest::newRow("activated") << true;
    }
    void theWindowSystemShowingAWindowUncoversIt() {
        QFETCH(bool, activate);
        Harness h;
        h.display.setHostArea(QRect(0, 0, 1920, 1080));
        toStage(h);
        Form &menu = h.form("frmAukera");
        QVERIFY(released(menu));
        if (activate) {
            menu.window()->windowHandle()->requestActivate();
        } else {
            QExposeEvent exposed(QRegion(menu.window()->rect()));
            QCoreApplication::sendEvent(menu.window()->windowHandle(), &exposed);
        }
        settle();
        showsWhole(menu);
        QVERIFY(released(h.form("frmNbit"))); // the window system did not uncover it
        // A screen the program raises afterwards covers it again.
        h.click("frmBitbat", "imgAurr2");
        h.click("frmNbit", "lblBatura2");
        settle();
        QVERIFY(released(menu));
    }

    // Leaving the n-bit screen hands the keyboard to the menu and then shows
    // the restore notice over it: the menu's activation arrives late, and the
    // notice still covers it.
    void anActivationAskedForBeforeACoverLeavesItCovered() {
        Harness h(QSize(1920, 1080)); // the notice switches to 1024x768
        h.toNbit(8, true);
        h.click("frmNbit", "lblBat");
        settle();
        h.click("frmNbit", "imgBukatu");
        settle();
        QVERIFY(h.form("frmOharra").isVisible());
        QVERIFY(released(h.form("frmAukera")));
        QVERIFY(released(h.form("frmBalioak")));
        showsWhole(h.form("frmOharra"));
    }

    void largePicturesKeepTheirColours_data() {
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QImage::Format>("format");
        QTest::newRow("opaque background") << "bubbles" << QSize(333, 222) << QImage::Format_RGB32;
        QTest::newRow("opaque background beyond 1920x1080")
            << "bubbles" << QSize(2560, 1440) << QImage::Format_RGB888;
        QTest::newRow("opaque chart") << "circuit_chart" << QSize(333, 222) << QImage::Format_RGB32;
        QTest::newRow("with transparent pixels")
            << "flag_eu" << QSize(333, 222) << QImage::Format_ARGB32_Premultiplied;
    }
    void largePicturesKeepTheirColours() {
        QFETCH(QString, picture);
        QFETCH(QSize, size);
        QFETCH(QImage::Format, format);
        const auto large = pictures::shared(picture, QRectF(), size, 1);
        QCOMPARE(large->toImage().format(), format);
        QCOMPARE(large->toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
                 pictures::rendered(picture, size, 1)
                     .toImage()
                     .convertToFormat(QImage::Format_ARGB32_Premultiplied));
    }

    // The picture asked for last outlives its holders, so the next window with
    // that background does not render it again; another picture replaces it.
    void theLastLargePictureOutlivesItsHolders() {
        const QSize size(300, 200);
        qint64 first = pictures::shared("bubbles", QRectF(), size, 1)->cacheKey();
        QCOMPARE(pictures::shared("bubbles", QRectF(), size, 1)->cacheKey(), first);
        pictures::shared("notice", QRectF(), size, 1);
        QVERIFY(pictures::shared("bubbles", QRectF(), size, 1)->cacheKey() != first);
    }
};

QTEST_MAIN(TestCoveredWindows)
#include "tst_coveredwindows.moc"
