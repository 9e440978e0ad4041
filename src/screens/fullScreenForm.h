#pragma once
// The program's full-screen windows: the shared background, logo, author
// credit and navigation icons, and the exit behaviour when the window is
// closed from outside the program's own steps.

#include "programForm.h"

#include <QCoreApplication>

class FullScreenForm : public ProgramForm {
    Q_DECLARE_TR_FUNCTIONS(FullScreenForm)
public:
    FullScreenForm(Navigation &navigation, FormHost &host, const QString &name);

    // Closing it from outside ends the program the way its exit icon does.
    void closedFromOutside() override;

    static Design credit();
    static Design logo();
    static Design homeIcon();
    static Design backIcon(const QString &name = QStringLiteral("imgAurr"));
    static Design exitIcon();

protected:
    const SpokenRows &sharedRows() const override;
};
