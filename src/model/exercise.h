#pragma once
// Exercise mode, the same in both trainers: new inputs are drawn, the student
// predicts the digits the run will give, the end of the run checks them, and
// a score counts the exercises with every digit right over those checked.
// The score belongs to the trainer's run, which lives as long as the program.

#include <QList>
#include <QRandomGenerator>
#include <cstdint>
#include <optional>

// Random inputs for the exercises, from a start value so that a test can
// repeat a draw.
class ExerciseDraw {
public:
    ExerciseDraw();
    explicit ExerciseDraw(quint32 startValue) : generator(startValue) {}
    // 0 up to, not including, `bound`.
    int below(int bound) { return int(generator.bounded(quint32(bound))); }

private:
    QRandomGenerator generator;
};

struct ExerciseScore {
    int right = 0;   // exercises with every digit right
    int checked = 0; // exercises checked
    bool operator==(const ExerciseScore &) const = default;
};

// The student's predictions of a run's digits and, once the run has checked
// them, the digits it gave.
class Exercise {
public:
    bool on() const { return active; }
    // On, or on to the next exercise: `digits` predictions, all 0, unchecked.
    void start(int digits);
    void leave();

    int digits() const { return int(predictions.size()); }
    int16_t predicted(int digit) const { return predictions.at(digit); }
    // 0 becomes 1 and anything else 0; false, changing nothing, once checked
    // or for a digit the exercise does not have.
    bool toggle(int digit);

    // The run gave these digits, in the order of the predictions: each one is
    // marked right or wrong, and the exercise counts in the score.
    void check(const QList<int16_t> &given);
    bool checked() const { return !actual.isEmpty(); }
    // The digit the run gave; the prediction was right when it is the same.
    int16_t given(int digit) const { return actual.at(digit); }
    bool right(int digit) const { return checked() && predicted(digit) == given(digit); }
    int rightDigits() const;

    ExerciseScore score() const { return counted; }

private:
    bool active = false;
    QList<int16_t> predictions;
    QList<int16_t> actual;
    ExerciseScore counted;
};

// The operands of an n-bit exercise.
struct Operands {
    int16_t a = 0, b = 0;
    bool operator==(const Operands &) const = default;
};

// Whether adding them at this width carries from one stage into the next
// (a carry out of the adder does not count).
bool carriesBetweenStages(int width, Operands operands);

// The next n-bit exercise: never the previous one, and carrying between
// stages whenever the previous one did not, so that carries come at least in
// every other exercise.
Operands drawOperands(int width, std::optional<Operands> previous, ExerciseDraw &draw);

// The next one-bit exercise as the truth-table row of its inputs (carry-in,
// A, B), never the previous one.
int16_t drawRow(std::optional<int16_t> previous, ExerciseDraw &draw);
