#include "alertsound.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTimer>
#include <canberra.h>
#include <dlfcn.h>
#include <xcb/xcb.h>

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

// How long a bell on X may wait for other requests to go out with.
constexpr int bellWaitsAtMostMs = 100;

// The display server's bell.  On X the request goes out with what the program
// sends next (a beep comes with a step of a run, whose paint follows at once)
// instead of waking the server on its own; after a moment it is sent anyway.
void ringBell() {
    // Other platforms than xcb may answer for X too, without a connection.
    const auto *x11 = QGuiApplication::platformName() == "xcb"
                          ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>()
                          : nullptr;
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    if (!connection) {
        QApplication::beep();
        return;
    }
    xcb_bell(connection, 0);
    QTimer::singleShot(bellWaitsAtMostMs, qGuiApp, [connection] { xcb_flush(connection); });
}

} // namespace

// libcanberra is opened at the first beep, not linked: it brings its codec and
// database libraries along, and most runs never beep.  It stays loaded once
// opened, since its sound backends may still run threads of their own.
struct SystemAlertSound::Canberra {
    enum class Way { untried, eventSound, bell };
    Way way = Way::untried;
    ca_context *context = nullptr;
    decltype(&ca_context_play) play = nullptr;
    decltype(&ca_context_destroy) destroy = nullptr;

    bool open() {
        if (!soundOutputPresent())
            return false;
        void *library = dlopen("libcanberra.so.0", RTLD_LAZY | RTLD_LOCAL);
        if (!library)
            return false;
        const auto find = [library]<typename Function>(Function, const char *name) {
            return reinterpret_cast<Function>(dlsym(library, name));
        };
        const auto create = find(&ca_context_create, "ca_context_create");
        const auto describe = find(&ca_context_change_props, "ca_context_change_props");
        play = find(&ca_context_play, "ca_context_play");
        destroy = find(&ca_context_destroy, "ca_context_destroy");
        if (!create || !describe || !play || !destroy || create(&context) != CA_SUCCESS) {
            context = nullptr;
            return false;
        }
        describe(context, CA_PROP_APPLICATION_NAME, "ozmaila", CA_PROP_APPLICATION_ID,
                 "eus.ozmaila", nullptr);
        return true;
    }
};

SystemAlertSound::SystemAlertSound() : canberra(std::make_unique<Canberra>()) {}

SystemAlertSound::~SystemAlertSound() {
    if (canberra->context)
        canberra->destroy(canberra->context);
}

void SystemAlertSound::beep() {
    using Way = Canberra::Way;
    if (canberra->way == Way::untried)
        canberra->way = canberra->open() ? Way::eventSound : Way::bell;
    if (canberra->way == Way::eventSound &&
        canberra->play(canberra->context, 0, CA_PROP_EVENT_ID, "bell", CA_PROP_EVENT_DESCRIPTION,
                       "Oharra", nullptr) == CA_SUCCESS)
        return;
    canberra->way = Way::bell; // the event sound failed: the bell serves from then on
    ringBell();
}
