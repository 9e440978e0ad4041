#pragma once
// src/nbit/ holds the n-bit trainer and its timing chart, views of the ripple
// run model, and the stage map's controls.  It uses the window layer, the run
// models and the screens' bases; other screens it reaches through the
// navigation interface.
//
// The n-bit ripple-carry trainer: eight full-adder blocks, of which the chosen
// width shows 2 to 8, the operand bits, the decimal readouts, the result row,
// the ripple animation with its step-by-step mode, and the way into the timing
// chart and into one stage in the one-bit trainer.

#include "screens/fullScreenForm.h"
#include "screens/runButton.h"

#include <cstdint>
#include <memory>
#include <optional>

class RippleRun;

class frmNbit : public FullScreenForm {
    Q_DECLARE_TR_FUNCTIONS(frmNbit)
public:
    frmNbit(Navigation &navigation, FormHost &host);
    ~frmNbit() override;

    // The run lives with the window object: its step counter and chart outlive
    // the screen's controls.
    RippleRun &run() { return ripple; }
    // The run's step counter, and whether a run has started and its last step
    // is still to come.
    int16_t kont() const;
    bool runUnderWay() const;

    // Shows the screen at a width from 2 to 8.  A screen loaded at another
    // width is laid out anew at this one, as a first show does.
    void openAt(int width);

    // The block labels break their lines the classic way: a run of leading
    // spaces that leaves no room for the next word makes a line of its own, so
    // that "FA" stands in the middle of its block.
    bool paintControl(QPainter &p, const Control &c) override;
    std::optional<QRectF> inkPixels(const Control &c) const override;
    Spoken spoken(const Control &c) const override;
    void prepareSpoken() const override;

protected:
    QList<Design> layout() const override;
    void Form_Load() override;
    QString title() const override;
    QString windowName() const override;
    const SpokenRows &spokenRows() const override;
    int spokenIndex(const QString &control, int number) const override;
    QString spokenNews() const override;

private:
    struct TextRow {
        QRectF box;
        QString text;
    };
    static bool isBlockLabel(const Control &c);
    QList<TextRow> blockRows(const Control &c) const;
    // The width the screen was last opened at; 0 before the first.
    int width() const { return chosenWidth; }
    void blockClicked(int block);
    RunAction runAction() const;
    // The digit of the exercise a prediction toggle ("lblIragS3") predicts at
    // this width, or nothing.
    std::optional<int> predictedDigit(const QString &toggle) const;
    // The name of an exercise's digit: "S0" to "S7", or the carry out.
    QString digitName(int digit) const;

    // What the width shows and hides.
    void showWidth();
    // Each part of the screen as the run has it.  A change shows the parts it
    // touches in the order a screen reader has always heard of them.
    void showMode();
    void showRunButton();
    void showAddEnabled();
    void showSigns();
    void showIcons();
    void showTimer();
    void showBits(int block);
    void showReadouts();
    void showBlock(int block);
    // What a digit of the result row ("lblS0", "lblC1", "lblOv") shows.
    QString digitText(const QString &digit) const;
    void showDigit(const QString &digit);
    void showOverflowDigit();
    void showResultRow();
    void showCarry(const QString &label);
    void showCarries();
    void showWires();
    void showTime();
    // The mode button, the score, the predictions and their marks.
    void showExercise();
    // What a start, a step (and the end of a run with it) and the clear change.
    void showStarted();
    void showStep(int kont);
    void showEnded();
    void showCleared();

    // Held by pointer: this header then brings no stage map names into the
    // files that include it.
    const std::unique_ptr<RippleRun> model;
    RippleRun &ripple;
    int chosenWidth = 0;
    // The operand a click changed last since the screen loaded or was
    // cleared: its new value is said.
    std::optional<int> toggled; // a RippleRun::Operand
};
