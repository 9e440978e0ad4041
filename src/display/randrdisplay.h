#pragma once
// The display-mode layer on X11 through RandR: a real switch of the primary
// output, with the mode in force taken at the switch away from it and a
// guardian process that restores it should the program die before doing so
// itself.  A guardian that ends while the display is switched is replaced.

#include "displaymode.h"
#include "guardian.h"

#include <QByteArray>
#include <QRect>
#include <memory>
#include <optional>

class QSocketNotifier;
struct _XDisplay;

class RandrDisplay : public DisplayMode {
    Q_OBJECT
public:
    // Null when the X server (by default the one in DISPLAY) cannot be reached,
    // has no RandR 1.3 or its primary output offers no 1024 by 768 mode.
    static std::unique_ptr<RandrDisplay> open(const QByteArray &displayName = {});
    ~RandrDisplay() override; // puts the original mode back if it is still switched

    QSize displaySize() const override;
    QRect hostArea() const override;
    bool canSwitch() const override { return true; }
    long ChangeDisplaySettingsExA(const char *deviceName, DEVMODEA *mode, void *hwnd,
                                  uint32_t flags, void *lParam) override;

    // Where the guardian executable is looked for; by default locateGuardian()'s choice.
    void setGuardianPath(const QString &path) { guardianPath = path; }
    // True while a guardian is watching over a switch away from the original mode.
    bool guardianRunning() const { return guard.running(); }

private:
    RandrDisplay(_XDisplay *dpy, const QByteArray &name, unsigned long output);
    // The primary output's CRTC rectangle in X pixels (the X screen when it is off).
    QRect outputRect() const;
    QRect askOutputRect() const;
    bool switchTo(QSize size);
    // Starts the guardian of the size to return to and watches it; false when
    // it cannot be started.
    bool startGuardian();
    QString guardianExecutable() const;
    void releaseGuardian();
    // The guardian has ended by itself: another takes its place while the
    // display is switched, or the display goes back at once.
    void guardianEnded();

    _XDisplay *dpy;
    QByteArray displayName;
    unsigned long output;         // RROutput
    unsigned long returnMode = 0; // the RandR mode that showed the size to return to
    int guardiansReplaced = 0;    // since the switch
    guardian::Process guard;
    QSocketNotifier *guardWatch = nullptr;
    QString guardianPath;
    // The answer of outputRect() until control returns to the event loop: each
    // asking costs three round trips to the X server, and a window being built
    // asks several times over.
    mutable std::optional<QRect> knownRect;
};
