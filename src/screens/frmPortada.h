#pragma once
// The cover: the program's title in both languages, a flag for each language
// and the exit icon.  It owns the program-wide language flag.

#include "fullScreenForm.h"

#include <cstdint>

class frmPortada : public FullScreenForm {
public:
    explicit frmPortada(Program &program);

    int16_t euskera = 0; // -1 Basque, 0 Spanish

    // Back from the keyboard, the flag of the language in use has the focus.
    QString keyboardStart() const override;

protected:
    QList<Design> layout() const override;
    Words title() const override;
    Words windowName() const override;
    const SpokenRows &spokenRows() const override;

private:
    void chooseLanguage(int16_t basque);
};
