/*
 * Runs FcInit on a separate thread ahead of time, then installs the bundled fonts, the design
 * style and the application font once that has finished.
 */
#include "fonts.h"

#include "designStyle.h"

#include <QApplication>
#include <QFontDatabase>
#include <fontconfig/fontconfig.h>
#include <future>

namespace {
std::future<void> configurationLoaded;
} // namespace

void loadFontConfigurationAhead() {
    configurationLoaded = std::async(std::launch::async, [] { FcInit(); });
}

void installFonts() {
    // get waits for FcInit to finish, and valid skips the wait when loading was never started
    // ahead.
    if (configurationLoaded.valid())
        configurationLoaded.get();
    QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/LiberationSans-Regular.ttf"));
    QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/LiberationSans-Bold.ttf"));
    QApplication::setStyle(new DesignStyle);
    QApplication::setFont(QFont(QStringLiteral("Liberation Sans"), 8));
}
