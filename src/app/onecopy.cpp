#include "onecopy.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QThread>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <utility>

namespace {

const QByteArray raiseRequest = "raise\n";
const QByteArray raiseAnswer = "ok\n";
// A copy that holds the lock but does not listen yet is starting up.
constexpr int answerWithinMs = 5000;

// A socket the event loop watches, closed with its watcher.
class WatchedSocket : public QSocketNotifier {
public:
    WatchedSocket(int fd, QObject *owner) : QSocketNotifier(fd, QSocketNotifier::Read, owner) {}
    ~WatchedSocket() override { close(int(socket())); }
};

// The socket's address, or nothing when the path does not fit one.
std::optional<sockaddr_un> addressOf(const QByteArray &path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= qsizetype(sizeof address.sun_path))
        return std::nullopt;
    std::memcpy(address.sun_path, path.constData(), path.size());
    return address;
}

// Waits for the socket to be ready for `events`; false once the deadline passed.
bool waitFor(int fd, short events, const QDeadlineTimer &deadline) {
    pollfd watched{fd, events, 0};
    int ready;
    do
        ready = poll(&watched, 1, int(deadline.remainingTime()));
    while (ready < 0 && errno == EINTR);
    return ready > 0;
}

} // namespace

OneCopy::OneCopy(const QString &folder, const QString &session)
    : base(QFile::encodeName(QDir(folder).filePath(QStringLiteral("ozmaila-") + session))) {}

OneCopy::~OneCopy() {
    if (lockFd < 0)
        return;
    if (listening)
        unlink(base + ".socket");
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
    const QByteArray lockPath = base + ".lock";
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
    listening = listen();
    if (!listening)
        qWarning("ozmaila: cannot listen on %s.socket: %s", base.constData(), strerror(errno));
    return true;
}

bool OneCopy::listen() {
    const QByteArray path = base + ".socket";
    const auto address = addressOf(path);
    if (!address) {
        errno = ENAMETOOLONG;
        return false;
    }
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    unlink(path.constData()); // left by a copy that was killed
    // The runtime folder is the user's own already; the socket is too.
    if (bind(fd, reinterpret_cast<const sockaddr *>(&*address), sizeof *address) != 0 ||
        chmod(path.constData(), 0600) != 0 || ::listen(fd, SOMAXCONN) != 0) {
        const int failure = errno;
        close(fd);
        errno = failure;
        return false;
    }
    auto *watched = new WatchedSocket(fd, this);
    connect(watched, &QSocketNotifier::activated, this, [this, fd] { answer(fd); });
    return true;
}

void OneCopy::answer(int listener) {
    int caller;
    while ((caller = accept4(listener, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC)) >= 0) {
        auto *watched = new WatchedSocket(caller, this);
        connect(watched, &QSocketNotifier::activated, this,
                [this, watched, heard = QByteArray()]() mutable {
                    if (!hear(int(watched->socket()), heard))
                        return;
                    watched->setEnabled(false);
                    watched->deleteLater();
                });
    }
}

// Reads what a later start says; once it has said a line (or hung up), answers
// it and is done with it.
bool OneCopy::hear(int caller, QByteArray &heard) {
    char chunk[64];
    ssize_t got;
    while ((got = recv(caller, chunk, sizeof chunk, 0)) > 0) {
        heard.append(chunk, got);
        if (heard.contains('\n') || heard.size() > raiseRequest.size())
            break;
    }
    if (got < 0 && (errno == EAGAIN || errno == EINTR))
        return false;
    if (heard == raiseRequest) {
        emit anotherStart();
        send(caller, raiseAnswer.constData(), raiseAnswer.size(), MSG_NOSIGNAL);
    }
    return true;
}

bool OneCopy::askRunningCopy() const {
    const QDeadlineTimer deadline(answerWithinMs);
    const auto address = addressOf(base + ".socket");
    if (!address)
        return false;
    int fd;
    while (true) {
        fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd < 0)
            return false;
        if (::connect(fd, reinterpret_cast<const sockaddr *>(&*address), sizeof *address) == 0)
            break;
        close(fd);
        if (deadline.hasExpired())
            return false;
        QThread::msleep(50);
    }
    QByteArray heard;
    bool answered = send(fd, raiseRequest.constData(), raiseRequest.size(), MSG_NOSIGNAL) ==
                    raiseRequest.size();
    while (answered && !heard.contains('\n')) {
        char chunk[16];
        const ssize_t got = waitFor(fd, POLLIN, deadline) ? recv(fd, chunk, sizeof chunk, 0) : -1;
        answered = got > 0;
        if (answered)
            heard.append(chunk, got);
    }
    close(fd);
    return answered && heard == raiseAnswer;
}
