#pragma once
// The bit-width chooser: seven options for 2 to 8 bits.  Accepting opens the
// n-bit trainer at the chosen width; the chooser hides and stays loaded.

#include "programForm.h"

class frmZenbat : public ProgramForm {
public:
    frmZenbat(Navigation &navigation, FormHost &host);

    // Shown over the menu with 2 bits selected, every time.
    void open();
    // The selected width, 2 to 8, or 0 when no option is selected.
    int width();

protected:
    QList<Design> layout() const override;
    void Form_Load() override;
    Words title() const override;
    Words windowName() const override;

private:
    void cmdOnartu_Click();
};
