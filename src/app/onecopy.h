#pragma once
// One copy of the program per desktop session.  The first start takes a lock
// in the user's runtime folder, named after the display it shows on, and
// listens on a local socket beside it; a later start on the same display finds
// the lock taken, asks the running copy through the socket to come to the
// front, and ends.  The lock is the kernel's (flock): it goes with the process
// however that ends, so a killed copy leaves nothing that blocks the next
// start, and the stale socket it leaves is replaced.
//
// The runtime folder is used only when it is the user's own with mode 0700:
// in a folder another user made first, that user could answer for a running
// copy and so stop every start.  Without one the program runs unchecked.
//
// The socket is a plain Unix one watched by the event loop: Qt's own local
// sockets would load its network library, and the libraries it brings, into
// every start.

#include "winlayer/ownFiles.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <QObject>
#include <QString>
#include <QTimer>
#include <list>

class QSocketNotifier;

class OneCopy : public QObject {
    Q_OBJECT
public:
    // `folder` holds the lock and the socket; `session` names the display.
    OneCopy(const QString &folder, const QString &session);
    ~OneCopy() override;

    // The user's runtime folder, where Qt would look for it: XDG_RUNTIME_DIR,
    // else runtime-USER in the temporary folder.
    static QString runtimeFolder();
    // The session of the display Qt shows this program on.
    static QString currentSession();
    // The session a platform's display name stands for: an X display without
    // its screen number, the local host written or not (":80" and "unix:80.0"
    // are one), or a Wayland socket's name.
    static QString sessionOf(const QString &platform, QString display);

    // True when no other copy runs on the session: this one now holds the lock
    // and answers later starts (or cannot check, and said so).  False when
    // another does, after asking it to come to the front.
    bool claim();

signals:
    // A later start asked this copy to come to the front.
    void anotherStart();

private:
    // A connection to the socket, heard until it has said its line.
    struct Caller {
        int fd;
        QSocketNotifier *watch;
        QByteArray heard;
        QDeadlineTimer droppedAt; // still silent then
    };
    using Callers = std::list<Caller>;

    bool listen();
    void answer();
    void take(int fd);
    bool hear(Caller &caller);
    void drop(Callers::iterator caller);
    void dropSilent();
    QByteArray socketName() const;
    QByteArray socketPath() const;
    bool askRunningCopy() const;

    QString folderPath;
    QByteArray name; // of the lock and the socket, less their endings
    ownFiles::Descriptor folder;
    ownFiles::Descriptor lock;
    QSocketNotifier *listener = nullptr;
    Callers callers; // the oldest first
    QTimer silence;
};
