#pragma once
// src/onebit/ holds the full adder, the truth-table marker and the one-bit
// trainer.  It uses the window layer and, through the program object, the
// other screens.
//
// The one-bit full-adder trainer: five gates with their wires, the inputs A, B
// and carry-in that the student toggles, the truth table with a red marker on
// the row of the current inputs, and the run button that animates the signals
// through the gates step by step.
//
// Opened from the menu, or by the n-bit trainer for one of its stages: that
// caller sets the inputs' captions, disables them, hides imgEtxe, imgAurr and
// imgBukatu and shows the return icon imgAurr2, directly on the controls.

#include "screens/fullScreenForm.h"

#include <cstdint>

class frmBitbat : public FullScreenForm {
    Q_DECLARE_TR_FUNCTIONS(frmBitbat)
public:
    explicit frmBitbat(Program &program);

    bool paintControl(QPainter &p, const Control &c) override;
    std::optional<QRectF> inkPixels(const Control &c) const override;
    // Opened for a stage, its way out is the return icon, whose steps closing
    // it from outside takes, in a run too; otherwise the exit icon's.
    void closedFromOutside() override;
    // The truth table, the row the marker stands on selected.
    SpokenGrid spokenGrid() const override;

protected:
    QList<Design> layout() const override;
    void Form_Load() override;
    QString title() const override;
    QString windowName() const override;
    const SpokenRows &spokenRows() const override;
    QString spokenNews() const override;

private:
    void lblInput_Click(const QString &input);
    void cmdBatu_Click();
    void Timer1_Timer();
    void startRun();
    void endRun();
    void clearRun();
    void markInputsRow();

    int16_t AnimStep = 0;     // the next step of the animation
    int16_t DrillDownRun = 0; // -1: the run started with the return icon shown
};
