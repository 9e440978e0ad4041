#pragma once
// A display for tests: a chosen screen size and host area, and a log of every
// change call it was given.  A successful call makes both the screen and the
// host area the record's size, as a real switch would.

#include "display/displaymode.h"

#include <QList>

// A record as the switch fills it: dmSize, both pels bits in dmFields and the size.
DEVMODEA pelsRecord(QSize size);
// The change call as the switch and the restore make it, with such a record.
long changeTo(DisplayMode &display, QSize size);

class FakeDisplay : public DisplayMode {
    Q_OBJECT
public:
    // The arguments of one call besides the record.
    struct Arguments {
        const char *deviceName = nullptr;
        void *hwnd = nullptr;
        uint32_t flags = 0;
        void *lParam = nullptr;
        bool hadRecord = false; // false when the record pointer was null
    };

    explicit FakeDisplay(QSize screen = QSize(1024, 768));

    QSize displaySize() const override {
        ++queries;
        return screen;
    }
    QRect hostArea() const override {
        ++queries;
        return host;
    }
    bool canSwitch() const override { return switchable; }
    long ChangeDisplaySettingsExA(const char *deviceName, DEVMODEA *mode, void *hwnd,
                                  uint32_t flags, void *lParam) override;

    void setHostArea(const QRect &area);
    // While failing, calls are logged but change nothing and return DISP_CHANGE_FAILED.
    void setFailing(bool fail) { failing = fail; }
    // A display that cannot switch says so, and fails every call.
    void setSwitchable(bool on) { switchable = on, failing = !on; }
    // Another program sets the display's size.
    void changeFromOutside(QSize size);

    // Every call in order: a copy of the record (all zero for a null record) and,
    // at the same index, the other arguments.
    QList<DEVMODEA> calls;
    QList<Arguments> arguments;
    // Calls of screenSize() and hostArea(): what a real display would ask its server.
    mutable int queries = 0;

private:
    QSize screen;
    QRect host;
    bool failing = false;
    bool switchable = true;
};
