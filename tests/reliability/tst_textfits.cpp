// Every caption fits the rectangle its label was designed with, in the
// embedded font, on every screen and in both languages: no text is cut off.
// And no text touches a frame around it (its own border, a block's frame or
// a box it stands in): its glyphs keep a margin inside, at every scale.

#include "support/harness.h"
#include "winlayer/laidOutText.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <QTest>
#include <functional>

namespace {

struct Visit {
    const char *name;
    std::function<void(Harness &)> reach;
};

// Every bit of both operands set: the widest readouts, three digits from 7
// bits on.
void runNbit(Harness &h, int width, bool basque) {
    h.toNbit(width, basque);
    for (int k = 1; k <= width; ++k)
        for (const char *operand : {"lblA", "lblB"})
            h.click("frmNbit", operand + QString::number(k));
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

// The room a text keeps inside a frame around it, in pixels of the 1024 by 768
// design: three, scaled with the window.
constexpr double marginPixels = 3;
// A pixel this opaque is ink a person sees; the fainter ones only blend an
// edge into the background.
constexpr int seenAlpha = 96;

// The pixels a label's text inks on its window: the label painted alone on a
// clear image as the window paints it, its own border left out.
QRect inkOf(Form &f, const Control &c) {
    QImage image(f.window()->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const Design &d = c.props();
    const QRectF box = f.labelPixels(d);
    if (!f.paintControl(p, c)) {
        const double inset = d.borderStyle ? f.borderPixels() : 0;
        p.setFont(f.labelFont(d));
        p.setPen(Qt::black);
        p.setClipRect(box);
        laidOutText::draw(p, box.adjusted(inset, inset, -inset, -inset), Form::labelFlags(d),
                          c.caption());
    }
    if (d.borderStyle) { // a screen that paints a label paints its border too
        p.setClipping(false);
        p.setCompositionMode(QPainter::CompositionMode_Clear);
        const double band = f.borderPixels() + 1;
        QPainterPath ring;
        ring.addRect(box.adjusted(-1, -1, 1, 1));
        ring.addRect(box.adjusted(band, band, -band, -band));
        p.fillPath(ring, Qt::transparent);
    }
    p.end();
    QRect ink;
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(line[x]) >= seenAlpha)
                ink |= QRect(x, y, 1, 1);
    }
    return ink;
}

struct Frame {
    QString name;
    QRectF inside; // window pixels within its line
};

// The frames a window shows: boxed labels and the rectangles of shapes.
QList<Frame> framesOf(const Form &f) {
    QList<Frame> frames;
    const double k = f.pixelsPerTwip() * Form::twipsPerPixel;
    for (const Control *c : f.controls()) {
        const Design &d = c->props();
        if (!c->visible())
            continue;
        if (d.kind == Kind::Label && d.borderStyle) {
            const double line = f.borderPixels();
            frames.append({c->name(), f.labelPixels(d).adjusted(line, line, -line, -line)});
        } else if (d.kind == Kind::Shape && d.shapeType == ShapeType::Rectangle &&
                   d.borderWidth > 0) {
            const double line = d.borderWidth * k;
            frames.append(
                {c->name(), f.toPixels().mapRect(d.rect()).adjusted(line, line, -line, -line)});
        }
    }
    return frames;
}

QString describe(const QRectF &r) {
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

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

    // Each text inside a frame (its own border, or one it stands in) keeps a
    // margin from the frame's line on all four sides, at 800 by 600, at the
    // design's size and fitted to 1920 by 1080.
    void textKeepsAMarginInsideItsFrame_data() {
        QTest::addColumn<int>("visit");
        QTest::addColumn<QSize>("host");
        for (const QSize host : {QSize(800, 600), QSize(1024, 768), QSize(1920, 1080)})
            for (int i = 0; i < visits.size(); ++i)
                QTest::addRow("%s %dx%d", visits.at(i).name, host.width(), host.height())
                    << i << host;
    }
    void textKeepsAMarginInsideItsFrame() {
        QFETCH(int, visit);
        QFETCH(QSize, host);
        Harness h(QSize(800, 600));
        h.display.setHostArea(QRect(QPoint(), host));
        visits.at(visit).reach(h);
        h.display.setHostArea(QRect(QPoint(), host)); // a switch on the way moves it
        int framed = 0;
        QStringList touching;
        for (Form *f : h.program.forms()) {
            if (!f->isVisible())
                continue;
            const double margin = marginPixels * f->pixelsPerTwip() * Form::twipsPerPixel;
            const QList<Frame> frames = framesOf(*f);
            for (Control *c : f->controls()) {
                if (c->kind() != Kind::Label || !c->visible() || c->caption().trimmed().isEmpty())
                    continue;
                const QRectF ink = inkOf(*f, *c);
                if (ink.isEmpty())
                    continue;
                for (const Frame &frame : frames) {
                    if (frame.name != c->name() && !frame.inside.contains(ink.center()))
                        continue;
                    ++framed;
                    if (!frame.inside.adjusted(margin, margin, -margin, -margin).contains(ink))
                        touching << QStringLiteral("%1.%2 \"%3\" inks %4 in %5 (inside %6)")
                                        .arg(f->name(), c->name(), c->caption().simplified(),
                                             describe(ink), frame.name, describe(frame.inside));
                }
            }
        }
        QVERIFY2(touching.isEmpty(), qPrintable(touching.join(QStringLiteral("\n"))));
        QVERIFY(framed > 0);
    }
};

QTEST_MAIN(tst_textfits)
#include "tst_textfits.moc"
