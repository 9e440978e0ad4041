#pragma once
// The bit-width chooser: seven options for 2 to 8 bits.  It stays loaded while
// the n-bit trainer is open, because its options hold the chosen width.

#include "programForm.h"

#include <QCoreApplication>

class frmZenbat : public ProgramForm {
    Q_DECLARE_TR_FUNCTIONS(frmZenbat)
public:
    explicit frmZenbat(Program &program);

    // The selected width, 2 to 8, or 0 when no option is selected.
    int width();

protected:
    QList<Design> layout() const override;
    QString title() const override;
    QString windowName() const override;

private:
    void cmdOnartu_Click();
};
