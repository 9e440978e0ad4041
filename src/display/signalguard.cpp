/*
 * Sets handlers for the guarded signals that write the signal's number as one byte into a pipe
 * held in this file's globals. A Qt socket notifier on the read end calls readSignal from the
 * event loop, and readSignal calls the stored function. The destructor puts back the saved
 * handlers and closes the pipe, so a later guard can start.
 */
#include "signalguard.h"

#include <QSocketNotifier>
#include <array>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr std::array guardedSignals{SIGINT, SIGTERM, SIGHUP};

int pipeFds[2] = {-1, -1};
struct sigaction previousActions[guardedSignals.size()];

// Runs inside the signal handler. Restoring errno keeps the interrupted code's value. Because the
// write end is non-blocking, a full pipe drops the byte instead of blocking the handler.
void writeSignal(int signo) {
    const int savedErrno = errno;
    const unsigned char byte = static_cast<unsigned char>(signo);
    [[maybe_unused]] const ssize_t n = write(pipeFds[1], &byte, 1);
    errno = savedErrno;
}

} // namespace

SignalGuard::SignalGuard(std::function<void()> function) : onSignal(std::move(function)) {
    if (pipeFds[0] >= 0 || pipe2(pipeFds, O_CLOEXEC | O_NONBLOCK) != 0) {
        qWarning("SignalGuard: cannot watch signals (%s)",
                 pipeFds[0] >= 0 ? "another guard is active" : "no pipe");
        return;
    }
    notifier = new QSocketNotifier(pipeFds[0], QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, &SignalGuard::readSignal);

    struct sigaction action = {};
    action.sa_handler = writeSignal;
    sigemptyset(&action.sa_mask);
    // Interrupted system calls resume instead of failing with EINTR.
    action.sa_flags = SA_RESTART;
    for (size_t i = 0; i < guardedSignals.size(); ++i)
        sigaction(guardedSignals[i], &action, &previousActions[i]);
}

SignalGuard::~SignalGuard() {
    if (!notifier)
        return;
    for (size_t i = 0; i < guardedSignals.size(); ++i)
        sigaction(guardedSignals[i], &previousActions[i], nullptr);
    delete notifier;
    close(pipeFds[0]);
    close(pipeFds[1]);
    pipeFds[0] = pipeFds[1] = -1;
}

void SignalGuard::readSignal() {
    unsigned char byte = 0;
    bool any = false;
    // Reads until the non-blocking pipe is empty, so several signals arriving together give one
    // call; last keeps the newest.
    while (read(pipeFds[0], &byte, 1) == 1) {
        last = byte;
        any = true;
    }
    if (any && onSignal)
        onSignal();
}
