/*
 * Keeps the adder trainer's state and moves it through its phases. toggleBit and the exercise draw
 * set operand bits and readouts while Ready. pressAdd or tick then drive perform one step at a
 * time, and stageStep works out each stage with fullAdder, stores its result and grows its chart
 * row. The bool operations return false and change nothing outside the phases they allow, and each
 * operation ends with a single changed after its specific signals. The chart cells outlive
 * resetRun; only resetChart (through clearRun or discardChart) empties them, and openChart
 * rewrites them.
 */
#include "rippleRun.h"

#include "fullAdder.h"
#include "int16.h"

#include <algorithm>
#include <stdexcept>

RippleRun::RippleRun(QObject *parent) : QObject(parent) {}

void RippleRun::setPhase(Phase p) {
    current = p;
    emit phaseChanged();
}

void RippleRun::load(int width) {
    // A width outside 2 to 8 throws before any field changes. marked is cleared only here, not in
    // resetRun, so the carry-out mark survives clears until the next load.
    if (width < nbit::minWidth || width > nbit::maxWidth)
        throw std::out_of_range("adder width out of range");
    w = width;
    marked = false;
    practice.leave();
    resetRun();
    emit changed();
}

// What the load and the clear both give back: operands 0, no run shown,
// normal mode.  A view told of the clear finds all of it done.
void RippleRun::resetRun() {
    bits = {};
    values = {};
    total = 0;
    overflows = false;
    results = {};
    lit = false;
    hiddenBlock = 0;
    time = 0;
    currentMode = Mode::Normal;
    current = Phase::Ready;
    emit operandsChanged();
    emit cleared();
    emit phaseChanged();
}

int16_t RippleRun::bit(Operand operand, int block) const {
    return bits[index(operand)].at(static_cast<size_t>(block));
}

bool RippleRun::toggleBit(Operand operand, int block) {
    // Only while Ready and only for a block mapped at this width: at width 4 blocks 1, 2, 4 and 5
    // are shown, block 3 is not.
    if (!bitsEnabled() || !nbit::isShown(w, block))
        return false;
    int16_t &b = bits[index(operand)][static_cast<size_t>(block)];
    const int16_t weight = nbit::weight(w, block);
    // d is the signed change to the readout. At width 4, block 4 holds bit 2, so turning it on
    // adds 4 and turning it off subtracts 4.
    const long d = b == 0 ? weight : -weight;
    b = b == 0 ? 1 : 0;
    int16_t &readout = values[index(operand)];
    readout = checked16(readout + d);
    // The sum is recomputed from both readouts, not accumulated. Overflow compares it with
    // limit(w): at width 4, 9 + 8 = 17 > 15.
    total = checked16(long(value(Operand::B)) + value(Operand::A));
    overflows = total > nbit::limit(w);
    emit operandsChanged();
    emit changed();
    return true;
}

bool RippleRun::pressMode() {
    // Mode is locked during a run and for the whole exercise, which always runs in normal mode.
    if (current != Phase::Ready || practice.on())
        return false;
    currentMode = currentMode == Mode::Normal ? Mode::StepByStep : Mode::Normal;
    emit phaseChanged();
    emit changed();
    return true;
}

bool RippleRun::pressAdd() {
    switch (current) {
    // Outside an exercise the press is just clear(), which emits changed itself, hence the early
    // return. In an exercise it clears and then draws the next operands.
    case Phase::Done:
        if (!practice.on())
            return clear();
        clearRun();
        nextExercise();
        break;
    case Phase::Ready:
        start();
        break;
    case Phase::Running:
        // A normal run advances only by tick, so the press is refused.
        if (currentMode == Mode::Normal)
            return false;
        perform();
        break;
    }
    emit changed();
    return true;
}

// A normal run leaves step 0 to the first tick.  A step-by-step run does step
// 0 in the press that starts it, so the next press performs step 1; the time
// display stays as it was until then.
void RippleRun::start() {
    if (currentMode == Mode::Normal) {
        step = 0;
    } else {
        lit = true;
        step = 1;
        emit stepped(0);
    }
    setPhase(Phase::Running);
}

bool RippleRun::tick() {
    if (!ticking())
        return false;
    perform();
    emit changed();
    return true;
}

