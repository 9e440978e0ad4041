#pragma once
// The adder-type menu: the one-bit trainer or, through the width chooser, the
// n-bit trainer.

#include "app/fullScreenForm.h"

class frmAukera : public FullScreenForm {
public:
    explicit frmAukera(Program &program);

    // Menu titles in the chosen language; the trainers' back icons use it too.
    static void setSpanishTitles(Form &menu);

protected:
    QList<Design> layout() const override;
    void Form_Load() override;

private:
    void cmdBitbat1_Click();
    void cmdNBit1_Click();
    void imgEtxe_Click();
    void imgAurr_Click();
};
