#include "harness.h"

#include "winlayer/fonts.h"

#include <QTemporaryDir>
#include <QTest>
#include <stdexcept>

namespace {

void fontsOnce() {
    static const bool done = (installFonts(), true);
    Q_UNUSED(done);
}

// The headless platform cannot tell a window manager that a window has a fixed
// size, nor raise a tool window, and says so at every such window it shows,
// hundreds of times per test run; every other message still reaches the test
// log.
QtMessageHandler testLog = nullptr;
void withoutSizeHintNotes(QtMsgType type, const QMessageLogContext &context,
                          const QString &message) {
    if (message == QLatin1String("This plugin does not support propagateSizeHints()") ||
        message == QLatin1String("This plugin does not support raise()"))
        return;
    testLog(type, context, message);
}
} // namespace

void Harness::settingsInTemporaryFolders() {
    // Where the program and QSettings look for them, before either looks.
    static QTemporaryDir user, system, cache;
    qputenv("XDG_CONFIG_HOME", user.path().toLocal8Bit());
    qputenv("XDG_CONFIG_DIRS", system.path().toLocal8Bit());
    qputenv("XDG_CACHE_HOME", cache.path().toLocal8Bit());
}

void Harness::quietPlatformNotes() {
    static const bool done = (testLog = qInstallMessageHandler(withoutSizeHintNotes), true);
    Q_UNUSED(done);
}

Harness::Harness(QSize screen) : display(screen), program(display, sound, ending) {
    fontsOnce();
    quietPlatformNotes();
    settingsInTemporaryFolders();
}

Form &Harness::form(const QString &name) const {
    Form *f = program.form(name);
    if (!f)
        throw std::out_of_range(name.toStdString());
    return *f;
}

Control &Harness::ctl(const QString &f, const QString &control) const {
    return form(f).ctl(control);
}

bool Harness::click(const QString &f, const QString &control) const {
    return form(f).click(control);
}

void Harness::toCover() {
    program.start();
    if (form("frmOharra").isVisible())
        click("frmOharra", "cmdOnartu1");
}

void Harness::toMenu(bool basque) {
    toCover();
    const QString small = basque ? "imgIkur" : "imgEsp", large = basque ? "imgSIkur" : "imgSesp";
    form("frmPortada").pointerMoved(small);
    click("frmPortada", large);
}

void Harness::toOneBit(bool basque) {
    toMenu(basque);
    click("frmAukera", "cmdBitbat1");
}

void Harness::toNbit(int width, bool basque) {
    toMenu(basque);
    click("frmAukera", "cmdNBit1");
    click("frmZenbat", QStringLiteral("Option%1").arg(width - 1));
    click("frmZenbat", "cmdOnartu");
}
