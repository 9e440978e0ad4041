#include "alertsound.h"
#include "displaymode.h"
#include "ending.h"
#include "fonts.h"
#include "program.h"
#include "signalguard.h"

#include <QApplication>

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    installFonts();

    auto display = DisplayMode::forPlatform();
    SystemAlertSound sound;
    QuitEnding ending;
    Program program(*display, sound, ending);
    SignalGuard guard([&program] { program.endFromOutside(); });
    program.start();
    return QApplication::exec();
}
