#include "randrswitch.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace randr {

namespace {

bool errorSeen = false;

int recordError(Display *, XErrorEvent *) {
    errorSeen = true;
    return 0;
}

// Owning pointers for what libXrandr hands out.
struct ResourcesFree {
    void operator()(XRRScreenResources *r) const { XRRFreeScreenResources(r); }
};
struct OutputFree {
    void operator()(XRROutputInfo *o) const { XRRFreeOutputInfo(o); }
};
struct CrtcFree {
    void operator()(XRRCrtcInfo *c) const { XRRFreeCrtcInfo(c); }
};
using Resources = std::unique_ptr<XRRScreenResources, ResourcesFree>;
using OutputInfo = std::unique_ptr<XRROutputInfo, OutputFree>;
using CrtcInfo = std::unique_ptr<XRRCrtcInfo, CrtcFree>;

Window rootOf(Display *dpy) {
    return RootWindow(dpy, DefaultScreen(dpy));
}

Resources resources(Display *dpy) {
    return Resources(XRRGetScreenResourcesCurrent(dpy, rootOf(dpy)));
}

OutputInfo outputInfo(Display *dpy, XRRScreenResources *res, RROutput output) {
    if (!output)
        return nullptr;
    ErrorTrap trap(dpy); // an output id that has gone away raises BadRROutput
    OutputInfo info(XRRGetOutputInfo(dpy, res, output));
    return trap.failed() ? nullptr : std::move(info);
}

CrtcInfo crtcInfo(Display *dpy, XRRScreenResources *res, RRCrtc crtc) {
    if (!crtc)
        return nullptr;
    ErrorTrap trap(dpy);
    CrtcInfo info(XRRGetCrtcInfo(dpy, res, crtc));
    return trap.failed() ? nullptr : std::move(info);
}

const XRRModeInfo *modeInfo(const XRRScreenResources *res, RRMode mode) {
    for (int i = 0; i < res->nmode; ++i)
        if (res->modes[i].id == mode)
            return &res->modes[i];
    return nullptr;
}

bool sideways(Rotation rotation) {
    return rotation & (RR_Rotate_90 | RR_Rotate_270);
}

// Width and height of a mode as shown by a CRTC with that rotation.
void shownSize(const XRRModeInfo &mode, Rotation rotation, int &width, int &height) {
    width = static_cast<int>(sideways(rotation) ? mode.height : mode.width);
    height = static_cast<int>(sideways(rotation) ? mode.width : mode.height);
}

// A CRTC the output can use: its own, or a free one it is allowed on.
RRCrtc crtcFor(Display *dpy, XRRScreenResources *res, const XRROutputInfo &out) {
    if (out.crtc)
        return out.crtc;
    for (int i = 0; i < out.ncrtc; ++i) {
        CrtcInfo c = crtcInfo(dpy, res, out.crtcs[i]);
        if (c && c->mode == 0 && c->noutput == 0)
            return out.crtcs[i];
    }
    return 0;
}

// Sets the X screen size, keeping the dots per millimetre the server reported
// when we connected.
void setScreenSize(Display *dpy, int width, int height) {
    const int screen = DefaultScreen(dpy);
    const int pxWidth = DisplayWidth(dpy, screen), pxHeight = DisplayHeight(dpy, screen);
    int mmWidth = DisplayWidthMM(dpy, screen), mmHeight = DisplayHeightMM(dpy, screen);
    // 96 dots per inch when the server gives no physical size.
    const auto scaled = [](int mm, int px, int size) {
        return mm > 0 && px > 0 ? (mm * size + px / 2) / px : (size * 254 + 480) / 960;
    };
    mmWidth = scaled(mmWidth, pxWidth, width);
    mmHeight = scaled(mmHeight, pxHeight, height);
    XRRSetScreenSize(dpy, rootOf(dpy), width, height, std::max(mmWidth, 1), std::max(mmHeight, 1));
}

} // namespace

