#pragma once
// The platform's standard alert sound.

#include <memory>

class AlertSound {
public:
    virtual ~AlertSound();
    virtual void beep() = 0;
};

// The desktop's own "bell" event sound through libcanberra; the display server's
// bell where the desktop has none.  Without a sound device it stays silent.
class SystemAlertSound : public AlertSound {
public:
    SystemAlertSound();
    ~SystemAlertSound() override;
    void beep() override;

private:
    struct Canberra;
    std::unique_ptr<Canberra> canberra;
};
