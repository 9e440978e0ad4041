#pragma once
// The one-bit trainer's state: the inputs A, B and carry-in, and the run that
// animates them through the five gates, one step per tick.  The screen is a
// view of it: what it shows of a run follows from the phase and the steps
// performed.
//
// A run is the steps 0 to 12.  Each gate's picture is hidden for the step
// before its own (it blinks), and its step shows its output with a frame and a
// beep; step 9 shows the sum (the second XOR), step 12 the carry-out (the OR)
// and ends the run.
//
// Opened as a stage of the ripple-carry trainer, the inputs are set and locked
// and the only way back is the return icon; a run started then gives back only
// that icon.
//
// In exercise mode the run checks the student: new inputs are drawn, the
// student predicts S and the carry-out, the run's end checks them (the row
// marker stays off its row until then), and the button then draws the next
// inputs.

#include "exercise.h"
#include "fullAdder.h"

#include <QObject>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

class OneBitRun : public QObject {
    Q_OBJECT
public:
    // Ready: "+" starts.  Running: the timer ticks; a press pauses.  Paused: a
    // press resumes.  Done: a press clears.
    enum class Phase { Ready, Running, Paused, Done };
    enum class Input { A, B, CarryIn };
    // The digits an exercise predicts, in the order of its predictions.
    enum class Digit { Sum, CarryOut };

    static constexpr int tickInterval = 500; // milliseconds
    static constexpr int16_t lastStep = 12;
    static constexpr int16_t sumStep = 9;
    static constexpr int16_t carryOutStep = lastStep;
    // The step that shows a gate's output.
    static int16_t stepOf(Gate g);

    explicit OneBitRun(QObject *parent = nullptr);

    // The screen as it loads: inputs 0, no run, not a stage.  Unloading the
    // screen (the return icon of a stage among others) leads here.
    void reset();
    // Opened for a stage: its inputs set, without the frame a click gives
    // them, and locked.
    void openAsStage(int16_t a, int16_t b, int16_t carryIn);
    // A click on an input: 0 becomes 1 with a frame, anything else 0 without.
    // False, changing nothing, while the inputs are locked.
    bool toggle(Input input);
    // The run button: start, pause, resume or clear, by the phase.
    void pressRun();
    // One step; false, changing nothing, unless the run is going on.
    bool tick();

    // The mode button, while no run goes on and not for a stage: entering
    // draws new inputs, leaving gives the screen back as a clear does.  False,
    // changing nothing, otherwise.  The score stays.
    bool setExercise(bool on);
    // A click on a prediction before the check; false, changing nothing,
    // otherwise.
    bool togglePrediction(Digit digit);
    // The draws start from this value from now on.
    void setDrawStartValue(quint32 startValue) { draw = ExerciseDraw(startValue); }
    const Exercise &exercise() const { return practice; }
    bool exercising() const { return practice.on(); }
    // The mode button is there: not for a stage, and not while a run goes on.
    bool exerciseButtonShown() const { return !stage; }
    bool exerciseButtonEnabled() const { return !runUnderWay(); }

    Phase phase() const { return current; }
    // The timer should tick: a run is going on and not paused.
    bool ticking() const { return current == Phase::Running; }
    // The step the next tick performs: 0 at the start of a run, 13 after it,
    // and kept by the clear until the next start.
    int16_t animStep() const { return step; }
    int16_t input(Input i) const { return inputs[index(i)]; }
    bool framed(Input i) const { return frames[index(i)]; }
    bool inputsEnabled() const { return enabled; }
    bool stageMode() const { return stage; }
    // The run under way or ended started in stage mode (it then ends by showing
    // the return icon only).
    bool runStartedInStageMode() const { return drillDownRun; }
    // The truth-table row the marker stands on: carry-in, A, B.
    int16_t markedRow() const;
    // The marker stands on its row, except in an exercise not yet checked.
    bool markerShown() const { return !practice.on() || practice.checked(); }
    // The gates' outputs, the sum and the carry of the current inputs.
    FullAdderOutputs outputs() const;

    // What the run shows now: a step performed in it, a gate's output and frame,
    // a gate's picture hidden for its blink, the sum and the carry-out.
    bool performed(int s) const { return current != Phase::Ready && s >= 0 && s < step; }
    bool gateShown(Gate g) const { return performed(stepOf(g)); }
    bool gateBlinking(Gate g) const { return performed(stepOf(g) - 1) && !gateShown(g); }
    bool sumShown() const { return performed(sumStep); }
    bool carryOutShown() const { return performed(carryOutStep); }

    // The icons out of the screen: home, back and exit, or the return icon of a
    // stage; none while a run goes on.
    bool navigationShown() const { return !stage && !runUnderWay(); }
    bool returnShown() const { return stage && !runUnderWay(); }

signals:
    // The inputs' values, frames or lock, or stage mode.
    void inputsChanged();
    void phaseChanged();
    // A tick performed step s (the drawing and what the step shows).  The
    // last step finds the run done already; phaseChanged follows it.
    void stepped(int s);
    void beeped();
    // After any of the above, once per operation.
    void changed();

private:
    static size_t index(Input i) { return static_cast<size_t>(i); }
    bool runUnderWay() const { return current == Phase::Running || current == Phase::Paused; }
    void setPhase(Phase p);
    void start();
    void clear();
    void nextExercise();

    std::array<int16_t, 3> inputs{};
    std::array<bool, 3> frames{};
    bool enabled = true;
    bool stage = false;
    bool drillDownRun = false;
    Phase current = Phase::Ready;
    int16_t step = 0;
    Exercise practice;
    ExerciseDraw draw;
    // The inputs of the exercise checked last, as a truth-table row.
    std::optional<int16_t> lastChecked;
};
