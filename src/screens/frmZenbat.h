#pragma once
// The bit-width chooser: seven options for 2 to 8 bits.  Accepting opens the
// n-bit trainer at the chosen width; the chooser hides and stays loaded.

#include "programForm.h"

#include <QCoreApplication>

class frmZenbat : public ProgramForm {
    Q_DECLARE_TR_FUNCTIONS(frmZenbat)
public:
    frmZenbat(Navigation &navigation, FormHost &host);

    // Shown over the menu with 2 bits selected, every time.
    void open();
    // The selected width, 2 to 8, or 0 when no option is selected.
    int width();
    // Shown from the keyboard, the selected option has the focus: its width
    // is said.
    QString keyboardStart() const override;

protected:
    QList<Design> layout() const override;
    QString title() const override;
    QString windowName() const override;

private:
    void cmdOnartu_Click();
};
