#pragma once
// What the window layer needs from whoever creates the windows: the area a
// full-screen window covers, the scale of the 1024 by 768 design onto it, and
// the cursor shown over clickable controls.

#include <QCursor>
#include <QRect>

class FormHost {
public:
    virtual ~FormHost() = default;

    // The real area, in device-independent pixels, a full-screen window covers.
    virtual QRect hostArea() const = 0;
    // Pixels of that area to one pixel of the 1024 by 768 design.
    virtual double hostScale() const = 0;
    virtual const QCursor &handCursor() const = 0;
    // A window shown anew has painted itself and the display has its pixels.
    virtual void windowPainted() {}
};
