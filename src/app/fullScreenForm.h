#pragma once
// The program's full-screen windows: the shared background, logo, author
// credit and navigation icons, and the exit behaviour when the window is
// closed from outside the program's own steps.

#include "form.h"

class FullScreenForm : public Form {
public:
    FullScreenForm(Program &program, const QString &name, const QString &caption);

    // Closing it from outside ends the program the way its exit icon does.
    void closedFromOutside() override;

    // The trainers' back icon: the menu, with its titles in the chosen language.
    void backToMenu();

    static Design credit();
    static Design logo();
    static Design homeIcon();
    static Design backIcon(const QString &name = QStringLiteral("imgAurr"));
    static Design exitIcon();
};
