#include "guardian.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char **environ;

namespace guardian {

std::vector<std::string> toArgv(const Arguments &args) {
    return {args.display, args.output,
            std::to_string(args.width) + 'x' + std::to_string(args.height),
            std::to_string(args.mode)};
}

namespace {

bool parsePositive(const std::string &text, long &value) {
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos ||
        text.size() > 9)
        return false;
    value = std::strtol(text.c_str(), nullptr, 10);
    return value > 0;
}

} // namespace

bool fromArgv(int argc, const char *const *argv, Arguments &args) {
    if (argc != 5)
        return false;
    const std::string size = argv[3];
    const auto x = size.find('x');
    long width = 0, height = 0, mode = 0;
    if (x == std::string::npos || !parsePositive(size.substr(0, x), width) ||
        !parsePositive(size.substr(x + 1), height) || !parsePositive(argv[4], mode))
        return false;
    args.display = argv[1];
    args.output = argv[2];
    args.width = static_cast<int>(width);
    args.height = static_cast<int>(height);
    args.mode = static_cast<unsigned long>(mode);
    return !args.display.empty() && !args.output.empty();
}

bool Process::start(const std::string &executable, const Arguments &args) {
    if (running())
        return true;
    int fds[2], ends[2];
    if (pipe2(fds, O_CLOEXEC) != 0)
        return false;
    if (pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0) {
        close(fds[0]);
        close(fds[1]);
        return false;
    }

    std::vector<std::string> words = toArgv(args);
    words.insert(words.begin(), executable);
    std::vector<char *> argv;
    for (std::string &w : words)
        argv.push_back(w.data());
    argv.push_back(nullptr);

    // The guardian reads the pipe as its standard input, holds the other as its
    // standard output, runs in a session of its own (a Ctrl+C or hang-up meant
    // for the program does not reach it) and starts with the default signal
    // dispositions and an empty signal mask.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    sigset_t none, all;
    sigemptyset(&none);
    sigfillset(&all);
    posix_spawnattr_setsigmask(&attr, &none);
    posix_spawnattr_setsigdefault(&attr, &all);
    posix_spawnattr_setflags(&attr,
                             POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    pid_t child = -1;
    const int err = posix_spawn(&child, executable.c_str(), &actions, &attr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attr);
    close(fds[0]);
    close(ends[1]);
    if (err != 0) {
        close(fds[1]);
        close(ends[0]);
        return false;
    }
    pid = child;
    pipeFd = fds[1];
    endPipeFd = ends[0];
    return true;
}

void Process::closePipes() {
    for (int *fd : {&pipeFd, &endPipeFd}) {
        if (*fd >= 0)
            close(*fd);
        *fd = -1;
    }
}

void Process::reap() {
    // It exits at once; reap it so that it does not linger as a zombie,
    // without ever waiting long.
    for (int i = 0; i < 200; ++i) {
        const pid_t r = waitpid(pid, nullptr, WNOHANG);
        if (r == pid || (r < 0 && errno != EINTR))
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    pid = -1;
}

bool Process::reapIfEnded() {
    if (!running())
        return false;
    char byte;
    ssize_t n;
    do
        n = read(endPipeFd, &byte, 1);
    while (n < 0 && errno == EINTR);
    if (n != 0)
        return false; // nothing to read yet: it still runs
    closePipes();
    reap();
    return true;
}

void Process::release() {
    if (!running())
        return;
    // A guardian that has already died must not take the program with it.
    struct sigaction ignore = {}, previous = {};
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGPIPE, &ignore, &previous);
    ssize_t n;
    do
        n = write(pipeFd, &releaseByte, 1);
    while (n < 0 && errno == EINTR);
    sigaction(SIGPIPE, &previous, nullptr);
    closePipes();
    reap();
}

Process::~Process() {
    // Closing the pipe without the release byte asks the guardian to restore.
    closePipes();
}

} // namespace guardian
