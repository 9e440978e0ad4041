/*
 * Switches one RandR output over an Xlib connection it owns. open() accepts only a primary output
 * that offers 1024 by 768. switchTo() makes each change and keeps the return record. A guardian
 * process is started before the first switch away and released once the size is back.
 * guardianEnded() answers the guardian's end pipe by replacing the guardian or restoring the
 * display.
 */
#include "randrdisplay.h"
#include "guardianpath.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QSocketNotifier>
#include <QTimer>
#include <QtGlobal>
#include <utility>

namespace {
// Replacement guardians allowed per switch before guardianEnded gives the display back instead.
constexpr int replacedAtMost = 3;
} // namespace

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
    // A missing output or the lack of a 1024 by 768 mode earns one probe and a second look before
    // giving up.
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
        connect(screen, &QScreen::geometryChanged, this, [this] {
            // Dropping the cache makes the next outputRect ask the server again.
            knownRect.reset();
            emit changed();
        });
}

RandrDisplay::~RandrDisplay() {
    // On success switchTo clears the record and releases the guardian; on failure the guard
    // member's destructor closes the pipe without the release byte, so the guardian restores.
    if (const auto back = returnSize())
        switchTo(*back);
    delete guardWatch;
    XCloseDisplay(dpy);
}

QRect RandrDisplay::outputRect() const {
    if (!knownRect) {
        knownRect = askOutputRect();
        // The zero-delay timer clears the cache once control returns to the event loop, so later
        // calls see new switches.
        QTimer::singleShot(0, this, [this] { knownRect.reset(); });
    }
    return *knownRect;
}

QRect RandrDisplay::askOutputRect() const {
    const auto state = randr::outputState(dpy, output);
    // An output with no active CRTC falls back to the root window's current size at the origin.
    if (state && state->crtc)
        return QRect(state->x, state->y, state->width, state->height);
    int width = 0, height = 0;
    randr::screenSize(dpy, width, height);
    return QRect(0, 0, width, height);
}

QSize RandrDisplay::displaySize() const {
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
    // Qt's geometry is in device-independent pixels: at ratio 2, a Qt size of 1024 by 768 matches
    // an X rect of 2048 by 1536.
    if (qtInPixels == x.size())
        return qt;
    // Qt has not caught up with a switch yet: the X server knows best.
    return QRect(qRound(x.x() / ratio), qRound(x.y() / ratio), qRound(x.width() / ratio),
                 qRound(x.height() / ratio));
}

long RandrDisplay::ChangeDisplaySettingsExA(const char *, DEVMODEA *mode, void *, uint32_t,
                                            void *) {
    const auto size = requestedSize(mode);
    if (!size || !switchTo(*size))
        return DISP_CHANGE_FAILED;
    emit changed();
    return DISP_CHANGE_SUCCESSFUL;
}

bool RandrDisplay::switchTo(QSize size) {
    knownRect.reset();
    const auto state = randr::outputState(dpy, output);
    if (!state)
        return false;
    const QSize now(state->width, state->height);
    // When the requested size is the recorded return size, the mode that originally showed it is
    // preferred.
    const bool back = returnSize() == size;
    if (now == size) {
        if (back) { // put back from outside: nothing left to guard
            forgetReturnSize();
            releaseGuardian();
        }
        return true;
    }
    const RRMode mode =
        randr::findMode(dpy, output, size.width(), size.height(), back ? returnMode : 0);
    if (!mode)
        return false;
    const bool first = !returnSize();
    if (first) {
        // Taken now, the one record of where to return; guarded before the
        // switch, so that no moment goes unguarded.
        noteSwitch(now, size);
        returnMode = state->mode;
        guardiansReplaced = 0;
        if (!startGuardian())
            qWarning("ozmaila: cannot start %s; should the program be killed, the display "
                     "stays at its new size",
                     qPrintable(guardianExecutable()));
    }
    if (!randr::setMode(dpy, output, mode)) {
        // A failed first switch drops both the record and the guardian, leaving things as they
        // were before the call.
        if (first) {
            releaseGuardian();
            forgetReturnSize();
        }
        return false;
    }
    // After a first switch the record already differs from the new size and is kept; a switch back
    // to it clears it.
    noteSwitch(now, size);
    if (!returnSize())
        releaseGuardian(); // back where it started: nothing left to guard
    return true;
}

QString RandrDisplay::guardianExecutable() const {
    return !guardianPath.isEmpty() ? guardianPath
                                   : locateGuardian(QCoreApplication::applicationDirPath());
}

bool RandrDisplay::startGuardian() {
    const QString path = guardianExecutable();
    guardian::Arguments args;
    args.display = displayName.toStdString();
    args.output = randr::outputName(dpy, output);
    args.width = returnSize()->width();
    args.height = returnSize()->height();
    args.mode = returnMode;
    if (!QFileInfo(path).isExecutable() || !guard.start(path.toStdString(), args))
        return false;
    // The notifier fires once the guardian's end of the second pipe closes, that is, when it has
    // exited.
    guardWatch = new QSocketNotifier(guard.endFd(), QSocketNotifier::Read, this);
    connect(guardWatch, &QSocketNotifier::activated, this, &RandrDisplay::guardianEnded);
    return true;
}

void RandrDisplay::releaseGuardian() {
    // The notifier goes first, so it never watches a descriptor that release() closes.
    delete std::exchange(guardWatch, nullptr);
    guard.release();
}

void RandrDisplay::guardianEnded() {
    if (!guard.reapIfEnded())
        return;
    delete std::exchange(guardWatch, nullptr);
    const auto back = returnSize();
    if (!back)
        return;
    // A guardian that keeps ending (a broken installation) is not started for ever.
    if (guardiansReplaced < replacedAtMost && startGuardian()) {
        ++guardiansReplaced;
        qWarning("ozmaila: the display guardian ended; a new one took its place");
        return;
    }
    // Out of replacements: switchTo puts the return size back and, on success, clears the record.
    const bool restored = switchTo(*back);
    qWarning("ozmaila: the display guardian ended and no new one could watch; %s",
             restored ? qPrintable(QStringLiteral("the display is back at %1x%2")
                                       .arg(back->width())
                                       .arg(back->height()))
                      : "the display could not be given back");
    emit changed();
}
