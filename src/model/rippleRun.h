#pragma once
// The ripple-carry trainer's state: the operand bits of the eight blocks with
// their decimal readouts, and the run that adds them stage by stage, least
// significant first, one step per tick or per press in step-by-step mode, with
// the timing chart it fills.  The screen is a view of it.
//
// A run at width w is the steps 0 to 2w, counted by `kont`: step 0 lights the
// input wires; stage k hides its block at step 2k - 1 and at step 2k brings it
// back lit with its sum and carry (a beep), writing the result row and chart
// row k; step 2w also ends the run.  The last step sets `kont` to 0 and the
// tick then adds 1 as after every step, so a finished run leaves it at 1.
//
// In exercise mode the run checks the student: new operands are drawn, the
// student predicts the sum digits and the carry out, a normal run checks them
// (the decimal sum and the overflow stay unseen until then), and the add
// button then draws the next operands.

#include "exercise.h"
#include "stagemap.h"

#include <QObject>
#include <QString>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

class RippleRun : public QObject {
    Q_OBJECT
public:
    // Ready: the operands can be changed.  Running: the stages are being
    // worked out.  Done: the result stays shown until the clear.
    enum class Phase { Ready, Running, Done };
    // StepByStep: each press of the add button performs the next step.
    enum class Mode { Normal, StepByStep };
    enum class Operand { A, B };
    // A block as drawn: as designed, hidden while its stage works, or lit with
    // its result.
    enum class BlockLook { Plain, Hidden, Lit };

    static constexpr int tickInterval = 500; // milliseconds

    // One adder stage (k = 1 for bit 0) at the current width.
    struct Stage {
        int block = 0;
        int bit = 0;
        int16_t a = 0, b = 0;
        // The carry the stage received: 0 until the stage before it is worked
        // out, and always 0 for the first.
        int16_t carryIn = 0;
        bool computed = false;
        int16_t sum = 0, carry = 0; // once computed
    };

    explicit RippleRun(QObject *parent = nullptr);

    // The screen as it loads at a width (2 to 8): every bit and readout 0, no
    // run, normal mode.  The step counter and the chart are kept, as they
    // outlive the screen's controls.
    void load(int width);
    // A click on an operand bit: toggles it and adds or takes its block's
    // weight from the operand's readout.  False, changing nothing, unless the
    // run is ready and the block is shown at this width.
    bool toggleBit(Operand operand, int block);
    // The add button: start a run, perform the next step of a step-by-step
    // run, or clear a finished one.  False while a normal run goes on (the
    // button is disabled then).
    bool pressAdd();
    // The mode button switches between normal and step-by-step mode; false,
    // changing nothing, unless the run is ready.
    bool pressMode();
    // One step of a normal run; false, changing nothing, unless the timer
    // would tick.
    bool tick();
    // Clears a finished run: operands, readouts and result back to 0 or empty,
    // normal mode, and the chart reset when `kont` is at most 1.  False,
    // changing nothing, unless the run is done.
    bool clear();
    // A click on the result row's header: chart rows 1 to nbit::chartRows(kont)
    // rewritten from the result row as it stands, empty digits included.
    void openChart();
    // The chart window unloaded: back to its design size, rows empty.
    void discardChart();

    // The exercise button, while no run goes on: entering draws new operands
    // in normal mode, leaving gives the screen back as a load does.  False,
    // changing nothing, during a run.  The score stays.
    bool setExercise(bool on);
    // A click on a predicted digit before the check: digits 0 to w - 1 are
    // the sum bits, digit w the carry out.  False, changing nothing, otherwise.
    bool togglePrediction(int digit);
    // The draws start from this value from now on.
    void setDrawStartValue(quint32 startValue) { draw = ExerciseDraw(startValue); }
    const Exercise &exercise() const { return practice; }
    bool exercising() const { return practice.on(); }
    // The decimal sum and the overflow show, except in an exercise not yet
    // checked.
    bool sumShown() const { return !practice.on() || practice.checked(); }

