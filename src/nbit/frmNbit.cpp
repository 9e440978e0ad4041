/*
 * Connects the n-bit trainer's controls to the ripple run model, and the model's signals back to
 * the screen. Each click handler asks the model to act and redraws only the parts that an accepted
 * change touches. Model signals redraw the screen only while it is loaded. A clear always forgets
 * the last toggled operand, even when the screen is not loaded. openAt picks the width that the
 * next load lays out.
 */
#include "frmNbit.h"

#include "nbitNames.h"

#include "model/rippleRun.h"
#include "screens/exerciseView.h"
#include "stagemap.h"

using namespace nbit;

frmNbit::frmNbit(Navigation &navigation, FormHost &host)
    : FullScreenForm(navigation, host, QStringLiteral("frmNbit")),
      model(std::make_unique<RippleRun>()), ripple(*model) {
    for (int b = 1; b <= nbit::blocks; ++b) {
        for (const OperandBits &operand : operandBitsInBlock)
            onClick(named(QLatin1String(operand.base), b), [this, b, o = operand.operand] {
                // Only a toggle that the run accepts is recorded and redrawn, so a refused click
                // leaves the operand said last unchanged.
                if (ripple.toggleBit(o, b)) {
                    toggled = int(o);
                    showBits(b);
                    showReadouts();
                }
            });
        onClick(named("lblBatura", b), [this, b] { blockClicked(b); });
    }
    onClick(QStringLiteral("cmdBatu"), [this] { ripple.pressAdd(); });
    onClick(QStringLiteral("cmdPausoka"), [this] {
        // The mode and run buttons are redrawn only when pressMode reports a change.
        if (ripple.pressMode()) {
            showMode();
            showRunButton();
        }
    });
    onClick(exerciseView::button, [this] {
        ripple.setExercise(!ripple.exercising());
        showExercise(); // the button presses itself in; the mode decides
    });
    for (const QString &digit : predictableDigits)
        onClick(predictionOf(digit), [this, toggle = predictionOf(digit)] {
            if (const auto d = predictedDigit(toggle); d && ripple.togglePrediction(*d))
                showExercise();
        });
    onTick(QStringLiteral("Timer1"), [this] { ripple.tick(); });
    onClick(QStringLiteral("lblBat"), [this] { ripple.openChart(); });
    onClick(QStringLiteral("imgAurr"), [this] { this->navigation().backToMenu(*this); });
    onClick(QStringLiteral("imgEtxe"), [this] { this->navigation().home(*this); });
    // The run is shown while the screen is loaded; a load shows it afresh.
    // The end of a run is shown with its last step, the clear with what it
    // clears.
    connect(model.get(), &RippleRun::phaseChanged, this, [this] {
        if (isLoaded() && ripple.phase() == RippleRun::Phase::Running)
            showStarted();
    });
    connect(model.get(), &RippleRun::stepped, this, [this](int kont) {
        if (isLoaded())
            showStep(kont);
    });
    connect(model.get(), &RippleRun::cleared, this, [this] {
        toggled.reset();
        if (isLoaded())
            showCleared();
    });
    connect(model.get(), &RippleRun::beeped, this, [this] { this->navigation().beep(); });
}

frmNbit::~frmNbit() = default;

int16_t frmNbit::kont() const {
    return ripple.kont();
}

bool frmNbit::runUnderWay() const {
    return ripple.phase() == RippleRun::Phase::Running;
}

void frmNbit::openAt(int width) {
    // At a new width a loaded screen is unloaded first, so show lays it out afresh; at the same
    // width it is only shown.
    if (isLoaded() && width != chosenWidth)
        unload();
    chosenWidth = width;
    show();
}

std::optional<int> frmNbit::predictedDigit(const QString &toggle) const {
    const int w = ripple.width();
    // Digits 0 to w - 1 are the sum digits; d == w is the overflow digit, so at width 4 a toggle
    // maps to digit 0 through 4.
    for (int d = 0; d <= w; ++d)
        if (predictionOf(d < w ? named("lblS", d) : overflowDigit(w)) == toggle)
            return d;
    return std::nullopt;
}

QString frmNbit::digitName(int digit) const {
    return digit < ripple.width() ? named("S", digit) : exerciseView::carryOutName();
}

// A block opens in the one-bit trainer with its operand bits and the carry
// that has reached it.
void frmNbit::blockClicked(int block) {
    // A block with no stage, such as one that the width hides, opens nothing.
    if (const auto stage = ripple.stageOfBlock(block))
        navigation().openStage(stage->bit, stage->a, stage->b, stage->carryIn);
}
