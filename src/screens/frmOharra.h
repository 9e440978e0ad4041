#pragma once
// The start-up notice: checks that the screen is 1024 by 768 and offers the
// choice between the temporary switch and keeping the resolution (the screens
// are then fitted to the display), unless the choice is made already or no
// switch can happen.  Later it serves as the restore notice whose button gives
// the size in force at the switch back and ends the program.

#include "display/displaymode.h"
#include "programForm.h"

#include <cstdint>

class frmOharra : public ProgramForm {
public:
    frmOharra(Navigation &navigation, FormHost &host, DisplayMode &display);

    int16_t ResAldatua = 0; // -1 once the student has accepted the switch
    QString Bertsioa;

    // Decides what the student sees first: the notice asking for the switch,
    // or the cover straight away.
    void start();

    // Sizes the window to the screen so that it covers it.
    void coverScreen();
    // Centres the heading, the text and the button, and places the icon.
    void applyLayout(const QString &text, const QString &button);
    // True while the display is switched away from the size it had.
    bool displaySwitched() const;
    // Gives the display back the size it had at the switch, if it was switched.
    void restoreDisplay();

    void closedFromOutside() override;
    bool spokenAsDialog() const override { return true; }

protected:
    QList<Design> layout() const override;
    void Form_Unload() override;
    QString title() const override;
    QString windowName() const override;
    const SpokenRows &spokenRows() const override;

private:
    void cmdOnartu1_Click();
    void cmdMantendu_Click();
    void cmdOnartu2_Click();
    void rememberIfTicked(Resolution choice);
    void switchResolution();
    void keepResolution();
    void toCover();
    void placeChoice();
    void changeMode(uint32_t width, uint32_t height);

    DisplayMode &display;
    DEVMODEA ModeRecord{};
};
