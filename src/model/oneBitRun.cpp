/*
 * Holds the one-bit trainer's state and moves it through its phases. pressRun, toggle, setExercise
 * and togglePrediction change it on user input, and tick advances a run one step per timer call.
 * At the end of an exercise run, tick checks the predictions against the computed sum and carry.
 * Each operation emits the specific signals for what it changed, then changed once.
 */
#include "oneBitRun.h"

int16_t OneBitRun::stepOf(Gate g) {
    switch (g) {
    case Gate::And:
    case Gate::Xor:
        return 4;
    case Gate::And2:
    case Gate::Xor2:
        return 8;
    case Gate::Or:
        return 11;
    }
    // Only reached for a value outside the enum; performed() is false for negative steps.
    return -1;
}

OneBitRun::OneBitRun(QObject *parent) : QObject(parent) {}

int16_t OneBitRun::markedRow() const {
    // The argument order differs from outputs(): the row takes carry-in first, the adder takes it
    // last.
    return truthTableRow(input(Input::CarryIn), input(Input::A), input(Input::B));
}

FullAdderOutputs OneBitRun::outputs() const {
    return fullAdder(input(Input::A), input(Input::B), input(Input::CarryIn));
}

void OneBitRun::setPhase(Phase p) {
    current = p;
    emit phaseChanged();
}

void OneBitRun::reset() {
    practice.leave();
    inputs = {};
    frames = {};
    // The exercise is left but its score stays; lastChecked is also kept.
    enabled = true;
    stage = false;
    step = 0;
    emit inputsChanged();
    setPhase(Phase::Ready);
    emit changed();
}

void OneBitRun::openAsStage(int16_t a, int16_t b, int16_t carryIn) {
    practice.leave();
    inputs = {a, b, carryIn};
    frames = {};
    enabled = false;
    stage = true;
    emit inputsChanged();
    // Phase and step are left as they were; only the inputs, frames and lock change.
    emit changed();
}

bool OneBitRun::toggle(Input i) {
    if (!enabled)
        return false;
    const bool one = inputs[index(i)] != 0;
    // Any nonzero value becomes 0, and the frame appears only when the input becomes 1.
    inputs[index(i)] = one ? 0 : 1;
    frames[index(i)] = !one;
    emit inputsChanged();
    emit changed();
    return true;
}

void OneBitRun::pressRun() {
    switch (current) {
    case Phase::Ready:
        start();
        break;
    case Phase::Running:
        setPhase(Phase::Paused);
        break;
    case Phase::Paused:
        setPhase(Phase::Running);
        break;
    case Phase::Done:
        if (practice.on())
            nextExercise();
        else
            clear();
        break;
    }
    emit changed();
}

bool OneBitRun::setExercise(bool on) {
    if (stage || runUnderWay())
        return false;
    if (on) {
        nextExercise();
    } else {
        practice.leave();
        clear();
    }
    emit changed();
    return true;
}

// New inputs, framed as clicks would frame them, and fresh predictions.
void OneBitRun::nextExercise() {
    const int16_t row = drawRow(lastChecked, draw);
    // Splits the row the way truthTableRow builds it: row 5 (binary 101) gives carry-in 1, A 0, B
    // 1, so markedRow gives 5 back.
    inputs = {int16_t((row >> 1) & 1), int16_t(row & 1), int16_t((row >> 2) & 1)};
    for (size_t i = 0; i < inputs.size(); ++i)
        frames[i] = inputs[i] != 0;
    enabled = true;
    // Two predictions, indexed as Digit: Sum, then CarryOut.
    practice.start(2);
    emit inputsChanged();
    setPhase(Phase::Ready);
}

bool OneBitRun::togglePrediction(Digit digit) {
    // Predictions can only change before the run starts, which also keeps them fixed once checked.
    if (current != Phase::Ready || !practice.toggle(int(digit)))
        return false;
    emit inputsChanged();
    emit changed();
    return true;
}

void OneBitRun::start() {
    // Records whether this run began as a stage, so its end shows only the return icon.
    drillDownRun = stage;
    step = 0;
    enabled = false;
    emit inputsChanged();
    setPhase(Phase::Running);
}

// The inputs come back at 0 and usable, in stage mode too; the step count
// stays until the next start.
void OneBitRun::clear() {
    enabled = true;
    inputs = {};
    frames = {};
    emit inputsChanged();
    setPhase(Phase::Ready);
}

bool OneBitRun::tick() {
    if (!ticking())
        return false;
    const int16_t s = step;
    // s is the step being performed; after step 12 the counter reaches 13.
    step = static_cast<int16_t>(step + 1);
    // The last step is shown as the end of the run.
    if (s == lastStep) {
        // Set directly rather than by setPhase, so phaseChanged is emitted after stepped, below.
        current = Phase::Done;
        if (practice.on()) {
            const FullAdderOutputs out = outputs();
            // Given in Digit order, to match the predictions.
            practice.check({out.sum, out.carry});
            // Stored so the next draw never repeats these inputs.
            lastChecked = markedRow();
        }
    }
    emit stepped(s);
    for (Gate g : allGates)
        if (stepOf(g) == s) {
            // AND and XOR share step 4, so the break keeps it to one beep; steps 8 and 11 also
            // beep.
            emit beeped(); // once for the gates a step shows together
            break;
        }
    if (s == lastStep)
        emit phaseChanged();
    emit changed();
    return true;
}
