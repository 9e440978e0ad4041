#include "onecopy.h"

#include "display/platformDisplay.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QSocketNotifier>
#include <QThread>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <poll.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

const QByteArray raiseRequest = "raise\n";
const QByteArray raiseAnswer = "ok\n";
// A copy that holds the lock but does not listen yet is starting up.
constexpr int answerWithinMs = 5000;
// A later start says its line as it connects: callers that stay silent are
// dropped, and only a few are heard at once, so that idle connections can
// neither use up the program's files nor keep a later start waiting.
constexpr int silentForMs = 1000;
constexpr std::size_t heardAtOnce = 8;
// An accept that fails for want of files is tried again after a rest, not at
// once and for ever.
constexpr int restAfterFailedAcceptMs = 200;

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
    : folderPath(folder), name(QFile::encodeName(QStringLiteral("ozmaila-") + session)) {
    silence.setInterval(silentForMs / 4);
    connect(&silence, &QTimer::timeout, this, &OneCopy::dropSilent);
}

OneCopy::~OneCopy() {
    while (!callers.empty())
        drop(callers.begin());
    if (listener)
        unlinkat(folder.get(), socketName().constData(), 0);
}

QString OneCopy::runtimeFolder() {
    const QString set = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!set.isEmpty())
        return set;
    const passwd *user = getpwuid(geteuid());
    return QDir::tempPath() + QStringLiteral("/runtime-") +
           (user ? QString::fromLocal8Bit(user->pw_name) : QString::number(geteuid()));
}

QString OneCopy::currentSession() {
    const QString platform = QGuiApplication::platformName();
    return sessionOf(platform, platform == QLatin1String("xcb")
                                   ? QString::fromLocal8Bit(shownXDisplay())
                                   : qEnvironmentVariable("WAYLAND_DISPLAY"));
}

QString OneCopy::sessionOf(const QString &platform, QString display) {
    // The runtime folder is the user's own, so users never share a session.
    if (platform == QLatin1String("xcb")) {
        display.remove(QRegularExpression(QStringLiteral("\\.\\d+$")));
        display.remove(QRegularExpression(QStringLiteral("^unix(?=:)")));
    } else if (platform == QLatin1String("wayland")) {
        display = QFileInfo(display.isEmpty() ? QStringLiteral("wayland-0") : display).fileName();
    } else {
        display.clear();
    }
    QString session = platform + display;
    return session.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9._-]")),
                           QStringLiteral("_"));
}

bool OneCopy::claim() {
    QString why;
    folder = ownFiles::privateFolder(folderPath, why);
    if (!folder) {
        qWarning("ozmaila: not checking for another copy: the runtime folder %s is unsafe (%s)",
                 qPrintable(folderPath), qPrintable(why));
        return true;
    }
    struct stat info {};
    lock = ownFiles::ownRegularFile(folder.get(), name + ".lock", O_RDWR | O_CREAT, info);
    int locked = -1;
    if (lock) {
        do
            locked = flock(lock.get(), LOCK_EX | LOCK_NB);
        while (locked != 0 && errno == EINTR);
    }
    if (locked != 0) {
        const bool taken = lock && errno == EWOULDBLOCK;
        lock = ownFiles::Descriptor();
        if (taken) {
            if (!askRunningCopy())
                qWarning("ozmaila: a copy already runs on this display but did not answer");
            return false;
        }
        // No lock can be had at all: better two copies than none.
        qWarning("ozmaila: cannot lock %s/%s.lock; not checking for another copy",
                 qPrintable(folderPath), name.constData());
        return true;
    }
    if (!listen())
        qWarning("ozmaila: cannot listen on %s/%s.socket: %s", qPrintable(folderPath),
                 name.constData(), strerror(errno));
    return true;
}

bool OneCopy::listen() {
    const QByteArray path = socketPath();
    const auto address = addressOf(path);
    if (!address) {
        errno = ENAMETOOLONG;
        return false;
    }
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    unlinkat(folder.get(), socketName().constData(), 0); // left by a copy that was killed
    // The runtime folder is the user's own already; the socket is too.
    if (bind(fd, reinterpret_cast<const sockaddr *>(&*address), sizeof *address) != 0 ||
        fchmodat(folder.get(), socketName().constData(), 0600, 0) != 0 ||
        ::listen(fd, SOMAXCONN) != 0) {
        const int failure = errno;
        close(fd);
        errno = failure;
        return false;
    }
    listener = new WatchedSocket(fd, this);
    connect(listener, &QSocketNotifier::activated, this, &OneCopy::answer);
    return true;
}

void OneCopy::answer() {
    const int listening = int(listener->socket());
    while (true) {
        const int caller = accept4(listening, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (caller >= 0)
            take(caller);
        else if (errno != EINTR && errno != ECONNABORTED)
            break;
    }
    if (errno == EAGAIN || errno == EWOULDBLOCK)
        return;
    // Out of files, most likely: the listener would wake again at once.
    listener->setEnabled(false);
    QTimer::singleShot(restAfterFailedAcceptMs, listener, [l = listener] { l->setEnabled(true); });
}

void OneCopy::take(int fd) {
    if (callers.size() == heardAtOnce)
        drop(callers.begin());
    callers.push_back({fd,
                       new QSocketNotifier(fd, QSocketNotifier::Read, this),
                       {},
                       QDeadlineTimer(silentForMs)});
    const auto caller = std::prev(callers.end());
    connect(
        caller->watch, &QSocketNotifier::activated, this, [this, caller, watch = caller->watch] {
            if (watch->isEnabled() && hear(*caller)) // a dropped caller's watcher stays disabled
                drop(caller);
        });
    // A later start has most often said its line by now.
    if (hear(*caller))
        drop(caller);
    else if (!silence.isActive())
        silence.start();
}

// Reads what a later start says; once it has said a line (or hung up), answers
// it and is done with it.
bool OneCopy::hear(Caller &caller) {
    char chunk[64];
    ssize_t got;
    while ((got = recv(caller.fd, chunk, sizeof chunk, 0)) > 0) {
        caller.heard.append(chunk, got);
        if (caller.heard.contains('\n') || caller.heard.size() > raiseRequest.size())
            break;
    }
    if (got < 0 && (errno == EAGAIN || errno == EINTR))
        return false;
    if (caller.heard == raiseRequest) {
        emit anotherStart();
        send(caller.fd, raiseAnswer.constData(), raiseAnswer.size(), MSG_NOSIGNAL);
    }
    return true;
}

void OneCopy::drop(Callers::iterator caller) {
    // Its watcher may be the one calling: it goes once that is over.
    caller->watch->setEnabled(false);
    caller->watch->deleteLater();
    close(caller->fd);
    callers.erase(caller);
}

void OneCopy::dropSilent() {
    while (!callers.empty() && callers.front().droppedAt.hasExpired())
        drop(callers.begin());
    if (callers.empty())
        silence.stop();
}

QByteArray OneCopy::socketName() const {
    return name + ".socket";
}

QByteArray OneCopy::socketPath() const {
    return QFile::encodeName(folderPath) + '/' + socketName();
}

bool OneCopy::askRunningCopy() const {
    const QDeadlineTimer deadline(answerWithinMs);
    const auto address = addressOf(socketPath());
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
