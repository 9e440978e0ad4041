#pragma once
// The guardian: a small process started when the display is switched away from
// its original mode.  It waits on a pipe; the program writes the release byte
// once it has put the original mode back itself.  If the pipe closes without
// that byte (the program crashed or was killed), the guardian restores the
// original mode through RandR and exits.  The guardian's standard output is a
// second pipe that it never writes to: the program reads its end of it to
// learn that the guardian has ended.  Plain POSIX, no Qt.

#include <string>
#include <sys/types.h>
#include <vector>

namespace guardian {

constexpr char releaseByte = 'R';

// The guardian's arguments: display name, output name, original mode as
// WIDTHxHEIGHT and the RandR mode id (decimal) that showed it.
struct Arguments {
    std::string display;
    std::string output;
    int width = 0;
    int height = 0;
    unsigned long mode = 0;
};

std::vector<std::string> toArgv(const Arguments &args);
// False when the arguments are not the four the guardian expects.
bool fromArgv(int argc, const char *const *argv, Arguments &args);

// The program's side: starts the guardian and later releases it.
class Process {
public:
    Process() = default;
    ~Process(); // without release(): the guardian restores the display
    Process(const Process &) = delete;
    Process &operator=(const Process &) = delete;

    // Starts `executable` in a session of its own with the pipe as its
    // standard input.  False (and nothing running) when it cannot be started.
    bool start(const std::string &executable, const Arguments &args);
    bool running() const { return pid > 0; }
    // The display is back: tell the guardian so, and reap it.
    void release();

    // Readable (at its end) once the guardian has ended; -1 while none runs.
    int endFd() const { return endPipeFd; }
    // True, with the guardian reaped and nothing running any more, when it has
    // ended by itself (killed, crashed); false while it runs.
    bool reapIfEnded();

private:
    void closePipes();
    void reap();

    pid_t pid = -1;
    int pipeFd = -1;
    int endPipeFd = -1;
};

} // namespace guardian
