/*
 * Opens the QApplication under a message handler that holds Qt's non-fatal messages and turns its
 * fatal one (no display) into one line on standard error and exit status 1. The previous handler
 * comes back once the application exists, and the held messages are then replayed through it in
 * order, with their categories.
 */
#include "nodisplay.h"

#include <QList>
#include <cstdio>
#include <unistd.h>

namespace {

struct Held {
    QtMsgType type;
    QByteArray category;
    QString message;
};
QList<Held> held;

void holdOrGiveUp(QtMsgType type, const QMessageLogContext &context, const QString &message) {
    if (type != QtFatalMsg) {
        held.append({type, context.category, message});
        return;
    }
    // Only the opening of the platform is fatal here: there is no display.
    const QByteArray display = qgetenv("DISPLAY");
    const QByteArray why = display.isEmpty() ? QByteArrayLiteral("DISPLAY is not set")
                                             : "cannot open DISPLAY " + display;
    std::fprintf(stderr, "ozmaila: no display found to show the program on (%s)\n",
                 why.constData());
    std::fflush(stderr);
    // _exit ends without running atexit handlers or static destructors, and since it never
    // returns, the abort that follows a fatal message never comes.
    _exit(1);
}

} // namespace

std::unique_ptr<QApplication> openApplication(int &argc, char **argv) {
    const QtMessageHandler previous = qInstallMessageHandler(holdOrGiveUp);
    auto app = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(previous);
    for (const Held &h : std::exchange(held, {})) {
        const QMessageLogContext context(nullptr, 0, nullptr, h.category.constData());
        qt_message_output(h.type, context, h.message);
    }
    return app;
}
