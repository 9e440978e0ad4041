#pragma once
// What a screen reader is told about a screen's controls, as a table: each row
// names the controls it serves by a pattern, gives their role and their name in
// both languages, and says where their value comes from.

#include "winlayer/spoken.h"

#include <QHash>
#include <QList>
#include <QRegularExpression>
#include <functional>

class Control;

// A text in Basque and in Spanish.
struct Words {
    const char *basque = nullptr;
    const char *spanish = nullptr;
    QString in(bool inBasque) const { return QString::fromUtf8(inBasque ? basque : spanish); }
};

// Where a control's value comes from: nowhere, its caption, or the digit a
// block writes after "=".  A run button's name is what it shows a press does,
// in a word of the chosen language.
enum class ValueFrom { None, Caption, AfterEquals, Action };

struct SpokenRow {
    // The whole control name; a number it captures is the control's index,
    // which "%1" in the name stands for.
    SpokenRow(const char *pattern, QAccessible::Role role, Words name = {},
              ValueFrom value = ValueFrom::None, Words join = {": ", ": "});

    QRegularExpression pattern;
    QAccessible::Role role;
    Words name; // none: the value is the name
                // (a toggle's name never holds its value: its state does)
    ValueFrom value;
    Words join; // between the name and the value, when there is a value
};

// A window's rows, each control name's row found once: names are asked for at
// every show and change, and matching them against the patterns is the costly
// part.
class SpokenRows {
public:
    SpokenRows(std::initializer_list<SpokenRow> rows = {}) : rows(rows) {}
    struct Found {
        const SpokenRow *row = nullptr; // none serves the name
        int number = -1;                // the number the name carries, if any
    };
    Found find(const QString &name) const;
    // Compiles every pattern now, so that the first show of a window need not.
    void prepare() const;

private:
    QList<SpokenRow> rows;
    mutable QHash<QString, Found> known;
};

// The first row that serves the control; nothing when none does.  The index
// maps a captured number to the one the screen speaks of.
Spoken spokenFrom(const SpokenRows &rows, const Control &c, bool basque,
                  const std::function<int(int)> &index);
