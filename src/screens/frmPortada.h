#pragma once
// The cover: the program's title in both languages, a flag for each language
// and the exit icon.  It owns the program-wide language and puts its
// translation in force.

#include "fullScreenForm.h"
#include "model/language.h"

class frmPortada : public FullScreenForm {
public:
    explicit frmPortada(Program &program);

    // Spanish until a flag is clicked.
    Language language() const { return chosen; }

    // Back from the keyboard, the flag of the language in use has the focus.
    QString keyboardStart() const override;

protected:
    QList<Design> layout() const override;
    QString title() const override;
    QString windowName() const override;
    const SpokenRows &spokenRows() const override;

private:
    void chooseLanguage(Language language);

    Language chosen = Language::Spanish;
};
