#include "alertsound.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <canberra.h>

AlertSound::~AlertSound() = default;

namespace {

// Whether there is anything to play a sound on: a sound server's socket or a
// sound card.  Without one, libcanberra's ALSA backend would only fill stderr
// with complaints, so the event sound is not even tried.
bool soundOutputPresent() {
    if (!qEnvironmentVariableIsEmpty("PULSE_SERVER"))
        return true;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && (QFileInfo::exists(runtime + "/pulse/native") ||
                               QFileInfo::exists(runtime + "/pipewire-0")))
        return true;
    return !QDir("/dev/snd").entryList({"pcmC*"}, QDir::System).isEmpty();
}

} // namespace

struct SystemAlertSound::Canberra {
    ca_context *context = nullptr;
    bool works = true; // false once the event sound has failed: the bell serves from then on
};

SystemAlertSound::SystemAlertSound() : canberra(std::make_unique<Canberra>()) {
    if (!soundOutputPresent() || ca_context_create(&canberra->context) != CA_SUCCESS) {
        canberra->context = nullptr;
        canberra->works = false;
        return;
    }
    ca_context_change_props(canberra->context, CA_PROP_APPLICATION_NAME, "ozmaila",
                            CA_PROP_APPLICATION_ID, "eus.ozmaila", nullptr);
}

SystemAlertSound::~SystemAlertSound() {
    if (canberra->context)
        ca_context_destroy(canberra->context);
}

void SystemAlertSound::beep() {
    if (canberra->works &&
        ca_context_play(canberra->context, 0, CA_PROP_EVENT_ID, "bell", CA_PROP_EVENT_DESCRIPTION,
                        "Oharra", nullptr) == CA_SUCCESS)
        return;
    canberra->works = false;
    QApplication::beep();
}
