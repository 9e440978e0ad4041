// The resolution kept: the screens are fitted into the display, and what
// stands beside them is a scaled copy of itself at 1024 by 768.  The chart at
// the design's corner, the chooser's and the notice's own texts, indicators
// and lines scaled, a focus ring that stands out on every window and leaves
// the options next to the focused one clear, and the notice's Enter button
// marked.

#include "support/harness.h"
#include "support/places.h"
#include "winlayer/designStyle.h"
#include "winlayer/formSurface.h"
#include "winlayer/keyboardFocus.h"

#include <QFontMetricsF>
#include <QImage>
#include <QSet>
#include <QStyle>
#include <QStyleOption>
#include <QTest>
#include <QWidget>
#include <cmath>

namespace {

void toChart(Harness &h) {
    h.toNbit(3, true);
    h.click("frmNbit", "lblBat");
}

// What a person sees of a widget's own sizes, in window pixels.
struct WidgetSizes {
    double text, indicator;
};

WidgetSizes sizesOf(const QWidget &w, QStyle::PixelMetric indicator) {
    return {QFontMetricsF(w.font()).height(),
            double(w.style()->pixelMetric(indicator, nullptr, &w))};
}

// Where a part of an option (its indicator, its text) stands on its window.
QRect placeOf(const QWidget &option, QStyle::SubElement part) {
    QStyleOptionButton o;
    o.initFrom(&option);
    o.text = option.property("text").toString();
    const QRect r = option.style()->subElementRect(part, &o, &option);
    return r.translated(option.mapTo(option.window(), QPoint()));
}

// WCAG's relative luminance and contrast ratio.
double luminance(const QColor &c) {
    const auto linear = [](double v) {
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
}

double contrast(const QColor &a, const QColor &b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Windows by the place a test reaches them at.
struct WindowAt {
    const char *row, *place, *window;
};
const QList<WindowAt> everyWindow{
    {"notice", "notice", "frmOharra"},  {"cover", "cover", "frmPortada"},
    {"menu", "menu", "frmAukera"},      {"chooser", "chooser", "frmZenbat"},
    {"one-bit", "onebit", "frmBitbat"}, {"n-bit", "nbit", "frmNbit"},
    {"chart", "chart", "frmBalioak"},
};
const QList<WindowAt> withEnterButtons{{"notice", "notice", "frmOharra"},
                                       {"chooser", "chooser", "frmZenbat"}};

void addWindowRows(const QList<WindowAt> &windows) {
    QTest::addColumn<QString>("place");
    QTest::addColumn<QString>("window");
    for (const WindowAt &w : windows)
        QTest::addRow("%s", w.row) << QString(w.place) << QString(w.window);
}

Form &reached(Harness &h, const QString &place, const QString &window) {
    reach(h, place);
    return h.form(window);
}

} // namespace

class tst_keptscale : public QObject {
    Q_OBJECT
private slots:
    // The chart stands where the n-bit screen shows the design's top left
    // corner, at the same scale: the display's corner only where the design
    // fills the display.
    void chartStandsAtTheDesignCorner_data() {
        QTest::addColumn<QRect>("host");
        QTest::addRow("1024x768") << QRect(0, 0, 1024, 768);
        QTest::addRow("800x600") << QRect(0, 0, 800, 600);
        QTest::addRow("1366x768") << QRect(0, 0, 1366, 768);
        QTest::addRow("1920x1080") << QRect(0, 0, 1920, 1080);
        QTest::addRow("3840x2160") << QRect(0, 0, 3840, 2160);
        QTest::addRow("768x1024 upright") << QRect(0, 0, 768, 1024);
        QTest::addRow("1920x1080 below a panel") << QRect(0, 32, 1920, 1048);
    }
    void chartStandsAtTheDesignCorner() {
        QFETCH(QRect, host);
        Harness h;
        h.display.setHostArea(host);
        toChart(h);
        Form &nbit = h.form("frmNbit"), &chart = h.form("frmBalioak");
        QVERIFY(chart.isVisible());
        const QPointF corner =
            nbit.window()->mapToGlobal(nbit.toPixels().map(QPointF(0, 0)).toPoint());
        const QPoint at = chart.window()->geometry().topLeft();
        QVERIFY2(std::abs(at.x() - corner.x()) <= 1 && std::abs(at.y() - corner.y()) <= 1,
                 qPrintable(QStringLiteral("chart at %1,%2, design corner at %3,%4")
                                .arg(at.x())
                                .arg(at.y())
                                .arg(corner.x())
                                .arg(corner.y())));
        QCOMPARE(chart.pixelsPerTwip(), nbit.pixelsPerTwip());
        QCOMPARE(chart.window()->width(), qRound(chart.width() * nbit.pixelsPerTwip()));
    }

    // The chooser's options and the notice's tick box: text and indicator
    // grow and shrink with the window, the indicators stay apart, and each
    // option's text has the room it has at 1024 by 768.
    void chooserAndTickBoxScaleWithTheWindow_data() {
        QTest::addColumn<QSize>("host");
        for (const QSize host : {QSize(800, 600), QSize(1600, 1200), QSize(1920, 1080),
                                 QSize(2560, 1440), QSize(3840, 2160)})
            QTest::addRow("%dx%d", host.width(), host.height()) << host;
    }
    void chooserAndTickBoxScaleWithTheWindow() {
        QFETCH(QSize, host);
        // The notice shows on a display of another size than the design's, and
        // is drawn at its scale when the host area is the display's size.
        const auto notice = [](Harness &h, const QSize &size) {
            h.display.setHostArea(QRect(QPoint(), size));
            h.program.start();
            return h.ctl("frmOharra", "chkEzGaldetu").widget();
        };
        const auto chooser = [](Harness &h, const QSize &size) {
            h.display.setHostArea(QRect(QPoint(), size));
            h.toMenu(true);
            h.click("frmAukera", "cmdNBit1");
            QList<QWidget *> options;
            for (int k = 1; k <= 7; ++k)
                options.append(h.ctl("frmZenbat", QStringLiteral("Option%1").arg(k)).widget());
            return options;
        };
        const auto scaleOf = [](Harness &h, const char *window) {
            return h.form(window).pixelsPerTwip() * Form::twipsPerPixel;
        };
        // The notice at 1 on an 800 by 600 display, otherwise on a 1280 by 960
        // one fitted into the host: 0.625 to 2.25.
        Harness designNotice(QSize(800, 600)), scaledNotice(QSize(1280, 960));
        const QWidget *tick1 = notice(designNotice, QSize(800, 600));
        const QWidget *tickK = notice(scaledNotice, host);
        Harness designChooser, scaledChooser;
        const QList<QWidget *> options1 = chooser(designChooser, QSize(1024, 768));
        const QList<QWidget *> options = chooser(scaledChooser, host);
        QCOMPARE(scaleOf(designNotice, "frmOharra"), 1.0);
        QCOMPARE(scaleOf(designChooser, "frmZenbat"), 1.0);
        // A font's pixel size is whole: within a pixel and a twentieth.
        const auto check = [](const char *what, double k, double at, double designed) {
            QVERIFY2(std::abs(at - designed * k) <= 1 + designed * k / 20,
                     qPrintable(QStringLiteral("%1: %2 at scale %3, %4 as designed")
                                    .arg(what)
                                    .arg(at)
                                    .arg(k)
                                    .arg(designed)));
        };
        const WidgetSizes option1 = sizesOf(*options1.first(), QStyle::PM_ExclusiveIndicatorHeight),
                          optionK = sizesOf(*options.first(), QStyle::PM_ExclusiveIndicatorHeight),
                          box1 = sizesOf(*tick1, QStyle::PM_IndicatorHeight),
                          boxK = sizesOf(*tickK, QStyle::PM_IndicatorHeight);
        const double k = scaleOf(scaledChooser, "frmZenbat"),
                     n = scaleOf(scaledNotice, "frmOharra");
        QVERIFY(k != 1.0 && n != 1.0);
        check("option text", k, optionK.text, option1.text);
        check("option indicator", k, optionK.indicator, option1.indicator);
        check("tick box text", n, boxK.text, box1.text);
        check("tick box", n, boxK.indicator, box1.indicator);
        for (qsizetype i = 0; i + 1 < options.size(); ++i)
            QVERIFY2(
                !placeOf(*options.at(i), QStyle::SE_RadioButtonIndicator)
                     .intersects(placeOf(*options.at(i + 1), QStyle::SE_RadioButtonIndicator)),
                qPrintable(QStringLiteral("indicators %1 and %2 overlap").arg(i + 1).arg(i + 2)));
        for (const QWidget *o : options) {
            const double text =
                QFontMetricsF(o->font()).horizontalAdvance(o->property("text").toString());
            const double room = placeOf(*o, QStyle::SE_RadioButtonContents).width();
            QVERIFY2(text <= room,
                     qPrintable(QStringLiteral("%1 is cut off: %2 pixels of text in %3")
                                    .arg(o->objectName())
                                    .arg(text)
                                    .arg(room)));
        }
    }

    // Wherever the ring stands, one of its colours stands out by 3 to 1 at
    // least (the contrast asked of a focus indicator) against every pixel
    // the window shows.
    void focusRingStandsOutOnEveryWindow_data() { addWindowRows(everyWindow); }
    void focusRingStandsOutOnEveryWindow() {
        QFETCH(QString, place);
        QFETCH(QString, window);
        Harness h(screenFor(place));
        Form &f = reached(h, place, window);
        QVERIFY(f.isVisible());
        const QImage shown = f.window()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QList<QColor> ring = KeyboardFocus::ringColours();
        double worst = 1e9;
        QColor hardest;
        QSet<QRgb> seen;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x) {
                const QRgb rgb = shown.pixel(x, y);
                if (seen.contains(rgb))
                    continue;
                seen.insert(rgb);
                double best = 0;
                for (const QColor &c : ring)
                    best = std::max(best, contrast(c, QColor::fromRgb(rgb)));
                if (best < worst)
                    worst = best, hardest = QColor::fromRgb(rgb);
            }
        qInfo("%s: the ring's least contrast %.2f to 1, on %s", qPrintable(window), worst,
              qPrintable(hardest.name()));
        QVERIFY2(worst >= 3,
                 qPrintable(QStringLiteral("%1 to 1 on %2").arg(worst).arg(hardest.name())));
    }

    // The options stand a line apart: the ring around the focused one covers
    // no pixel of another option's indicator or text, and surrounds its own
    // text; also when the display changes while it is shown.
    void optionRingLeavesTheOthersClear_data() {
        QTest::addColumn<QString>("place");
        QTest::addColumn<QSize>("host");
        QTest::addColumn<int>("focused");
        QTest::addColumn<bool>("rescaled"); // focused at 1024 by 768 first
        QTest::addRow("800x600, middle") << "chooser" << QSize(800, 600) << 4 << false;
        QTest::addRow("800x600, first, es") << "chooser/es" << QSize(800, 600) << 1 << false;
        QTest::addRow("1366x768, middle, es") << "chooser/es" << QSize(1366, 768) << 4 << false;
        QTest::addRow("1920x1080, middle") << "chooser" << QSize(1920, 1080) << 4 << false;
        QTest::addRow("3840x2160, middle") << "chooser" << QSize(3840, 2160) << 4 << false;
        QTest::addRow("3840x2160, last, es") << "chooser/es" << QSize(3840, 2160) << 7 << false;
        QTest::addRow("800x600, rescaled") << "chooser" << QSize(800, 600) << 2 << true;
        QTest::addRow("3840x2160, rescaled") << "chooser" << QSize(3840, 2160) << 6 << true;
    }
    void optionRingLeavesTheOthersClear() {
        QFETCH(QString, place);
        QFETCH(QSize, host);
        QFETCH(int, focused);
        QFETCH(bool, rescaled);
        Harness h;
        h.display.setHostArea(QRect(QPoint(), host));
        Form &f = reach(h, place);
        const auto option = [&](int k) {
            return f.ctl(QStringLiteral("Option%1").arg(k)).widget();
        };
        QVERIFY(f.click(option(focused)->objectName()));
        const auto shown = [&] {
            return f.window()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        };
        // What an option shows: the pixels that change when it is hidden.
        const QImage plain = shown();
        QList<QImage> without;
        for (int k = 1; k <= 7; ++k) {
            option(k)->hide();
            without.append(shown());
            option(k)->show();
        }
        if (rescaled)
            h.display.setHostArea(QRect(0, 0, 1024, 768));
        QVERIFY(tabTo(f, option(focused)->objectName()));
        h.display.setHostArea(QRect(QPoint(), host));
        const QImage ringed = shown();
        QCOMPARE(ringed.size(), plain.size());
        const QRect ring = dynamic_cast<FormSurface *>(f.window())->keyboard().ringRect();
        for (int k = 1; k <= 7; ++k) {
            const int textLeft = placeOf(*option(k), QStyle::SE_RadioButtonContents).left();
            QRect text;
            int covered = 0;
            for (int y = 0; y < plain.height(); ++y)
                for (int x = 0; x < plain.width(); ++x)
                    if (plain.pixel(x, y) != without.at(k - 1).pixel(x, y)) {
                        if (x >= textLeft)
                            text |= QRect(x, y, 1, 1);
                        covered += ringed.pixel(x, y) != plain.pixel(x, y);
                    }
            QVERIFY(!text.isEmpty());
            if (k == focused)
                QVERIFY2(ring.contains(text),
                         qPrintable(QStringLiteral("a ring at %1,%2 %3x%4 around text at %5,%6")
                                        .arg(ring.x())
                                        .arg(ring.y())
                                        .arg(ring.width())
                                        .arg(ring.height())
                                        .arg(text.x())
                                        .arg(text.y())));
            else
                QVERIFY2(!covered,
                         qPrintable(QStringLiteral("the ring covers %1 pixels of option %2")
                                        .arg(covered)
                                        .arg(k)));
        }
    }

    // The window's Enter button looks as the style draws a default button;
    // no other button does.
    void enterButtonIsMarked_data() { addWindowRows(withEnterButtons); }
    void enterButtonIsMarked() {
        QFETCH(QString, place);
        QFETCH(QString, window);
        Harness h(screenFor(place));
        Form &f = reached(h, place, window);
        QVERIFY(!f.defaultButton().isEmpty());
        int buttons = 0;
        for (Control *c : f.controls()) {
            if (c->kind() != Kind::Button || !c->widget())
                continue;
            ++buttons;
            QWidget *b = c->widget();
            const bool enter = c->name() == f.defaultButton();
            QCOMPARE(b->property(DesignStyle::enterProperty).toBool(), enter);
            if (!enter)
                continue;
            const QImage marked = b->grab().toImage();
            b->setProperty(DesignStyle::enterProperty, false);
            const QImage plain = b->grab().toImage();
            b->setProperty(DesignStyle::enterProperty, true);
            QVERIFY2(marked != plain, qPrintable(c->name() + " looks like any other button"));
        }
        QVERIFY(buttons > 0);
    }
};

QTEST_MAIN(tst_keptscale)
#include "tst_keptscale.moc"
