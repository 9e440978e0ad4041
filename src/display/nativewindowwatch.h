#pragma once
// Tells when a native window is destroyed by someone else (`xdotool
// windowclose`, a tool that kills windows): the toolkit passes the X server's
// DestroyNotify to no window, only to the application's event filters.  The
// toolkit still names such a window in requests while it lets go of it; the
// X errors those bring are kept out of the program's output.

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <QSet>

class NativeWindowWatch : public QObject, public QAbstractNativeEventFilter {
    Q_OBJECT
public:
    NativeWindowWatch(); // watches the application's events while it lives
    ~NativeWindowWatch() override;

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

signals:
    // Also for a window the program destroyed itself: match it to what is shown.
    void windowDestroyed(quintptr window);

private:
    QSet<quint32> gone;
};
