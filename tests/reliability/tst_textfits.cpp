// Every caption fits the rectangle its label was designed with, in the
// embedded font, on every screen and in both languages: no text is cut off.

#include "support/harness.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QTest>
#include <functional>

namespace {

struct Visit {
    const char *name;
    std::function<void(Harness &)> reach;
};

void runNbit(Harness &h, int width, bool basque) {
    h.toNbit(width, basque);
    for (const char *bit : {"lblA1", "lblB1", "lblA2", "lblB2"})
        h.click("frmNbit", bit);
    h.click("frmNbit", "cmdBatu");
    for (int i = 0; i < 2 * width + 1; ++i)
        h.ctl("frmNbit", "Timer1").tick();
    h.click("frmNbit", "lblBat");
}

void runOneBit(Harness &h, bool basque) {
    h.toOneBit(basque);
    for (const char *input : {"lblA0", "lblB0", "lblC0"})
        h.click("frmBitbat", input);
    h.click("frmBitbat", "cmdBatu");
    for (int i = 0; i < 13; ++i)
        h.ctl("frmBitbat", "Timer1").tick();
}

const QList<Visit> visits{
    {"notice", [](Harness &h) { h.program.start(); }},
    {"restore notice",
     [](Harness &h) {
         h.toCover();
         h.click("frmPortada", "imgBukatu");
     }},
    {"cover", [](Harness &h) { h.toCover(); }},
    {"menu eu", [](Harness &h) { h.toMenu(true); }},
    {"menu es", [](Harness &h) { h.toMenu(false); }},
    {"chooser eu",
     [](Harness &h) {
         h.toMenu(true);
         h.click("frmAukera", "cmdNBit1");
     }},
    {"chooser es",
     [](Harness &h) {
         h.toMenu(false);
         h.click("frmAukera", "cmdNBit1");
     }},
    {"one-bit eu", [](Harness &h) { runOneBit(h, true); }},
    {"one-bit es", [](Harness &h) { runOneBit(h, false); }},
    {"2 bits", [](Harness &h) { runNbit(h, 2, true); }},
    {"5 bits", [](Harness &h) { runNbit(h, 5, false); }},
    {"7 bits", [](Harness &h) { runNbit(h, 7, true); }},
    {"8 bits", [](Harness &h) { runNbit(h, 8, false); }},
};

} // namespace

class tst_textfits : public QObject {
    Q_OBJECT
private slots:
    void captionsFitTheirLabels_data() {
        QTest::addColumn<int>("visit");
        for (int i = 0; i < visits.size(); ++i)
            QTest::addRow("%s", visits.at(i).name) << i;
    }
    void captionsFitTheirLabels() {
        QFETCH(int, visit);
        Harness h(QSize(800, 600));
        h.display.setHostArea(QRect(0, 0, 1024, 768));
        visits.at(visit).reach(h);
        int checked = 0;
        for (Form *f : h.program.forms()) {
            if (!f->isVisible())
                continue;
            QImage scratch(8, 8, QImage::Format_ARGB32_Premultiplied);
            for (Control *c : f->controls()) {
                const Design &d = c->props();
                if (!c->visible() || d.autoSize)
                    continue;
                if (QWidget *w = c->widget(); w && !c->caption().isEmpty()) {
                    // A button's or an option's text within its widget, indicator included.
                    const QString where = f->name() + "." + c->name();
                    const QFontMetricsF metrics(w->font());
                    const double text =
                        metrics.horizontalAdvance(QString(c->caption()).remove(u'&'));
                    const double room = d.kind == Kind::Option
                                            ? w->width() - (w->sizeHint().width() - text)
                                            : w->width() - 4;
                    QVERIFY2(text <= room + 1, qPrintable(where + " text does not fit"));
                    ++checked;
                    continue;
                }
                if (d.kind != Kind::Label || c->caption().isEmpty())
                    continue;
                QPainter p(&scratch);
                if (f->paintControl(p, *c)) // the screen sets this one out itself
                    continue;
                const QRectF box = f->toPixels().mapRect(QRectF(d.left, d.top, d.width, d.height));
                const double inset = d.borderStyle ? f->borderPixels() : 0;
                const QRectF inside = box.adjusted(inset, inset, -inset, -inset);
                const QFontMetricsF metrics(f->labelFont(d));
                const QRectF needed =
                    metrics.boundingRect(inside, Qt::TextWordWrap | Qt::AlignTop, c->caption());
                // The last line's descent holds ink only under letters that reach down.
                static const QRegularExpression reachesDown(
                    QStringLiteral("[gjpqyQ,;()\\[\\]{}|_/]"));
                const double ink =
                    needed.height() - (c->caption().contains(reachesDown) ? 0 : metrics.descent());
                const QString where = f->name() + "." + c->name() + " \"" + c->caption() + "\"";
                QVERIFY2(needed.width() <= inside.width() + 1, qPrintable(where + " too wide"));
                QVERIFY2(ink <= inside.height() + 1, qPrintable(where + " too tall"));
                ++checked;
            }
        }
        QVERIFY(checked > 0);
    }
};

QTEST_MAIN(tst_textfits)
#include "tst_textfits.moc"