bool screenSize(Display *dpy, int &width, int &height) {
    // Xlib's DisplayWidth() keeps the size from when the connection was made;
    // the root window's geometry is the size now.
    Window root = 0;
    int x = 0, y = 0;
    unsigned int w = 0, h = 0, border = 0, depth = 0;
    if (!XGetGeometry(dpy, rootOf(dpy), &root, &x, &y, &w, &h, &border, &depth))
        return false;
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

namespace {

struct ScreenLimits {
    int minWidth = 0, minHeight = 0, maxWidth = 32767, maxHeight = 32767;
};

ScreenLimits screenLimits(Display *dpy) {
    ScreenLimits l;
    XRRGetScreenSizeRange(dpy, rootOf(dpy), &l.minWidth, &l.minHeight, &l.maxWidth, &l.maxHeight);
    return l;
}

// One attempt at the switch; `stale` is set when the server's configuration
// changed since `res` was read, so that the caller may try again.
bool trySetMode(Display *dpy, XRRScreenResources *res, RROutput output, RRMode mode, bool &stale) {
    stale = false;
    OutputInfo out = outputInfo(dpy, res, output);
    const XRRModeInfo *newMode = modeInfo(res, mode);
    if (!out || !newMode)
        return false;
    const RRCrtc crtc = crtcFor(dpy, res, *out);
    CrtcInfo current = crtcInfo(dpy, res, crtc);
    if (!current)
        return false;

    const bool active = current->mode != 0;
    const Rotation rotation = active ? current->rotation : Rotation(RR_Rotate_0);
    const int x = active ? current->x : 0, y = active ? current->y : 0;
    int width = 0, height = 0;
    shownSize(*newMode, rotation, width, height);

    // The screen becomes the area covered by every CRTC once this one has changed.
    int screenWidth = x + width, screenHeight = y + height;
    for (int i = 0; i < res->ncrtc; ++i) {
        if (res->crtcs[i] == crtc)
            continue;
        CrtcInfo other = crtcInfo(dpy, res, res->crtcs[i]);
        if (other && other->mode) {
            screenWidth = std::max(screenWidth, other->x + static_cast<int>(other->width));
            screenHeight = std::max(screenHeight, other->y + static_cast<int>(other->height));
        }
    }
    const ScreenLimits limits = screenLimits(dpy);
    if (screenWidth > limits.maxWidth || screenHeight > limits.maxHeight)
        return false;
    screenWidth = std::max(screenWidth, limits.minWidth);
    screenHeight = std::max(screenHeight, limits.minHeight);

    std::vector<RROutput> outputs;
    if (active)
        outputs.assign(current->outputs, current->outputs + current->noutput);
    else
        outputs.push_back(output);

    int oldWidth = 0, oldHeight = 0;
    if (!screenSize(dpy, oldWidth, oldHeight))
        return false;

    XGrabServer(dpy);
    ErrorTrap trap(dpy);
    bool ok = true;
    // A CRTC must always fit in the screen: grow the screen before the mode
    // change, shrink it after.
    const int growWidth = std::max(oldWidth, screenWidth);
    const int growHeight = std::max(oldHeight, screenHeight);
    if (growWidth != oldWidth || growHeight != oldHeight) {
        setScreenSize(dpy, growWidth, growHeight);
        ok = !trap.failed();
    }
    if (ok) {
        const Status status = XRRSetCrtcConfig(dpy, res, crtc, CurrentTime, x, y, mode, rotation,
                                               outputs.data(), static_cast<int>(outputs.size()));
        stale = status == RRSetConfigInvalidConfigTime;
        ok = status == RRSetConfigSuccess && !trap.failed();
    }
    if (ok && (screenWidth != growWidth || screenHeight != growHeight)) {
        setScreenSize(dpy, screenWidth, screenHeight);
        ok = !trap.failed();
    }
    int nowWidth = 0, nowHeight = 0;
    if (!ok && screenSize(dpy, nowWidth, nowHeight) &&
        (nowWidth != oldWidth || nowHeight != oldHeight)) {
        // Give back the screen size the CRTCs were laid out for.
        setScreenSize(dpy, oldWidth, oldHeight);
        (void)trap.failed();
    }
    XUngrabServer(dpy);
    XSync(dpy, False);
    return ok;
}

} // namespace

namespace {
// Waits until the server has handled every request sent so far, and so raised
// any error they cause.  A request with a reply has been handled once its reply
// is read, so most often there is nothing to wait for; each wait is a round
// trip to the server.
void settle(Display *dpy) {
    if (LastKnownRequestProcessed(dpy) + 1 < NextRequest(dpy))
        XSync(dpy, False);
}
} // namespace

ErrorTrap::ErrorTrap(Display *d) : dpy(d) {
    settle(dpy);
    errorSeen = false;
    previous = XSetErrorHandler(recordError);
}

ErrorTrap::~ErrorTrap() {
    settle(dpy);
    XSetErrorHandler(previous);
}

bool ErrorTrap::failed() {
    settle(dpy);
    const bool seen = errorSeen;
    errorSeen = false;
    return seen;
}

bool available(Display *dpy) {
    int eventBase = 0, errorBase = 0, major = 0, minor = 0;
    if (!XRRQueryExtension(dpy, &eventBase, &errorBase) || !XRRQueryVersion(dpy, &major, &minor))
        return false;
    return major > 1 || (major == 1 && minor >= 3);
}

void probe(Display *dpy) {
    Resources probed(XRRGetScreenResources(dpy, rootOf(dpy)));
}

RROutput primaryOutput(Display *dpy) {
    const RROutput primary = XRRGetOutputPrimary(dpy, rootOf(dpy));
    Resources res = resources(dpy);
    if (!res)
        return 0;
    if (primary && outputInfo(dpy, res.get(), primary))
        return primary;
    RROutput firstConnected = 0;
    for (int i = 0; i < res->noutput; ++i) {
        OutputInfo out = outputInfo(dpy, res.get(), res->outputs[i]);
        if (!out || out->connection != RR_Connected)
            continue;
        if (out->crtc) // one that shows something wins over one that is off
            return res->outputs[i];
        if (!firstConnected)
            firstConnected = res->outputs[i];
    }
    return firstConnected;
}

std::string outputName(Display *dpy, RROutput output) {
    Resources res = resources(dpy);
    OutputInfo out = res ? outputInfo(dpy, res.get(), output) : nullptr;
    return out ? std::string(out->name, static_cast<size_t>(out->nameLen)) : std::string();
}

RROutput outputByName(Display *dpy, const std::string &name) {
    Resources res = resources(dpy);
    if (!res)
        return 0;
    for (int i = 0; i < res->noutput; ++i) {
        OutputInfo out = outputInfo(dpy, res.get(), res->outputs[i]);
        if (out && std::string(out->name, static_cast<size_t>(out->nameLen)) == name)
            return res->outputs[i];
    }
    return 0;
}

std::optional<OutputState> outputState(Display *dpy, RROutput output) {
    Resources res = resources(dpy);
    OutputInfo out = res ? outputInfo(dpy, res.get(), output) : nullptr;
    if (!out)
        return std::nullopt;
    OutputState state;
    state.output = output;
    CrtcInfo crtc = crtcInfo(dpy, res.get(), out->crtc);
    if (crtc && crtc->mode) {
        state.crtc = out->crtc;
        state.mode = crtc->mode;
        state.x = crtc->x;
        state.y = crtc->y;
        state.width = static_cast<int>(crtc->width);
        state.height = static_cast<int>(crtc->height);
    }
    return state;
}

RRMode findMode(Display *dpy, RROutput output, int width, int height, RRMode preferred) {
    Resources res = resources(dpy);
    OutputInfo out = res ? outputInfo(dpy, res.get(), output) : nullptr;
    if (!out)
        return 0;
    RRMode found = 0;
    for (int i = 0; i < out->nmode; ++i) {
        const XRRModeInfo *m = modeInfo(res.get(), out->modes[i]);
        if (!m || static_cast<int>(m->width) != width || static_cast<int>(m->height) != height)
            continue;
        if (m->id == preferred)
            return m->id;
        if (!found && !(m->modeFlags & RR_Interlace))
            found = m->id;
    }
    return found;
}

bool setMode(Display *dpy, RROutput output, RRMode mode) {
    for (int attempt = 0; attempt < 3; ++attempt) {
        Resources res = resources(dpy);
        if (!res)
            return false;
        bool stale = false;
        if (trySetMode(dpy, res.get(), output, mode, stale))
            return true;
        if (!stale)
            return false;
    }
    return false;
}

} // namespace randr
