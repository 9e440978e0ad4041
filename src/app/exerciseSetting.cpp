/*
 * Decides on exercise mode: the command-line flag wins; otherwise the settings value's index,
 * where index 1 means on.
 */
#include "exerciseSetting.h"

#include "settingsFiles.h"

namespace exerciseSetting {

bool chosen(bool commandLine) {
    if (commandLine)
        return true;
    // By index: off, on.
    const auto i = settingsFiles::chosen(QStringLiteral("exercise/mode"),
                                         {QStringLiteral("off"), QStringLiteral("on")});
    return i == 1;
}

} // namespace exerciseSetting
