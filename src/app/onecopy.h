#pragma once
// One copy of the program per desktop session.  The first start takes a lock
// in the user's runtime folder, named after the display it shows on, and
// listens on a local socket beside it; a later start on the same display finds
// the lock taken, asks the running copy through the socket to come to the
// front, and ends.  The lock is the kernel's (flock): it goes with the process
// however that ends, so a killed copy leaves nothing that blocks the next
// start, and the stale socket it leaves is replaced.
//
// The socket is a plain Unix one watched by the event loop: Qt's own local
// sockets would load its network library, and the libraries it brings, into
// every start.

#include <QByteArray>
#include <QObject>
#include <QString>

class OneCopy : public QObject {
    Q_OBJECT
public:
    // `folder` holds the lock and the socket; `session` names the display.
    OneCopy(const QString &folder, const QString &session);
    ~OneCopy() override;

    // The folder and session of the display this program shows on.
    static QString runtimeFolder();
    static QString currentSession();

    // True when no other copy runs on the session: this one now holds the lock
    // and answers later starts.  False when another does, after asking it to
    // come to the front.
    bool claim();

signals:
    // A later start asked this copy to come to the front.
    void anotherStart();

private:
    bool listen();
    void answer(int listener);
    bool hear(int caller, QByteArray &heard);
    bool askRunningCopy() const;

    QByteArray base;
    int lockFd = -1;
    bool listening = false;
};
