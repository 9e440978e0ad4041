#pragma once
// Switching one RandR output to a mode, shared by the program's display layer
// and by the guardian process.  Plain Xlib and libXrandr, no Qt, so that the
// guardian stays small.

#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>

#include <optional>
#include <string>

namespace randr {

// Catches the X errors raised while it lives instead of letting Xlib's default
// handler end the process.  Not reentrant: one trap at a time.
class ErrorTrap {
public:
    explicit ErrorTrap(Display *dpy);
    ~ErrorTrap();
    ErrorTrap(const ErrorTrap &) = delete;
    ErrorTrap &operator=(const ErrorTrap &) = delete;
    // Flushes the requests sent so far and tells whether any of them failed.
    bool failed();

private:
    Display *dpy;
    int (*previous)(Display *, XErrorEvent *);
};

// What an output shows right now.
struct OutputState {
    RROutput output = 0;
    RRCrtc crtc = 0;  // 0 when the output is off
    RRMode mode = 0;  // 0 when the output is off
    int x = 0, y = 0; // position of its CRTC on the X screen
    int width = 0;    // size of its mode as the screen shows it (rotation applied)
    int height = 0;
};

// The X screen's size as the server has it now.  False when it cannot be asked.
bool screenSize(Display *dpy, int &width, int &height);

// True when the server speaks RandR 1.3 or later (CRTCs and a primary output).
bool available(Display *dpy);

// Asks the server to look for outputs and modes anew (slow on real hardware: once
// at most, where the cheap query found no mode to use).
void probe(Display *dpy);

// The primary output, or the first connected one when none is marked primary; 0 if none.
RROutput primaryOutput(Display *dpy);

std::string outputName(Display *dpy, RROutput output);
// 0 when the server has no output of that name.
RROutput outputByName(Display *dpy, const std::string &name);

std::optional<OutputState> outputState(Display *dpy, RROutput output);

// A mode of exactly width by height that the output offers: `preferred` when it is
// one of them, otherwise the first non-interlaced one in the output's own order.
// 0 when the output offers no such mode.
RRMode findMode(Display *dpy, RROutput output, int width, int height, RRMode preferred = 0);

// Shows `mode` on the output (keeping its position and rotation, taking a free
// CRTC when the output is off) and sizes the X screen to the area its CRTCs then
// cover.  On failure the screen is left as it was.  Returns true on success.
bool setMode(Display *dpy, RROutput output, RRMode mode);

} // namespace randr
