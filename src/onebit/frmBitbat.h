#pragma once
// src/onebit/ holds the one-bit trainer: a view of its run model, with the
// circuit it draws.  It uses the window layer, the run models and the screens'
// bases; other screens it reaches through the navigation interface.
//
// The one-bit full-adder trainer: five gates with their wires, the inputs A, B
// and carry-in that the student toggles, the truth table with a red marker on
// the row of the current inputs, and the run button that animates the signals
// through the gates step by step.
//
// Opened from the menu, or by the n-bit trainer for one of its stages, with
// the stage's inputs set and locked and the return icon as its way out.

#include "model/oneBitRun.h"
#include "screens/fullScreenForm.h"
#include "screens/runButton.h"

#include <cstdint>

class frmBitbat : public FullScreenForm {
    Q_DECLARE_TR_FUNCTIONS(frmBitbat)
public:
    frmBitbat(Navigation &navigation, FormHost &host);

    // The run lives with the window object and survives its unloads.
    OneBitRun &run() { return oneBit; }
    const OneBitRun &run() const { return oneBit; }

    // Shown as the stage of that bit position of the n-bit trainer, with
    // those inputs.
    void openAsStage(int bit, int16_t a, int16_t b, int16_t carryIn);

    bool paintControl(QPainter &p, const Control &c) override;
    std::optional<QRectF> inkPixels(const Control &c) const override;
    // Opened for a stage, its way out is the return icon, whose steps closing
    // it from outside takes, in a run too; otherwise the exit icon's.
    void closedFromOutside() override;
    // The truth table, the row the marker stands on selected.
    SpokenGrid spokenGrid() const override;
    Spoken spoken(const Control &c) const override;
    // Each cell where its value stands: the keyboard goes into the table.
    QRectF spokenCellPlace(int row, int column) const override;

protected:
    QList<Design> layout() const override;
    void Form_Load() override;
    QString title() const override;
    QString windowName() const override;
    const SpokenRows &spokenRows() const override;
    QString spokenNews() const override;

private:
    RunAction runAction() const;
    // Each part of the screen as the run has it.  A change shows the parts it
    // touches in the order a screen reader has always heard of them.
    void showInputs();
    void showGates();
    void showOutputs();
    void showRunButton();
    void showSigns();
    void showNavigation();
    void showReturn();
    void showTimer();
    void showMarker();
    // The mode button, the score, the predictions and their marks.
    void showExercise();
    // What a start, a pause or a resume, a step, the end of a run, the clear
    // and a stage opened change.
    void showUnderWay();
    void showStep(int step);
    void showEnded();
    void showCleared();
    void showStage();

    OneBitRun oneBit;
    int stageBit = 0; // the bit position of the stage opened last
};
