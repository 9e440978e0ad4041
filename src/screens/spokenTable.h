#pragma once
// What a screen reader is told about a screen's controls, as a table: each row
// names the controls it serves by a pattern, gives their role and their name
// (the design's Basque, marked for translation), and says where their value
// comes from.

#include "winlayer/spoken.h"

#include <QHash>
#include <QList>
#include <QRegularExpression>
#include <functional>

class Control;

// Where a control's value comes from: nowhere, its caption, or the digit a
// block writes after "=".  A run button's name is what it shows a press does,
// in a word of the chosen language.
enum class ValueFrom { None, Caption, AfterEquals, Action };

struct SpokenRow {
    // The whole control name; a number it captures is the control's index,
    // which "%1" in the name stands for.
    SpokenRow(const char *pattern, QAccessible::Role role, const char *name = nullptr,
              ValueFrom value = ValueFrom::None, const char *join = nullptr);

    QRegularExpression pattern;
    QAccessible::Role role;
    const char *name; // none: the value is the name
                      // (a toggle's name never holds its value: its state does)
    ValueFrom value;
    const char *join; // between the name and the value, when there is a value;
                      // none: the usual ": "
};

// A screen's tr(): the translation of a text in the catalogue in force.
using Translate = QString (*)(const char *source, const char *disambiguation, int n);

// A window's rows, each control name's row found once: names are asked for at
// every show and change, and matching them against the patterns is the costly
// part.
class SpokenRows {
public:
    // Rows whose words are spoken as written: the notice and the cover speak
    // both languages at once.
    SpokenRows(std::initializer_list<SpokenRow> rows = {}) : SpokenRows(nullptr, rows) {}
    // Rows whose words the screen's tr() translates.
    SpokenRows(Translate translate, std::initializer_list<SpokenRow> rows)
        : translate(translate), rows(rows) {}

    struct Found {
        const SpokenRow *row = nullptr; // none serves the name
        int number = -1;                // the number the name carries, if any
    };
    Found find(const QString &name) const;
    // Compiles every pattern now, so that the first show of a window need not.
    void prepare() const;
    // A row's words in the chosen language.
    QString text(const char *source) const;

private:
    Translate translate;
    QList<SpokenRow> rows;
    mutable QHash<QString, Found> known;
};

// The first row that serves the control; nothing when none does.  The index
// maps a captured number to the one the screen speaks of.
Spoken spokenFrom(const SpokenRows &rows, const Control &c, const std::function<int(int)> &index);
