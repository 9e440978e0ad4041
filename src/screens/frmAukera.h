#pragma once
// The adder-type menu: the one-bit trainer or, through the width chooser, the
// n-bit trainer.

#include "fullScreenForm.h"

class frmAukera : public FullScreenForm {
    Q_DECLARE_TR_FUNCTIONS(frmAukera)
public:
    frmAukera(Navigation &navigation, FormHost &host);

    // A trainer's back icon: the menu shows and the trainer unloads.
    void returnFrom(Form &trainer);

protected:
    QList<Design> layout() const override;
    QString title() const override;
    const SpokenRows &spokenRows() const override;

private:
    void cmdBitbat1_Click();
    void cmdNBit1_Click();
};