void RippleRun::perform() {
    // performed keeps this step's number for the signals, because step is advanced below and
    // stageStep may already have zeroed it.
    const int16_t performed = step;
    if (step == 0) {
        lit = true;
    } else if (step <= 2 * w) {
        // For k = (step + 1) / 2, odd step 2k - 1 hides the block of bit k - 1 and even step 2k
        // computes stage k. Step 5 hides the block of bit 2, and step 6 runs stageStep(3).
        const int k = (step + 1) / 2;
        if (step % 2)
            hiddenBlock = nbit::blockOf(w, k - 1);
        else
            stageStep(k);
    }
    // The last step has set kont back to 0: the display then moves on from
    // 2w - 1 to 2w instead of showing 0.
    const bool last = step == 0 && time == 2 * w - 1;
    time = static_cast<int16_t>(last ? 2 * w : step);
    // Caps the int16_t counter so that incrementing it cannot overflow.
    if (step < INT16_MAX)
        ++step;
    // The last step is shown as the end of the run, and a stage's step fills
    // the chart once the screen shows it.
    const bool ends = performed == 2 * w;
    if (ends)
        current = Phase::Done;
    emit stepped(performed);
    if (performed > 0 && performed <= 2 * w && performed % 2 == 0)
        emit chartChanged();
    if (ends)
        emit phaseChanged();
}

void RippleRun::stageStep(int k) {
    // Shows the worked block again: 0 matches no block, since block digits run 1 to 8.
    hiddenBlock = 0;
    // stage(k) takes carryIn from results[k - 1], so stages must be computed in order 1 to w for
    // the carry to ripple.
    const Stage s = stage(k);
    const FullAdderOutputs out = fullAdder(s.a, s.b, s.carryIn);
    results[static_cast<size_t>(k)] = Result{out.sum, out.carry};
    emit beeped();

    const QString sum = resultSum(k - 1), carry = resultCarry(k);
    const auto row = static_cast<size_t>(k);
    // Row k is row k - 1 plus this stage's digit, so row 3 holds the sums of bits 0, 1 and 2, five
    // spaces apart. Row 1 leaves sized and labelled unchanged.
    if (k == 1) {
        sumCells[row] = sum;
        carryCells[row] = carry;
    } else {
        sumCells[row] = nbit::chartRow({sumCells[row - 1], sum});
        carryCells[row] = nbit::chartRow({carryCells[row - 1], carry});
        sized = k;
        labelled = std::max(labelled, k);
    }

    // Only the last stage (k == w) goes on to the carry-out mark, the exercise check and the
    // counter reset.
    if (k < w)
        return;
    if (out.carry == 1)
        marked = true;
    if (practice.on()) {
        QList<int16_t> given;
        // The check gets w + 1 digits, sum bits 0 to w - 1 and then the carry out, matching
        // practice.start(w + 1).
        for (int bit = 0; bit < w; ++bit)
            given << results[static_cast<size_t>(bit + 1)]->sum;
        given << out.carry;
        practice.check(given);
        // The checked operands are passed to the next drawOperands.
        lastChecked = Operands{value(Operand::A), value(Operand::B)};
    }
    // Zeroing step is how perform recognises the last step.
    step = 0;
}

bool RippleRun::clear() {
    if (current != Phase::Done)
        return false;
    clearRun();
    emit changed();
    return true;
}

void RippleRun::clearRun() {
    resetRun();
    // After a finished run step is 1, so the chart goes back to one sized row with empty cells.
    // chartClosed comes before chartChanged, so a shown chart view writes the reset rows and hides
    // before the update reaches it.
    if (step <= 1) {
        resetChart(1);
        emit chartClosed();
        emit chartChanged();
    }
}

bool RippleRun::setExercise(bool on) {
    // Refused mid-run. A finished run is cleared first, so its result does not carry over.
    if (current == Phase::Running)
        return false;
    if (current == Phase::Done)
        clearRun();
    if (on) {
        // Entering while already on draws fresh operands.
        nextExercise();
    } else {
        practice.leave();
        resetRun();
    }
    emit changed();
    return true;
}

