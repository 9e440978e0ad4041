#pragma once
// The cover: the program's title in both languages, a flag for each language
// and the exit icon.

#include "fullScreenForm.h"

class frmPortada : public FullScreenForm {
public:
    frmPortada(Navigation &navigation, FormHost &host);

    // Back from the keyboard, the flag of the language in use has the focus;
    // before any language is chosen, the first flag.
    QString keyboardStart() const override;

protected:
    QList<Design> layout() const override;
    QString title() const override;
    QString windowName() const override;
    const SpokenRows &spokenRows() const override;

private:
    void chooseLanguage(Language language);

    bool chosen = false; // a language, since the program started
};
