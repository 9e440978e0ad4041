#pragma once
// The adder-type menu: the one-bit trainer or, through the width chooser, the
// n-bit trainer.

#include "fullScreenForm.h"

class frmAukera : public FullScreenForm {
public:
    frmAukera(Navigation &navigation, FormHost &host);

    // A trainer's back icon: the menu shows, with its titles in the chosen
    // language, and the trainer unloads.
    void returnFrom(Form &trainer);

protected:
    QList<Design> layout() const override;
    void Form_Load() override;
    Words title() const override;
    const SpokenRows &spokenRows() const override;

private:
    void setSpanishTitles();
    void cmdBitbat1_Click();
    void cmdNBit1_Click();
};
