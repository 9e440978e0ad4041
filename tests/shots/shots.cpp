// Renders every scene to PNG, as a student would see the screen:
//   ozmaila-shots OUTDIR [WIDTHxHEIGHT[@RATIO] ...] [--only TEXT]
// Default sizes: 1024x768 and 1920x1080.

#include "scenes.h"

#include "winlayer/fonts.h"

#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QRegularExpression>
#include <algorithm>

namespace {

// Every shown window of the program composed as the screen shows them.
QImage screen(Harness &h, qreal ratio) {
    const QRect host = h.display.hostArea();
    QImage image((QSizeF(host.size()) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::black);
    QPainter p(&image);
    QList<Form *> shown;
    for (Form *f : h.program.forms())
        if (f->isVisible())
            shown.append(f);
    std::stable_sort(shown.begin(), shown.end(),
                     [](Form *a, Form *b) { return a->stackOrder() < b->stackOrder(); });
    for (Form *f : shown) {
        QWidget *w = f->window();
        w->render(&p, w->geometry().topLeft() - host.topLeft(), QRegion(),
                  QWidget::DrawWindowBackground | QWidget::DrawChildren);
    }
    return image;
}

} // namespace

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    installFonts();
    QStringList args = app.arguments().mid(1);
    QString only;
    if (const auto i = args.indexOf("--only"); i >= 0 && i + 1 < args.size()) {
        only = args.at(i + 1);
        args.remove(i, 2);
    }
    if (args.isEmpty()) {
        qWarning("usage: ozmaila-shots OUTDIR [WIDTHxHEIGHT[@RATIO] ...] [--only TEXT]");
        return 2;
    }
    const QString out = args.takeFirst();
    QDir().mkpath(out);
    if (args.isEmpty())
        args = {"1024x768", "1920x1080"};
    const QRegularExpression sizeText(R"((\d+)x(\d+)(?:@([\d.]+))?)");
    for (const QString &sizeArg : args) {
        const auto m = sizeText.match(sizeArg);
        if (!m.hasMatch())
            return 2;
        const QSize size(m.captured(1).toInt(), m.captured(2).toInt());
        const qreal ratio = m.captured(3).isEmpty() ? 1 : m.captured(3).toDouble();
        for (const Scene &scene : scenes()) {
            if (!only.isEmpty() && !scene.name.contains(only))
                continue;
            Harness h(scene.screen.isValid() ? scene.screen : size);
            h.display.setHostArea(QRect(QPoint(), size));
            scene.reach(h);
            h.display.setHostArea(QRect(QPoint(), size)); // a switch on the way moves it
            const QString file = QStringLiteral("%1/%2-%3.png").arg(out, scene.name, sizeArg);
            if (!screen(h, ratio).save(file))
                return 1;
            qInfo("%s", qPrintable(file));
        }
    }
    return 0;
}
