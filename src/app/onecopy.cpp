#include "onecopy.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocalSocket>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QThread>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <utility>

namespace {

const QByteArray raiseRequest = "raise\n";
const QByteArray raiseAnswer = "ok\n";
// A copy that holds the lock but does not listen yet is starting up.
constexpr int answerWithinMs = 5000;

} // namespace

OneCopy::OneCopy(const QString &folder, const QString &session)
    : base(QDir(folder).filePath(QStringLiteral("ozmaila-") + session)) {
    server.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&server, &QLocalServer::newConnection, this, &OneCopy::answer);
}

OneCopy::~OneCopy() {
    if (lockFd < 0)
        return;
    server.close();
    close(lockFd);
}

QString OneCopy::runtimeFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
}

QString OneCopy::currentSession() {
    // The X display without its screen number, or the Wayland socket's name;
    // the runtime folder is the user's own, so users never share one.
    QString name;
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("xcb")) {
        name = qEnvironmentVariable("DISPLAY");
        name.remove(QRegularExpression(QStringLiteral("\\.\\d+$")));
    } else if (platform == QLatin1String("wayland")) {
        name = QFileInfo(qEnvironmentVariable("WAYLAND_DISPLAY", QStringLiteral("wayland-0")))
                   .fileName();
    }
    name = platform + name;
    return name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9._-]")), QStringLiteral("_"));
}

bool OneCopy::claim() {
    const QByteArray lockPath = QFile::encodeName(base + QStringLiteral(".lock"));
    lockFd = open(lockPath.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    int locked = -1;
    if (lockFd >= 0) {
        do
            locked = flock(lockFd, LOCK_EX | LOCK_NB);
        while (locked != 0 && errno == EINTR);
    }
    if (locked != 0) {
        if (lockFd >= 0 && errno == EWOULDBLOCK) {
            close(std::exchange(lockFd, -1));
            if (!askRunningCopy())
                qWarning("ozmaila: a copy already runs on this display but did not answer");
            return false;
        }
        // No lock can be had at all: better two copies than none.
        qWarning("ozmaila: cannot lock %s; not checking for another copy", lockPath.constData());
        if (lockFd >= 0)
            close(std::exchange(lockFd, -1));
        return true;
    }
    const QString socket = base + QStringLiteral(".socket");
    QLocalServer::removeServer(socket); // left by a copy that was killed
    if (!server.listen(socket))
        qWarning("ozmaila: cannot listen on %s: %s", qPrintable(socket),
                 qPrintable(server.errorString()));
    return true;
}

void OneCopy::answer() {
    while (QLocalSocket *caller = server.nextPendingConnection()) {
        connect(caller, &QLocalSocket::disconnected, caller, &QObject::deleteLater);
        connect(caller, &QLocalSocket::readyRead, this, [this, caller] {
            if (!caller->canReadLine())
                return;
            if (caller->readLine() == raiseRequest) {
                emit anotherStart();
                caller->write(raiseAnswer);
                caller->flush();
            }
            caller->disconnectFromServer();
        });
    }
}

bool OneCopy::askRunningCopy() {
    const QDeadlineTimer deadline(answerWithinMs);
    QLocalSocket socket;
    while (true) {
        socket.connectToServer(base + QStringLiteral(".socket"));
        if (socket.waitForConnected(int(deadline.remainingTime())))
            break;
        if (deadline.hasExpired())
            return false;
        QThread::msleep(50);
    }
    socket.write(raiseRequest);
    if (!socket.waitForBytesWritten(int(deadline.remainingTime())))
        return false;
    while (!socket.canReadLine())
        if (!socket.waitForReadyRead(int(deadline.remainingTime())))
            return false;
    return socket.readLine() == raiseAnswer;
}
