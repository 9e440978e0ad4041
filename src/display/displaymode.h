#pragma once
// src/display/ is the display-mode layer: this interface and record, RandR,
// the virtual display, the guardian and the signal guard.  It uses Qt, Xlib
// and Xrandr only and knows no window.
//
// The display-mode layer: the screen metrics the program sees and the call that
// switches the primary display to 1024 by 768 and back, with the one record of
// the size to return to.  Three implementations: RandR (a real X11 mode switch),
// virtual (no switch can be made) and a recording fake for tests.  Any of them
// can instead be fitted: the program's windows then scale a 1024 by 768 screen
// onto the real one.

#include <QObject>
#include <QRect>
#include <QSize>
#include <cstdint>
#include <optional>

// The display-mode record in its full form with the panning fields: 156 bytes,
// device and form names as 32 single-byte characters.  Only dmSize, dmFields,
// dmPelsWidth and dmPelsHeight are ever set; every other byte stays zero.
#pragma pack(push, 1)
struct DEVMODEA {
    char dmDeviceName[32];
    uint16_t dmSpecVersion;
    uint16_t dmDriverVersion;
    uint16_t dmSize;
    uint16_t dmDriverExtra;
    uint32_t dmFields;
    int32_t dmPositionX;
    int32_t dmPositionY;
    uint32_t dmDisplayOrientation;
    uint32_t dmDisplayFixedOutput;
    int16_t dmColor;
    int16_t dmDuplex;
    int16_t dmYResolution;
    int16_t dmTTOption;
    int16_t dmCollate;
    char dmFormName[32];
    uint16_t dmLogPixels;
    uint32_t dmBitsPerPel;
    uint32_t dmPelsWidth;
    uint32_t dmPelsHeight;
    uint32_t dmDisplayFlags;
    uint32_t dmDisplayFrequency;
    uint32_t dmICMMethod;
    uint32_t dmICMIntent;
    uint32_t dmMediaType;
    uint32_t dmDitherType;
    uint32_t dmReserved1;
    uint32_t dmReserved2;
    uint32_t dmPanningWidth;
    uint32_t dmPanningHeight;
};
#pragma pack(pop)
static_assert(sizeof(DEVMODEA) == 156, "DEVMODEA must keep the platform's layout");

constexpr uint32_t DM_PELSWIDTH = 0x00080000;
constexpr uint32_t DM_PELSHEIGHT = 0x00100000;
constexpr uint32_t CDS_FULLSCREEN = 4;
constexpr long DISP_CHANGE_SUCCESSFUL = 0;
constexpr long DISP_CHANGE_FAILED = -1;

class DisplayMode : public QObject {
    Q_OBJECT
public:
    static constexpr int twipsPerPixel = 15;
    // Every screen of the program is drawn for this size.
    static constexpr QSize designSize{1024, 768};

    // Screen size in pixels as the program sees it: the design size once fitted,
    // otherwise the display's own (1024 by 768 after a switch).
    QSize screenSize() const { return fitted ? designSize : displaySize(); }
    // The display's own size in pixels.
    virtual QSize displaySize() const = 0;
    // The real area, in Qt's device-independent pixels, that the program's
    // windows may cover; its windows scale the screen size onto it.
    virtual QRect hostArea() const = 0;
    // Whether ChangeDisplaySettingsExA can really switch the display to 1024 by 768.
    virtual bool canSwitch() const = 0;
    // Switches the primary display to the record's dmPelsWidth by dmPelsHeight.
    // Returns DISP_CHANGE_SUCCESSFUL or DISP_CHANGE_FAILED; never throws.
    virtual long ChangeDisplaySettingsExA(const char *deviceName, DEVMODEA *mode, void *hwnd,
                                          uint32_t flags, void *lParam) = 0;

    // Leaves the display as it is and gives the program a 1024 by 768 screen
    // that its windows scale onto the real one; false gives the real size back.
    void setFitted(bool on);
    bool isFitted() const { return fitted; }

    // The size to give the display back: the size in force when it was switched
    // away from it, taken at that moment and kept until the display returns to
    // it.  Empty while nothing is switched.
    std::optional<QSize> returnSize() const { return returnTo; }

    int screenWidthTwips() const { return screenSize().width() * twipsPerPixel; }
    int screenHeightTwips() const { return screenSize().height() * twipsPerPixel; }
    // Uniform factor from the program's screen to the host area.
    double hostScale() const;

    // The size a record asks for: dmPelsWidth by dmPelsHeight when dmFields holds
    // both DM_PELSWIDTH and DM_PELSHEIGHT and both lie in 1..32767; nothing otherwise
    // (and nothing for a null record).
    static std::optional<QSize> requestedSize(const DEVMODEA *mode);

signals:
    // Screen size or host area changed: windows refit themselves.
    void changed();

protected:
    // The display now shows `to` where it showed `from`: the first switch away
    // records the size to return to, the return to it clears the record.
    void noteSwitch(QSize from, QSize to);
    void forgetReturnSize() { returnTo.reset(); }

private:
    bool fitted = false;
    std::optional<QSize> returnTo;
};