    int width() const { return w; }
    Phase phase() const { return current; }
    Mode mode() const { return currentMode; }
    bool ticking() const { return current == Phase::Running && currentMode == Mode::Normal; }
    int16_t kont() const { return step; }
    // The time display: the step performed last, 2w after the last step.
    int16_t timeShown() const { return time; }
    // Step 0 has lit the operand wires and the carry-in wire.
    bool inputsLit() const { return lit; }

    int16_t bit(Operand operand, int block) const;
    // The decimal readouts, kept up by each click rather than worked out from
    // the bits, and the sum, which overflows past the width's limit.
    int16_t value(Operand operand) const { return values[index(operand)]; }
    int16_t sum() const { return total; }
    bool overflow() const { return overflows; }
    bool bitsEnabled() const { return current == Phase::Ready; }
    // Blocks can be opened as a stage, except while a run goes on.
    // An exercise opens none before its check: a stage would tell its sum.
    bool blocksEnabled() const { return current != Phase::Running && sumShown(); }

    Stage stage(int k) const;
    // The stage a block holds at this width; nothing for a block not shown.
    std::optional<Stage> stageOfBlock(int block) const;
    BlockLook blockLook(int block) const;
    // The result row: the sum digit of a bit position and the carry out of
    // stage k, empty until worked out.
    QString resultSum(int bit) const;
    QString resultCarry(int k) const;
    // The carry out of the adder has been 1 at the end of a run since the
    // screen loaded: its label stays light blue, the clear does not change it.
    bool carryOutMarked() const { return marked; }

    // The chart: the rows its height and column rules are made for (0: its
    // design size), the rows whose time label and rule show (at least 1), and
    // the cells of row 1 to 8.
    int chartSizedRows() const { return sized; }
    int chartLabelledRows() const { return labelled; }
    QString chartSums(int row) const;
    QString chartCarries(int row) const;

signals:
    // Operand bits, readouts, sum or overflow.
    void operandsChanged();
    // Phase or mode: what the buttons, icons and work signs show.
    void phaseChanged();
    // A step performed: what it shows, the time display included.  The last
    // step finds the run done already; phaseChanged follows it.
    void stepped(int kont);
    // Everything a run showed is gone, the run ready and in normal mode: a
    // clear, a load, or the next exercise drawn.
    void cleared();
    void beeped();
    void chartChanged();
    // The chart's window is shown by its header's click, and hidden by the
    // clear's reset of it.  Both come with the rows as they leave them, before
    // the chartChanged that follows.
    void chartOpened();
    void chartClosed();
    // After any of the above, once per operation.
    void changed();

private:
    static size_t index(Operand o) { return static_cast<size_t>(o); }
    void start();
    void perform();
    void stageStep(int k);
    void resetRun();
    void clearRun();
    void nextExercise();
    void resetChart(int sizedRows);
    void setPhase(Phase p);

    int w = nbit::minWidth;
    Phase current = Phase::Ready;
    Mode currentMode = Mode::Normal;
    int16_t step = 0;
    int16_t time = 0;
    bool lit = false;
    int hiddenBlock = 0;
    bool marked = false;
    // Operand bits by block digit; index 0 unused.
    std::array<std::array<int16_t, nbit::blocks + 1>, 2> bits{};
    std::array<int16_t, 2> values{};
    int16_t total = 0;
    bool overflows = false;
    // Stage results by stage number; index 0 unused.
    struct Result {
        int16_t sum, carry;
    };
    std::array<std::optional<Result>, nbit::maxWidth + 1> results{};
    // The chart's cells by row; index 0 unused.
    std::array<QString, nbit::maxWidth + 1> sumCells, carryCells;
    int sized = 0, labelled = 1;
    Exercise practice;
    ExerciseDraw draw;
    std::optional<Operands> lastChecked;
};
