#include "alertsound.h"
#include "commandline.h"
#include "display/nativewindowwatch.h"
#include "display/platformDisplay.h"
#include "display/signalguard.h"
#include "ending.h"
#include "program.h"
#include "winlayer/fonts.h"
#include "winlayer/freedMemory.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char **argv) {
    commandline::nameApplication();
    if (const auto status = commandline::answer(argc, argv))
        return *status;
    returnFreedBlocksToSystem();
    QApplication app(argc, argv);
    QApplication::setWindowIcon(QIcon(":/icon/" + commandline::desktopId + ".svg"));
    installFonts();

    auto display = platformDisplay();
    SystemAlertSound sound;
    QuitEnding ending;
    Program program(*display, sound, ending);
    SignalGuard guard([&program] { program.endFromOutside(); });
    NativeWindowWatch watch;
    QObject::connect(&watch, &NativeWindowWatch::windowDestroyed, &program,
                     &Program::nativeWindowDestroyed);
    program.start();
    return QApplication::exec();
}
