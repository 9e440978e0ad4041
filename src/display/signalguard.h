#pragma once
// Turns SIGINT, SIGTERM and SIGHUP into a call on the Qt thread: the handler
// only writes the signal's number to a pipe, and a socket notifier on the
// other end calls the given function from the event loop.  One guard at a time.

#include <QObject>
#include <functional>

class QSocketNotifier;

class SignalGuard : public QObject {
    Q_OBJECT
public:
    explicit SignalGuard(std::function<void()> onSignal);
    ~SignalGuard() override; // gives the previous handlers back

    // The last signal delivered to the function, 0 before any.
    int lastSignal() const { return last; }

private:
    void readSignal();

    std::function<void()> onSignal;
    QSocketNotifier *notifier = nullptr;
    int last = 0;
};