// The drawn operands stand in the blocks as clicks would have set them.
void RippleRun::nextExercise() {
    const Operands next = drawOperands(w, lastChecked, draw);
    bits = {};
    // Each bit of the drawn value goes to the block blockOf assigns it. At width 3, a = 5 (binary
    // 101) sets blocks 1 and 3 of A and leaves block 2 at 0.
    for (int bit = 0; bit < w; ++bit) {
        const auto block = static_cast<size_t>(nbit::blockOf(w, bit));
        bits[index(Operand::A)][block] = int16_t((next.a >> bit) & 1);
        bits[index(Operand::B)][block] = int16_t((next.b >> bit) & 1);
    }
    values = {next.a, next.b};
    total = checked16(long(next.a) + next.b);
    overflows = total > nbit::limit(w);
    currentMode = Mode::Normal;
    practice.start(w + 1);
    emit operandsChanged();
    emit cleared();
    setPhase(Phase::Ready);
}

bool RippleRun::togglePrediction(int digit) {
    if (current != Phase::Ready || !practice.toggle(digit))
        return false;
    emit operandsChanged();
    emit changed();
    return true;
}

RippleRun::Stage RippleRun::stage(int k) const {
    // Stages are numbered 1 to w; any other number throws.
    if (k < 1 || k > w)
        throw std::out_of_range("stage out of range");
    Stage s;
    s.bit = k - 1;
    s.block = nbit::blockOf(w, s.bit);
    s.a = bit(Operand::A, s.block);
    s.b = bit(Operand::B, s.block);
    // Stage 1 keeps carryIn 0. Later stages get the stored carry of the stage before, or 0 while
    // that stage is not computed.
    if (k > 1)
        if (const auto &before = results[static_cast<size_t>(k - 1)])
            s.carryIn = before->carry;
    if (const auto &result = results[static_cast<size_t>(k)]) {
        s.computed = true;
        s.sum = result->sum;
        s.carry = result->carry;
    }
    return s;
}

std::optional<RippleRun::Stage> RippleRun::stageOfBlock(int block) const {
    const auto b = nbit::bitOf(w, block);
    if (!b)
        return std::nullopt;
    return stage(*b + 1);
}

RippleRun::BlockLook RippleRun::blockLook(int block) const {
    // The block under work is checked first. Other blocks are lit once their stage has a result,
    // and blocks not shown at this width stay plain.
    if (block == hiddenBlock)
        return BlockLook::Hidden;
    const auto s = stageOfBlock(block);
    return s && s->computed ? BlockLook::Lit : BlockLook::Plain;
}

QString RippleRun::resultSum(int bit) const {
    // The index is bit + 1 because results are stored by stage number; at() throws past stage 8.
    const auto &result = results.at(static_cast<size_t>(bit + 1));
    return result ? QString::number(result->sum) : QString();
}

QString RippleRun::resultCarry(int k) const {
    const auto &result = results.at(static_cast<size_t>(k));
    return result ? QString::number(result->carry) : QString();
}

void RippleRun::openChart() {
    // Rebuilds rows 1 to chartRows(kont) cumulatively, as stageStep does: at kont 7 in a
    // step-by-step run that is 3 rows. After a finished run kont is 1, so no row is rewritten and
    // the cells stay as the run left them.
    const int rows = nbit::chartRows(step);
    QStringList rowSums, rowCarries;
    for (int k = 1; k <= rows; ++k) {
        rowSums << resultSum(k - 1);
        rowCarries << resultCarry(k);
        sumCells[static_cast<size_t>(k)] = nbit::chartRow(rowSums);
        carryCells[static_cast<size_t>(k)] = nbit::chartRow(rowCarries);
    }
    // A single row leaves sized as it was, matching stageStep's k == 1 case.
    if (rows >= 2) {
        sized = rows;
        labelled = std::max(labelled, rows);
    }
    emit chartOpened();
    if (rows > 0)
        emit chartChanged();
    emit changed();
}

void RippleRun::resetChart(int sizedRows) {
    // labelled never drops below 1, and sized 0 stands for the view's design height.
    sized = sizedRows;
    labelled = 1;
    sumCells = {};
    carryCells = {};
}

void RippleRun::discardChart() {
    resetChart(0);
    emit chartChanged();
    emit changed();
}

QString RippleRun::chartSums(int row) const {
    return sumCells.at(static_cast<size_t>(row));
}

QString RippleRun::chartCarries(int row) const {
    return carryCells.at(static_cast<size_t>(row));
}
