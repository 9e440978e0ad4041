/*
 * Unloads a window, then either ends the program or, when the display was switched, reshows the
 * notice window with its closing label and button instead.
 */
#include "bukatu.h"

#include "program.h"
#include "screens/frmOharra.h"

namespace Bukatu {

void CloseScreen(Program &program, Form &window) {
    window.unload();
    frmOharra &notice = program.oharra();
    if (!notice.displaySwitched()) {
        program.end();
        return;
    }
    notice.setVisible(true);
    notice.coverScreen();
    // Hides the start-up message and its controls so that only the closing ones remain.
    for (const char *startUp : {"lblOharra1", "cmdOnartu1", "cmdMantendu", "chkEzGaldetu"})
        notice.ctl(QString::fromLatin1(startUp)).setVisible(false);
    notice.ctl(QStringLiteral("lblOharra2")).setVisible(true);
    notice.ctl(QStringLiteral("cmdOnartu2")).setVisible(true);
    notice.setVisible(true);
    notice.applyLayout(QStringLiteral("lblOharra2"), QStringLiteral("cmdOnartu2"));
}

} // namespace Bukatu
