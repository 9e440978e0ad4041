#pragma once
// src/nbit/ holds the stage map, the n-bit trainer and its timing chart.  It
// uses the window layer and, through the program object, the other screens.
//
// The n-bit ripple-carry trainer: eight full-adder blocks, of which the chosen
// width shows 2 to 8, the operand bits, the decimal readouts, the result row,
// the ripple animation with its step-by-step mode, and the way into the timing
// chart and into one stage in the one-bit trainer.

#include "screens/fullScreenForm.h"

#include <cstdint>

class frmNbit : public FullScreenForm {
    Q_DECLARE_TR_FUNCTIONS(frmNbit)
public:
    explicit frmNbit(Program &program);

    int16_t kont = 0; // the animation step the next tick performs
    int16_t alt = 0;  // height of the timing chart with one row
    int16_t zut = 0;  // lower end of the chart's column rules with one row

    // Whether a run has started and its last step has not yet been performed;
    // in step-by-step mode it tells a press that starts a run from one that
    // performs the next step.
    bool runUnderWay() const { return running; }

    void cmdBatu_Click();
    void cmdPausoka_Click();
    void Timer1_Timer();
    void lblBat_Click();
    void UpdateDecimalSum();
    void OpenStageInOneBitTrainer(int16_t a, int16_t b, int16_t c);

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
    // The chooser's width, read when the screen loads: the chooser cannot change
    // it while this screen is up, and repaints ask for it often.
    int width() const { return shownWidth; }
    void operandClicked(int block, const QString &operand);
    void blockClicked(int block);
    void light(const QStringList &lines);
    void ShowInputSignals();
    void startRun(bool stepByStep);
    void stageStep(int width, int stage);
    void endOfRun();
    void clear();
    void resetChart();
    void showChartRows(int rows);
    void setOperandBitsEnabled(bool on);
    // The mode button's captions: in normal mode a press goes step by step; in
    // step-by-step mode it goes back to normal.
    static QString stepByStepCaption();
    static QString normalCaption();

    int shownWidth = 0;
    int16_t rippleCarry = 0;
    bool running = false;
};
