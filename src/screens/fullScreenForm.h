#pragma once
// The program's full-screen windows: the shared background, logo, author
// credit and navigation icons, and the exit behaviour when the window is
// closed from outside the program's own steps.

#include "programForm.h"
#include "runButton.h"

#include <QCoreApplication>

class FullScreenForm : public ProgramForm {
    Q_DECLARE_TR_FUNCTIONS(FullScreenForm)
public:
    FullScreenForm(Program &program, const QString &name);

    // Closing it from outside ends the program the way its exit icon does.
    void closedFromOutside() override;

    static Design credit();
    static Design logo();
    static Design homeIcon();
    static Design backIcon(const QString &name = QStringLiteral("imgAurr"));
    static Design exitIcon();

    QString runWord() const override { return runButton::word(shownRun); }

protected:
    const SpokenRows &sharedRows() const override;
    // A trainer's run button, cmdBatu, shows what a press on it does next.
    void showRun(RunAction action);
    RunAction runAction() const { return shownRun; }

private:
    RunAction shownRun = RunAction::Add;
};
