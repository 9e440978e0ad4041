// The n-bit screen as the chosen width lays it out, its operand bits, decimal
// readouts and overflow sign, and its ways out.

#include "nbit/adderfacts.h"
#include "nbit/frmNbit.h"
#include "screens/frmPortada.h"

#include "winlayer/palette.h"

#include <QImage>
#include <QLineF>
#include <QTest>
#include <algorithm>
#include <cmath>

using namespace facts;

namespace {

// Checks the n-bit screen that a width choice brings up: which of its eight adder blocks, wires
// and carry labels show at each width, where they lie, how clicking operand bits drives the
// decimal readouts and the overflow sign, and where each icon leads. Every test builds its own
// Harness and goes to the screen with toNbit(width, language); facts helpers such as enter and
// normalRun set operands and play a run. The local helpers measure geometry: blockRect, onOutline
// and touches decide whether a wire end meets a block's outline, and inkedNames finds where a
// heading's words are painted by comparing two window grabs.
QRectF blockRect(Harness &h, int block) {
    const QString name = QStringLiteral("shpBatura%1").arg(block);
    const Control &s = nbit(h, name);
    return {s.left(), s.top(), s.width(), s.height()};
}

// Within the width of the block outline's border (4 pixels) of its edge.
bool onOutline(const QRectF &r, QPointF p) {
    // The band reaches the same distance outside and inside each edge, so a wire end drawn just
    // short of the outline or just over it still counts.
    constexpr double border = 60;
    const QRectF outer = r.adjusted(-border, -border, border, border);
    const QRectF inner = r.adjusted(border, border, -border, -border);
    return outer.contains(p) && !inner.contains(p);
}

QList<QPointF> ends(const Control &line) {
    return {{line.x1(), line.y1()}, {line.x2(), line.y2()}};
}

// Only the two ends are tested, so a wire that crosses a block's outline without ending on it does
// not touch it.
bool touches(const Control &line, const QRectF &block) {
    for (const QPointF &p : ends(line))
        if (onOutline(block, p))
            return true;
    return false;
}

// Where a label's caption is painted: the centre, in window pixels, of each
// run of pixel columns it inks, left to right.  Gaps narrower than a few
// pixels lie between the letters of one name.
QList<double> inkedNames(Form &form, Control &label) {
    // Grabbing once with the caption and once without it leaves only the caption's own pixels
    // differing; the caption is put back straight away so later checks see the screen unchanged.
    const QImage with = form.window()->grab().toImage();
    const QString caption = label.caption();
    label.setCaption(QString());
    const QImage without = form.window()->grab().toImage();
    label.setCaption(caption);
    // The grabs are in device pixels; ratio converts the label's window-pixel box into image
    // columns, and the centres are divided by it again on the way out.
    const double ratio = with.devicePixelRatio();
    // The scanned box is the label's box mapped to window pixels and shrunk by the form's border
    // width plus one pixel on every side.
    const double inset = form.borderPixels() + 1;
    const QRectF box =
        form.toPixels()
            .mapRect(QRectF(label.left(), label.top(), label.width(), label.height()))
            .adjusted(inset, inset, -inset, -inset);
    const QRect scan(QTransform::fromScale(ratio, ratio).mapRect(box).toRect());
    // A column counts as inked when any pixel in it differs by more than 64 of 255 in some colour
    // channel, so faint anti-aliasing differences between the grabs are not taken for letters.
    const auto inked = [&](int x) {
        for (int y = scan.top(); y <= scan.bottom(); ++y) {
            const QRgb a = with.pixel(x, y), b = without.pixel(x, y);
            if (std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                          std::abs(qBlue(a) - qBlue(b))}) > 64)
                return true;
        }
        return false;
    };
    // Three window pixels, carried through twips into device pixels and rounded up; at a device
    // pixel ratio of 1.5, if the twip factors multiply to 1, the gap is ceil(4.5) = 5 columns.
    const int letterGap = int(std::ceil(3 * ratio * form.pixelsPerTwip() * Form::twipsPerPixel));
    QList<double> centres;
    int from = -1, to = -1;
    for (int x = scan.left(); x <= scan.right(); ++x) {
        if (!inked(x))
            continue;
        // A run of inked columns ends at the first gap wider than letterGap; from 10 to 19 at
        // ratio 2 gives (10 + 19 + 1) / 4 = 7.5 window pixels, the middle of device columns 10 to
        // 20.
        if (from >= 0 && x - to > letterGap) {
            centres << (from + to + 1) / (2 * ratio);
            from = -1;
        }
        if (from < 0)
            from = x;
        to = x;
    }
    // The last run has no gap after it inside the scan, so it is closed here.
    if (from >= 0)
        centres << (from + to + 1) / (2 * ratio);
    return centres;
}

} // namespace

