// Renders every scene to PNG, as a student would see the screen:
//   ozmaila-shots OUTDIR [WIDTHxHEIGHT[@RATIO] ...] [--only TEXT] [--jobs N]
// Default sizes: 1024x768 and 1920x1080.  Beside each shot, what the program
// announced to a screen reader on the way there (SCENE-SIZE.announced.txt),
// and once for each scene what a screen reader then finds on the screen
// (SCENE.spoken.txt).
//
// Each scene is rendered at each size by a process of its own, N at a time
// (by default one for each processor): a process keeps some of what it drew
// (glyphs, for one), which at 4K changes a few pixels of what it draws later,
// and a shot must not depend on the shots taken before it.

#include "sceneSteps.h"
#include "spokenText.h"

#include "winlayer/fonts.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>
#include <algorithm>

namespace {

// Every shown window of the program composed as the screen shows them.
QImage screen(Harness &h, qreal ratio) {
    const QRect host = h.display.hostArea();
    QImage image((QSizeF(host.size()) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::black);
    QPainter p(&image);
    for (Form *f : shownForms(h)) {
        QWidget *w = f->window();
        w->render(&p, w->geometry().topLeft() - host.topLeft(), QRegion(),
                  QWidget::DrawWindowBackground | QWidget::DrawChildren);
    }
    return image;
}

bool write(const QString &file, const QString &text) {
    QFile f(file);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(text.toUtf8()) >= 0;
}

// One scene at one size, in this process: "--one SCENE SIZE OUTDIR [--spoken]".
int renderOne(const QStringList &args) {
    const QString name = args.value(1), sizeArg = args.value(2), out = args.value(3);
    const auto scene = std::find_if(scenes().cbegin(), scenes().cend(),
                                    [&](const Scene &s) { return s.name == name; });
    const auto m = QRegularExpression(R"((\d+)x(\d+)(?:@([\d.]+))?)").match(sizeArg);
    if (scene == scenes().cend() || !m.hasMatch())
        return 2;
    const QSize size(m.captured(1).toInt(), m.captured(2).toInt());
    const qreal ratio = m.captured(3).isEmpty() ? 1 : m.captured(3).toDouble();
    listenAsScreenReader();
    Harness h(scene->screen.isValid() ? scene->screen : size);
    h.display.setHostArea(QRect(QPoint(), size));
    scene->reach(h);
    h.display.setHostArea(QRect(QPoint(), size)); // a switch on the way moves it
    const QString file = QStringLiteral("%1/%2-%3.png").arg(out, name, sizeArg);
    if (!screen(h, ratio).save(file))
        return 1;
    qInfo("%s", qPrintable(file));
    afterHandler(); // the news is told once the last handler is done
    // The way there depends on the size (the notice shows on other screens),
    // what the screen reader finds at the end does not.
    const QString base = QStringLiteral("%1/%2").arg(out, name);
    const bool written =
        write(QStringLiteral("%1-%2.announced.txt").arg(base, sizeArg), takeAnnouncements()) &&
        (!args.contains("--spoken") || write(base + ".spoken.txt", spokenWindows(h)));
    return written ? 0 : 1;
}

// Runs the tool once for each list of arguments, `jobs` at a time; returns
// how many runs failed.
int runEach(const QList<QStringList> &runs, int jobs) {
    int failed = 0, running = 0;
    qsizetype next = 0;
    QEventLoop loop;
    std::function<void()> startMore = [&] {
        for (; running < jobs && next < runs.size(); ++next) {
            auto *p = new QProcess(&loop);
            p->setProcessChannelMode(QProcess::ForwardedChannels);
            const QStringList args = runs.at(next);
            QObject::connect(p, &QProcess::finished, &loop,
                             [&, p, args](int code, QProcess::ExitStatus status) {
                                 if (status != QProcess::NormalExit || code != 0) {
                                     qWarning("failed: %s", qPrintable(args.join(' ')));
                                     ++failed;
                                 }
                                 p->deleteLater();
                                 --running;
                                 startMore();
                                 if (running == 0)
                                     loop.quit();
                             });
            p->start(QCoreApplication::applicationFilePath(), args);
            if (!p->waitForStarted()) {
                qWarning("cannot start: %s", qPrintable(p->errorString()));
                ++failed;
                delete p;
                continue;
            }
            ++running;
        }
    };
    startMore();
    if (running > 0)
        loop.exec();
    return failed;
}

QString option(QStringList &args, const QString &name) {
    const auto i = args.indexOf(name);
    if (i < 0 || i + 1 >= args.size())
        return {};
    const QString value = args.at(i + 1);
    args.remove(i, 2);
    return value;
}

} // namespace

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    installFonts();
    QStringList args = app.arguments().mid(1);
    if (args.value(0) == "--one")
        return renderOne(args);
    const QString only = option(args, "--only");
    const QString jobsArg = option(args, "--jobs");
    const int jobs = jobsArg.isEmpty() ? QThread::idealThreadCount() : std::max(1, jobsArg.toInt());
    if (args.isEmpty()) {
        qWarning("usage: ozmaila-shots OUTDIR [WIDTHxHEIGHT[@RATIO] ...] [--only TEXT] [--jobs N]");
        return 2;
    }
    const QString out = args.takeFirst();
    QDir().mkpath(out);
    if (args.isEmpty())
        args = {"1024x768", "1920x1080"};
    QList<QStringList> runs;
    for (const QString &sizeArg : args)
        for (const Scene &scene : scenes())
            if (only.isEmpty() || scene.name.contains(only)) {
                runs.append({"--one", scene.name, sizeArg, out});
                if (sizeArg == args.first())
                    runs.last() << "--spoken";
            }
    return runEach(runs, jobs) == 0 ? 0 : 1;
}
