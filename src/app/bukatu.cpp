#include "bukatu.h"

#include "program.h"
#include "screens/frmOharra.h"

namespace Bukatu {

void CloseScreen(Program &program, Form &window) {
    window.unload();
    frmOharra &notice = program.oharra();
    if (notice.ResAldatua != -1) {
        program.End();
        return;
    }
    notice.setVisible(true);
    notice.coverScreen();
    notice.ctl(QStringLiteral("lblOharra1")).setVisible(false);
    notice.ctl(QStringLiteral("lblOharra2")).setVisible(true);
    notice.ctl(QStringLiteral("cmdOnartu1")).setVisible(false);
    notice.ctl(QStringLiteral("cmdOnartu2")).setVisible(true);
    notice.setVisible(true);
    notice.applyLayout(QStringLiteral("lblOharra2"), QStringLiteral("cmdOnartu2"));
}

} // namespace Bukatu