class tst_nbitscreen : public QObject {
    Q_OBJECT
private slots:
    void loadByWidth_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("basque");
        QTest::addColumn<QString>("carryOut");
        // Indexed by width minus 2: the one carry-out label expected to show at each width from 2
        // to 8, so 6 bits expects carryOuts[4], lblCou2.
        const char *carryOuts[] = {"lblCou0", "lblCou4", "lblCou1", "lblCou2",
                                   "lblCou2", "lblCou1", "lblCou2"};
        for (int w = 2; w <= 8; ++w)
            for (bool basque : {true, false})
                QTest::addRow("%d bits, %s", w, basque ? "Basque" : "Spanish")
                    << w << basque << carryOuts[w - 2];
    }
    void loadByWidth() {
        QFETCH(int, width);
        QFETCH(bool, basque);
        QFETCH(QString, carryOut);
        Harness h;
        h.toNbit(width, basque);
        QVERIFY(h.form("frmNbit").isVisible());
        QVERIFY(!h.form("frmZenbat").isVisible());
        QVERIFY(h.form("frmZenbat").isLoaded());
        QCOMPARE(nbit(h, "lblNbit").caption(), basque ? "n biteko ozmaila" : "sumador de n bits");
        QCOMPARE(nbit(h, "cmdPausoka").caption(), basque ? "PAUSOKA" : "A PASOS");
        QCOMPARE(nbit(h, "cmdBatu").caption(), QStringLiteral("+"));

        // blocks holds, per width, the numbers of the blocks that width shows; each block's whole
        // family of labels and wires must be visible exactly when its number is in that list.
        const QList<int> shown = blocks.at(width - 2);
        for (int block = 1; block <= 8; ++block) {
            const QString n = QString::number(block);
            const QStringList family{"shpBatura" + n,    "lblBatura" + n,      "lblA" + n,
                                     "lblB" + n,         "lblAA" + n,          "lblBB" + n,
                                     "lnA" + n,          "lnA" + n + "a",      "lnA" + n + "b",
                                     "lnB" + n,          "lnB" + n + "a",      "lnB" + n + "b",
                                     "lnBatura" + n,     "lnBatura" + n + "a", "lnBatura" + n + "b",
                                     "lblBatura" + n + n};
            for (const QString &name : family)
                QVERIFY2(nbit(h, name).visible() == shown.contains(block), qPrintable(name));
            // The lblBatura n0 label shows whatever the width, and every block's caption keeps its
            // leading spaces.
            QVERIFY(nbit(h, "lblBatura" + n + "0").visible());
            QCOMPARE(nbit(h, "lblBatura" + n).caption(), QStringLiteral("       FA"));
        }
        // From 6 bits up, the carry-in is shown through lblCi0 and lblCin1, below that through
        // lblCi1 and lblCin0; both carry-in labels stay disabled at every width.
        const bool right = width >= 6;
        QCOMPARE(nbit(h, "lblCi0").visible(), right);
        QCOMPARE(nbit(h, "lblCin1").visible(), right);
        QCOMPARE(nbit(h, "lblCi1").visible(), !right);
        QCOMPARE(nbit(h, "lblCin0").visible(), !right);
        QVERIFY(!nbit(h, "lblCin0").enabled());
        QVERIFY(!nbit(h, "lblCin1").enabled());
        for (const char *caption : {"lblCou0", "lblCou4", "lblCou1", "lblCou2"})
            QCOMPARE(nbit(h, caption).visible(), carryOut == caption);
        // Before any run no carry or overflow shows, the busy image is hidden and Timer1 has
        // interval 0.
        for (const QString &label : allCarryLabels)
            QVERIFY(!nbit(h, label).visible());
        QVERIFY(!nbit(h, "lblOverflow").visible());
        QVERIFY(!nbit(h, "imgLanean").visible());
        QCOMPARE(nbit(h, "Timer1").interval(), 0);
    }

    void blocksFollowTheRowTemplates() {
        Harness h;
        h.toNbit(8, true);
        const auto at = [&](const QString &name) {
            const Control &c = nbit(h, name);
            return QPointF(c.left(), c.top());
        };
        // Fixed twip positions at 8 bits: in block 1 the B bit stands left of the A bit, in block
        // 4 the A bit stands left of the B bit.
        QCOMPARE(at("lblB1"), QPointF(6840, 1320));
        QCOMPARE(at("lblA1"), QPointF(7800, 1320));
        QCOMPARE(at("lblA4"), QPointF(4200, 8640));
        QCOMPARE(at("lblB4"), QPointF(5160, 8640));
        QCOMPARE(at("lblBatura77"), QPointF(2280, 5400));
        QCOMPARE(at("lblBatura30"), QPointF(2280, 4680));

        // Every operand and sum wire starts at its block, and every arrowhead
        // ends at the end of its own line.
        for (int block = 1; block <= 8; ++block)
            for (const char *wire : {"lnA%1", "lnB%1", "lnBatura%1"})
                QVERIFY2(
                    touches(nbit(h, QString::fromLatin1(wire).arg(block)), blockRect(h, block)),
                    qPrintable(QString::fromLatin1(wire).arg(block)));
        // lines counts every line control, hidden ones too; a line whose name without its last
        // character names another line is taken as that line's arrowhead.
        int lines = 0, heads = 0;
        for (const Control *c : h.form("frmNbit").controls()) {
            if (c->kind() != Kind::Line)
                continue;
            ++lines;
            // Chopping one character turns, for example, "lnA1a" into "lnA1", its shaft.
            const Control *shaft = h.form("frmNbit").find(c->name().chopped(1));
            if (!shaft || shaft->kind() != Kind::Line)
                continue;
            ++heads;
            QVERIFY2(ends(*shaft).contains(QPointF(c->x2(), c->y2())), qPrintable(c->name()));
            // Each head is 120 twips across and 120 down, so its length is the diagonal hypot(120,
            // 120).
            QCOMPARE(QLineF(c->x1(), c->y1(), c->x2(), c->y2()).length(), std::hypot(120, 120));
        }
        QCOMPARE(lines, 104);
        // 68 heads, two for each of 3 × 8 + 10 = 34 shafts.
        QCOMPARE(heads, 2 * (3 * 8 + 10));
    }

    // The shown carry lines join each block to the next block of its width.
    void carryPathJoinsTheChain_data() { widthRows(); }
    void carryPathJoinsTheChain() {
        QFETCH(int, width);
        Harness h;
        h.toNbit(width, true);
        Form &screen = h.form("frmNbit");
        QList<const Control *> wires;
        // Only shown carry wires, named from "lnC", go into the search; arrowheads are left out
        // because they end on their shaft, not on a block.
        for (const Control *c : screen.controls()) {
            const Control *shaft = screen.find(c->name().chopped(1));
            const bool head = shaft && shaft->kind() == Kind::Line;
            if (c->kind() == Kind::Line && c->visible() && c->name().startsWith("lnC") && !head)
                wires << c;
        }
        // For each adjacent pair of bits, the search starts from every wire touching the lower
        // bit's block and spreads to any wire sharing an end with a wire already reached; the pair
        // is joined once a reached wire touches the next bit's block.
        for (int j = 0; j + 1 < width; ++j) {
            const QRectF from = blockRect(h, blockOf(width, j)),
                         to = blockRect(h, blockOf(width, j + 1));
            QList<const Control *> reached;
            for (const Control *w : wires)
                if (touches(*w, from))
                    reached << w;
            bool joined = false;
            // reached grows while it is walked, so the loop goes by index and rereads its size on
            // each pass.
            for (qsizetype i = 0; i < reached.size() && !joined; ++i) {
                joined = touches(*reached[i], to);
                for (const Control *w : wires)
                    if (!reached.contains(w))
                        for (const QPointF &p : ends(*reached[i]))
                            if (ends(*w).contains(p)) {
                                // One shared end is enough; the break keeps a wire from being
                                // appended twice.
                                reached << w;
                                break;
                            }
            }
            QVERIFY2(joined, qPrintable(QStringLiteral("bit %1 to bit %2").arg(j).arg(j + 1)));
        }
    }

    void operandWeights_data() { widthRows(); }
    void operandWeights() {
        QFETCH(int, width);
        Harness h;
        h.toNbit(width, true);
        // Bit j alone set in both operands: each readout shows 1 << j and the sum 2 << j, so j = 3
        // gives 8, 8 and 16.
        for (int j = 0; j < width; ++j) {
            const int block = blockOf(width, j);
            const QString weight = QString::number(1 << j);
            for (const char *operand : {"A", "B"}) {
                const QString name = QStringLiteral("lbl%1%2").arg(operand).arg(block);
                const QString readout = QStringLiteral("lblHamartar%1").arg(operand);
                QVERIFY(h.click("frmNbit", name));
                QCOMPARE(nbit(h, name).caption(), QStringLiteral("1"));
                QCOMPARE(nbit(h, name).borderStyle(), 1);
                QCOMPARE(nbit(h, readout).caption(), weight);
            }
            QCOMPARE(nbit(h, "lblHamartarS").caption(), QString::number(2 << j));
            // Clicking again clears each bit back to 0 with no border, so the next bit starts from
            // an all-zero screen.
            for (const char *operand : {"A", "B"}) {
                const QString name = QStringLiteral("lbl%1%2").arg(operand).arg(block);
                QVERIFY(h.click("frmNbit", name));
                QCOMPARE(nbit(h, name).caption(), QStringLiteral("0"));
                QCOMPARE(nbit(h, name).borderStyle(), 0);
                QCOMPARE(nbit(h, QStringLiteral("lblHamartar%1").arg(operand)).caption(),
                         QStringLiteral("0"));
            }
            QCOMPARE(nbit(h, "lblHamartarS").caption(), QStringLiteral("0"));
        }
        // The blocks the width hides cannot be clicked.
        for (int block = 1; block <= 8; ++block)
            if (!blocks.at(width - 2).contains(block))
                QVERIFY(!h.click("frmNbit", QStringLiteral("lblA%1").arg(block)));
    }

    void overflowAtTheLimit_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("basque");
        // Basque at even widths and Spanish at odd ones, so both languages are seen.
        for (int w = 2; w <= 8; ++w)
            QTest::addRow("%d bits", w) << w << (w % 2 == 0);
    }
    void overflowAtTheLimit() {
        QFETCH(int, width);
        QFETCH(bool, basque);
        Harness h;
        h.toNbit(width, basque);
        const int l = limit(width);
        // The test expects limit(width) plus 0 to show no overflow and one more to overflow, with
        // the sum's colour switching between qbColor(13) and qbColor(9).
        enter(h, width, l, 0);
        QCOMPARE(nbit(h, "lblHamartarA").caption(), QString::number(l));
        QCOMPARE(nbit(h, "lblHamartarS").caption(), QString::number(l));
        QVERIFY(!nbit(h, "lblOverflow").visible());
        QCOMPARE(nbit(h, "lblHamartarS").foreColor(), qbColor(13));

        const QString lowB = QStringLiteral("lblB%1").arg(blockOf(width, 0));
        h.click("frmNbit", lowB);
        QCOMPARE(nbit(h, "lblHamartarS").caption(), QString::number(l + 1));
        QVERIFY(nbit(h, "lblOverflow").visible());
        QCOMPARE(nbit(h, "lblOverflow").caption(), QStringLiteral("OVERFLOW"));
        QCOMPARE(nbit(h, "lblHamartarS").foreColor(), qbColor(9));

        h.click("frmNbit", lowB);
        QCOMPARE(nbit(h, "lblHamartarS").caption(), QString::number(l));
        QVERIFY(!nbit(h, "lblOverflow").visible());
        QCOMPARE(nbit(h, "lblHamartarS").foreColor(), qbColor(13));

        // Both operands switched at once: A cleared and B at the limit gives 2 × l, which also
        // overflows.
        enter(h, width, 0, l);
        QCOMPARE(nbit(h, "lblHamartarS").caption(), QString::number(2 * l));
        QCOMPARE(nbit(h, "lblOverflow").visible(), true);
    }

    void waysOut_data() {
        QTest::addColumn<QString>("icon");
        QTest::addColumn<bool>("basque");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("chartStays");
        QTest::newRow("back") << "imgAurr" << true << "frmAukera" << false;
        QTest::newRow("back, Spanish") << "imgAurr" << false << "frmAukera" << false;
        QTest::newRow("home") << "imgEtxe" << true << "frmPortada" << true;
        QTest::newRow("exit") << "imgBukatu" << true << QString() << true;
    }
    void waysOut() {
        QFETCH(QString, icon);
        QFETCH(bool, basque);
        QFETCH(QString, shown);
        QFETCH(bool, chartStays);
        Harness h;
        h.toNbit(4, basque);
        // The chart window is opened first so each way out can be checked on whether it keeps the
        // chart.
        h.click("frmNbit", "lblBat");
        QVERIFY(h.form("frmBalioak").isVisible());
        QVERIFY(h.click("frmNbit", icon));
        QVERIFY(!h.form("frmNbit").isLoaded());
        // An empty target means the exit icon, which ends the program instead of showing a screen.
        if (shown.isEmpty()) {
            QVERIFY(h.ending.ended);
            return;
        }
        QVERIFY(h.form(shown).isVisible());
        QCOMPARE(h.form("frmBalioak").isVisible(), chartStays);
        QCOMPARE(h.form("frmBalioak").isLoaded(), chartStays);
        // Home unloads the menu and the width chooser; back leaves the chooser loaded but hidden
        // and the menu captioned in the chosen language.
        if (shown == "frmPortada") {
            QVERIFY(!h.form("frmAukera").isLoaded());
            QVERIFY(!h.form("frmZenbat").isLoaded());
        } else {
            QCOMPARE(h.ctl("frmAukera", "lblNBit1").caption(),
                     basque ? "n biteko ozmaila" : "sumador de n bits");
            QVERIFY(h.form("frmZenbat").isLoaded()); // hidden, as the menu left it
        }
    }

    // Each name of the result row's heading and of the readouts' heading stands
    // centred over the digit it labels.  The carry-in "C0" has no digit in the
    // row and is not painted.
    void headingNamesStandOverTheirDigits_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<QSize>("screen");
        for (int w = 2; w <= 8; ++w)
            for (const QSize screen : {QSize(1024, 768), QSize(1920, 1080)})
                QTest::addRow("%d bits, %dx%d", w, screen.width(), screen.height()) << w << screen;
    }
    void headingNamesStandOverTheirDigits() {
        QFETCH(int, width);
        QFETCH(QSize, screen);
        Harness h(screen);
        h.toNbit(width, true);
        h.display.setHostArea(QRect(QPoint(), screen)); // as the virtual display scales
        Form &form = h.form("frmNbit");
        // At this width: the time, the carry out under "ov" (the digit after
        // the sum digits, the overflow digit at 8 bits), the sum digits, the
        // carries; every name in the heading, in that order.
        QStringList names{"T", "ov"},
            resultRow{"lblDenb", width < 8 ? QStringLiteral("lblS%1").arg(width) : "lblOv"};
        // At 3 bits, names becomes T, ov, s2, s1, s0, C3, C2, C1 and resultRow lblDenb, lblS3,
        // lblS2, lblS1, lblS0, lblC3, lblC2, lblC1; the comma operator appends to both lists in
        // one statement.
        for (int j = width - 1; j >= 0; --j)
            names << QStringLiteral("s%1").arg(j), resultRow << QStringLiteral("lblS%1").arg(j);
        for (int k = width; k >= 1; --k)
            names << QStringLiteral("C%1").arg(k), resultRow << QStringLiteral("lblC%1").arg(k);
        QStringList captionNames;
        // Each name is a run of letters followed by at most one digit, read from the heading
        // caption in order.
        static const QRegularExpression rowName(QStringLiteral("[A-Za-z]+\\d?"));
        for (auto it = rowName.globalMatch(form.ctl("lblBat").caption()); it.hasNext();)
            captionNames << it.next().captured();
        QCOMPARE(captionNames, names);
        const QList<std::pair<QString, QStringList>> headings{
            {"lblBat", resultRow},
            {"lblHamarABS", {"lblHamartarA", "lblHamartarB", "lblHamartarS"}},
        };
        for (const auto &[heading, digits] : headings) {
            // The painted words must match the digits one to one, left to right, each within 3
            // window pixels of the digit control's centre mapped from twips.
            const QList<double> names = inkedNames(form, form.ctl(heading));
            QCOMPARE(names.size(), digits.size());
            for (qsizetype i = 0; i < digits.size(); ++i) {
                const Control &d = form.ctl(digits[i]);
                const double centre = form.toPixels().map(QPointF(d.left() + d.width() / 2, 0)).x();
                QVERIFY2(std::abs(names[i] - centre) <= 3,
                         qPrintable(QStringLiteral("%1 over %2: %3 pixels off")
                                        .arg(heading, digits[i])
                                        .arg(names[i] - centre)));
            }
        }
    }

    // A width chosen while the n-bit screen is up at another width lays the
    // screen out at the chosen width, as a first choice does; the same width
    // brings back the screen as it was.
    void aWidthChoiceAlwaysGivesThatWidth_data() {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        QTest::newRow("8 bits, then 4") << 8 << 4;
        QTest::newRow("2 bits, then 7") << 2 << 7;
        QTest::newRow("5 bits, then 5 again") << 5 << 5;
    }
    void aWidthChoiceAlwaysGivesThatWidth() {
        QFETCH(int, first);
        QFETCH(int, second);
        // fresh shows the screen as a first choice of the second width lays it out, for
        // comparison.
        Harness h, fresh;
        h.toNbit(first, true);
        enter(h, first, limit(first), 1);
        normalRun(h, first);
        // Taken after a full run, so choosing the same width again is shown to keep that run's
        // results.
        const QStringList finished = snapshot(h.form("frmNbit"));
        // The menu stays up behind the n-bit screen, and its chooser with it.
        QVERIFY(h.click("frmAukera", "cmdNBit1"));
        QVERIFY(h.click("frmZenbat", QStringLiteral("Option%1").arg(second - 1)));
        QVERIFY(h.click("frmZenbat", "cmdOnartu"));
        QVERIFY(h.form("frmNbit").isVisible());
        fresh.toNbit(second, true);
        QCOMPARE(snapshot(h.form("frmNbit")),
                 first == second ? finished : snapshot(fresh.form("frmNbit")));
    }

    // Leaving and coming back starts from the design state.
    void aNewVisitStartsAfresh() {
        Harness h;
        h.toNbit(3, true);
        enter(h, 3, 5, 6);
        normalRun(h, 3);
        h.click("frmNbit", "imgAurr");
        h.click("frmAukera", "cmdNBit1");
        h.click("frmZenbat", "Option2");
        h.click("frmZenbat", "cmdOnartu");
        // Option2 is the third option, 3 bits again; every control is back at its design value.
        QCOMPARE(nbit(h, "lblHamartarA").caption(), QStringLiteral("0"));
        QCOMPARE(nbit(h, "lblA1").caption(), QStringLiteral("0"));
        QCOMPARE(nbit(h, "cmdBatu").caption(), QStringLiteral("+"));
        QVERIFY(!nbit(h, "lblEm1").visible());
        // kont has counted the one earlier run and is not reset by the new visit.
        QCOMPARE(int(h.program.nbit().kont()), 1); // the window's variables outlive it
        enter(h, 3, 5, 6);
        normalRun(h, 3);
        // 5 + 6 = 11, binary 1011, so at 3 bits the digit above the sum, lblS3, is 1.
        QCOMPARE(nbit(h, "lblS3").caption(), QStringLiteral("1"));
    }
};

// Builds the test program's main, which runs each private slot once per row of its _data slot.
QTEST_MAIN(tst_nbitscreen)
#include "tst_nbitscreen.moc"
