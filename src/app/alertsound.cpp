#include "alertsound.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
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

// Sends what waits in an X connection once the events posted before it have
// been handled: a beep's step of a run posts its paint right after it, and
// Qt sends its requests for the paint.
class SendAfterPosted : public QObject {
public:
    SendAfterPosted(xcb_connection_t *connection, QObject *parent)
        : QObject(parent), connection(connection) {}
    void ask() {
        // Qt posts its repaints at low priority: this comes after them.
        QCoreApplication::postEvent(this, new QEvent(QEvent::User), Qt::LowEventPriority - 1);
    }

protected:
    bool event(QEvent *e) override {
        if (e->type() != QEvent::User)
            return QObject::event(e);
        xcb_flush(connection);
        return true;
    }

private:
    xcb_connection_t *connection;
};

// The display server's bell.  On X the request goes out with the requests of
// the paint that follows the beep instead of waking the server on its own,
// and goes alone where nothing follows.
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
    static QPointer<SendAfterPosted> send;
    if (!send)
        send = new SendAfterPosted(connection, qGuiApp);
    send->ask();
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
