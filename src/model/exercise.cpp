/*
 * Implements exercise bookkeeping and random draws. An Exercise is started, its predictions are
 * toggled, and one check stores the given digits and updates the score. The draw helpers pick new
 * inputs by retrying until a candidate differs from the previous one and, for n-bit sums, brings a
 * carry when the last did not.
 */
#include "exercise.h"

#include "fullAdder.h"

#include <stdexcept>

// With no start value, the seed comes from Qt's global generator, so draws differ between runs.
ExerciseDraw::ExerciseDraw() : generator(QRandomGenerator::global()->generate()) {}

void Exercise::start(int digits) {
    active = true;
    predictions = QList<int16_t>(digits, 0);
    // An empty actual list is what makes the exercise unchecked.
    actual.clear();
}

void Exercise::leave() {
    active = false;
    predictions.clear();
    actual.clear();
}

bool Exercise::toggle(int digit) {
    if (!active || checked() || digit < 0 || digit >= digits())
        return false;
    int16_t &p = predictions[digit];
    p = p == 0 ? 1 : 0;
    return true;
}

void Exercise::check(const QList<int16_t> &given) {
    // Throws before changing anything, so a wrong-sized list leaves the exercise and score as they
    // were.
    if (given.size() != predictions.size())
        throw std::logic_error("a check needs one digit per prediction");
    actual = given;
    ++counted.checked;
    if (rightDigits() == digits())
        ++counted.right;
}

int Exercise::rightDigits() const {
    int n = 0;
    for (int d = 0; d < digits(); ++d)
        n += right(d) ? 1 : 0;
    return n;
}

bool carriesBetweenStages(int width, Operands operands) {
    int16_t carry = 0;
    // Stops below the top bit, so its carry-out is never tested. At width 2, 1 + 1 carries from
    // bit 0 and gives true, while 2 + 2 carries only out of bit 1 and gives false.
    for (int bit = 0; bit + 1 < width; ++bit) {
        carry = fullAdder(int16_t((operands.a >> bit) & 1), int16_t((operands.b >> bit) & 1), carry)
                    .carry;
        if (carry)
            return true;
    }
    return false;
}

Operands drawOperands(int width, std::optional<Operands> previous, ExerciseDraw &draw) {
    const bool needsCarry = previous && !carriesBetweenStages(width, *previous);
    for (;;) {
        const Operands next{int16_t(draw.below(1 << width)), int16_t(draw.below(1 << width))};
        // An empty previous compares unequal to any pair, so a first draw is taken at once.
        if (next != previous && (!needsCarry || carriesBetweenStages(width, next)))
            return next;
    }
}

int16_t drawRow(std::optional<int16_t> previous, ExerciseDraw &draw) {
    for (;;) {
        // 0 to 7: the row number of carry-in, A and B.
        const auto row = int16_t(draw.below(8));
        if (row != previous)
            return row;
    }
}
