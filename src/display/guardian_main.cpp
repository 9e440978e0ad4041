// ozmaila-guardian: restores the original display mode when the program ends
// without having done so itself.  Started by the program at its first switch;
// see guardian.h for the protocol.

#include "guardian.h"
#include "randrswitch.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <unistd.h>

namespace {

bool restore(const guardian::Arguments &args) {
    Display *dpy = XOpenDisplay(args.display.c_str());
    if (!dpy)
        return false;
    bool ok = false;
    if (randr::available(dpy)) {
        const RROutput output = randr::outputByName(dpy, args.output);
        const auto state = output ? randr::outputState(dpy, output) : std::nullopt;
        if (state && state->width == args.width && state->height == args.height) {
            ok = true; // already back where it started
        } else if (state) {
            const RRMode mode = randr::findMode(dpy, output, args.width, args.height, args.mode);
            ok = mode && randr::setMode(dpy, output, mode);
        }
    }
    XCloseDisplay(dpy);
    return ok;
}

} // namespace

int main(int argc, char **argv) {
    // Signals meant for the program's terminal or process group are not ours.
    signal(SIGINT, SIG_IGN);
    signal(SIGHUP, SIG_IGN);
    signal(SIGQUIT, SIG_IGN);
    signal(SIGTSTP, SIG_IGN);
    setsid(); // already a session leader when the program started us this way

    guardian::Arguments args;
    if (!guardian::fromArgv(argc, argv, args)) {
        std::fprintf(stderr, "usage: ozmaila-guardian DISPLAY OUTPUT WIDTHxHEIGHT MODE-ID\n");
        return 2;
    }

    char byte = 0;
    ssize_t n;
    do
        n = read(STDIN_FILENO, &byte, 1);
    while (n < 0 && errno == EINTR);
    if (n == 1 && byte == guardian::releaseByte)
        return 0; // the program gave the display back itself

    // The program is gone with the display still switched.  Never hang on a
    // server that does not answer.
    alarm(10);
    if (!restore(args)) {
        std::fprintf(stderr, "ozmaila-guardian: could not restore %dx%d on %s\n", args.width,
                     args.height, args.output.c_str());
        return 1;
    }
    std::fprintf(stderr, "ozmaila-guardian: display restored to %dx%d\n", args.width, args.height);
    return 0;
}
