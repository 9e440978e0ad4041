#include "randrdisplay.h"
#include "guardianpath.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QtGlobal>

// Xlib's macros (Bool, Status, None, ...) come after every Qt header.
#include "randrswitch.h"

std::unique_ptr<RandrDisplay> RandrDisplay::open(const QByteArray &displayName) {
    Display *dpy = XOpenDisplay(displayName.isEmpty() ? nullptr : displayName.constData());
    if (!dpy)
        return nullptr;
    if (!randr::available(dpy)) {
        XCloseDisplay(dpy);
        return nullptr;
    }
    RROutput output = randr::primaryOutput(dpy);
    if (!output || !randr::findMode(dpy, output, 1024, 768)) {
        // The server may not have looked at its outputs yet.
        randr::probe(dpy);
        output = randr::primaryOutput(dpy);
    }
    if (!output || !randr::findMode(dpy, output, 1024, 768)) {
        XCloseDisplay(dpy);
        return nullptr;
    }
    return std::unique_ptr<RandrDisplay>(new RandrDisplay(dpy, DisplayString(dpy), output));
}

RandrDisplay::RandrDisplay(Display *d, const QByteArray &name, unsigned long out)
    : dpy(d), displayName(name), output(out) {
    // Qt learns of a switch a little later than the X server; when it does, the
    // windows refit once more to what Qt now reports.
    if (QScreen *screen = QGuiApplication::primaryScreen())
        connect(screen, &QScreen::geometryChanged, this, &DisplayMode::changed);
}

RandrDisplay::~RandrDisplay() {
    if (original.known) {
        const auto now = randr::outputState(dpy, output);
        if (now && (now->width != original.width || now->height != original.height))
            switchTo(original.width, original.height);
    }
    XCloseDisplay(dpy);
}

QRect RandrDisplay::outputRect() const {
    const auto state = randr::outputState(dpy, output);
    if (state && state->crtc)
        return QRect(state->x, state->y, state->width, state->height);
    int width = 0, height = 0;
    randr::screenSize(dpy, width, height);
    return QRect(0, 0, width, height);
}

QSize RandrDisplay::screenSize() const {
    return outputRect().size();
}

QRect RandrDisplay::hostArea() const {
    const QRect x = outputRect();
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return x;
    const QRect qt = screen->geometry();
    const qreal ratio = screen->devicePixelRatio();
    const QSize qtInPixels(qRound(qt.width() * ratio), qRound(qt.height() * ratio));
    if (qtInPixels == x.size())
        return qt;
    // Qt has not caught up with a switch yet: the X server knows best.
    return QRect(qRound(x.x() / ratio), qRound(x.y() / ratio), qRound(x.width() / ratio),
                 qRound(x.height() / ratio));
}

long RandrDisplay::ChangeDisplaySettingsExA(const char *, DEVMODEA *mode, void *, uint32_t,
                                            void *) {
    const auto size = requestedSize(mode);
    if (!size || !switchTo(size->width(), size->height()))
        return DISP_CHANGE_FAILED;
    emit changed();
    return DISP_CHANGE_SUCCESSFUL;
}

bool RandrDisplay::switchTo(int width, int height) {
    const auto state = randr::outputState(dpy, output);
    if (!state)
        return false;
    if (!original.known)
        original = {true, state->mode, state->width, state->height};
    const bool toOriginal = width == original.width && height == original.height;

    bool ok = state->width == width && state->height == height;
    if (!ok) {
        const RRMode mode =
            randr::findMode(dpy, output, width, height, toOriginal ? original.mode : 0);
        if (!mode)
            return false;
        if (!toOriginal)
            startGuardian(); // before the switch, so that no moment goes unguarded
        ok = randr::setMode(dpy, output, mode);
    }
    const auto now = randr::outputState(dpy, output);
    if (now && now->width == original.width && now->height == original.height)
        guard.release(); // back where we started: nothing left to guard
    return ok;
}

void RandrDisplay::startGuardian() {
    if (guard.running())
        return;
    const QString path = !guardianPath.isEmpty()
                             ? guardianPath
                             : locateGuardian(QCoreApplication::applicationDirPath());
    guardian::Arguments args;
    args.display = displayName.toStdString();
    args.output = randr::outputName(dpy, output);
    args.width = original.width;
    args.height = original.height;
    args.mode = original.mode;
    if (!QFileInfo(path).isExecutable() || !guard.start(path.toStdString(), args))
        qWarning("ozmaila: cannot start %s; should the program be killed, the display "
                 "stays at its new size",
                 qPrintable(path));
}
