#include "alertsound.h"
#include "display/platformDisplay.h"
#include "display/signalguard.h"
#include "ending.h"
#include "program.h"
#include "winlayer/fonts.h"

#include <QApplication>

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    installFonts();

    auto display = platformDisplay();
    SystemAlertSound sound;
    QuitEnding ending;
    Program program(*display, sound, ending);
    SignalGuard guard([&program] { program.endFromOutside(); });
    program.start();
    return QApplication::exec();
}
