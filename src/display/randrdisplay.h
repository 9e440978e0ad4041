#pragma once
// The display-mode layer on X11 through RandR: a real switch of the primary
// output, with the original mode remembered at the first switch and a guardian
// process that restores it should the program die before doing so itself.

#include "displaymode.h"
#include "guardian.h"

#include <QByteArray>
#include <memory>

struct _XDisplay;

class RandrDisplay : public DisplayMode {
    Q_OBJECT
public:
    // Null when the X server (by default the one in DISPLAY) cannot be reached,
    // has no RandR 1.3 or its primary output offers no 1024 by 768 mode.
    static std::unique_ptr<RandrDisplay> open(const QByteArray &displayName = {});
    ~RandrDisplay() override; // puts the original mode back if it is still switched

    QSize screenSize() const override;
    QRect hostArea() const override;
    long ChangeDisplaySettingsExA(const char *deviceName, DEVMODEA *mode, void *hwnd,
                                  uint32_t flags, void *lParam) override;

    // Where the guardian executable is looked for; by default locateGuardian()'s choice.
    void setGuardianPath(const QString &path) { guardianPath = path; }
    // True while a guardian is watching over a switch away from the original mode.
    bool guardianRunning() const { return guard.running(); }

private:
    RandrDisplay(_XDisplay *dpy, const QByteArray &name, unsigned long output);
    struct Original {
        bool known = false;
        unsigned long mode = 0;
        int width = 0, height = 0;
    };
    // The primary output's CRTC rectangle in X pixels (the X screen when it is off).
    QRect outputRect() const;
    bool switchTo(int width, int height);
    void startGuardian();

    _XDisplay *dpy;
    QByteArray displayName;
    unsigned long output; // RROutput
    Original original;
    guardian::Process guard;
    QString guardianPath;
};
