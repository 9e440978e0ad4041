/*
 * Starts the program. The command line is answered before any display is needed; then the
 * application opens, only one copy runs per session, and Program is built from the display, sound
 * and ending. Outside events are wired to Program before the event loop starts.
 */
#include "alertsound.h"
#include "commandline.h"
#include "display/nativewindowwatch.h"
#include "display/platformDisplay.h"
#include "display/signalguard.h"
#include "ending.h"
#include "exerciseSetting.h"
#include "nodisplay.h"
#include "onecopy.h"
#include "program.h"
#include "resolution.h"
#include "winlayer/fonts.h"
#include "winlayer/freedMemory.h"

int main(int argc, char **argv) {
    commandline::nameApplication();
    commandline::Options options;
    // A set status ends the run here, after help, version or an error.
    if (const auto status = commandline::answer(argc, argv, options))
        return *status;
    returnFreedBlocksToSystem();
    loadFontConfigurationAhead();
    const auto app = openApplication(argc, argv);

    // A second start on this display brings the running copy forward and
    // leaves the display alone.
    OneCopy oneCopy(OneCopy::runtimeFolder(), OneCopy::currentSession());
    if (!oneCopy.claim())
        return 0;

    // The display is asked about while the font configuration still loads.
    auto display = platformDisplay();
    installFonts();
    SystemAlertSound sound;
    QuitEnding ending;
    Program program(*display, sound, ending);
    program.setResolution(resolution::chosen(options.resolution));
    program.setExerciseByDefault(exerciseSetting::chosen(options.exercise));
    QObject::connect(&oneCopy, &OneCopy::anotherStart, &program, &Program::bringToFront);
    SignalGuard guard([&program] { program.endFromOutside(); });
    NativeWindowWatch watch;
    QObject::connect(&watch, &NativeWindowWatch::windowDestroyed, &program,
                     &Program::nativeWindowDestroyed);
    program.start();
    return QApplication::exec();
}
