#pragma once
// The bit-width chooser: seven options for 2 to 8 bits.  It stays loaded while
// the n-bit trainer is open, because its options hold the chosen width.

#include "programForm.h"

class frmZenbat : public ProgramForm {
public:
    explicit frmZenbat(Program &program);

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
