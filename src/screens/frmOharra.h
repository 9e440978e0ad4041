#pragma once
// The start-up notice: checks that the screen is 1024 by 768, offers the
// temporary switch, and later serves as the restore notice whose button gives
// the saved size back and ends the program.

#include "display/displaymode.h"
#include "programForm.h"

#include <cstdint>

class frmOharra : public ProgramForm {
public:
    explicit frmOharra(Program &program);

    int16_t ResAldatua = 0; // -1 once the student has accepted the switch
    QString Bertsioa;

    const DEVMODEA &modeRecord() const { return ModeRecord; }
    int32_t savedWidth() const { return SavedWidth; }
    int32_t savedHeight() const { return SavedHeight; }

    // Sizes the window to the screen so that it covers it.
    void coverScreen();
    // Centres the heading, the text and the button, and places the icon.
    void applyLayout(const QString &text, const QString &button);
    // Gives the saved size back when the display was switched.
    void restoreDisplay();

    void closedFromOutside() override;

protected:
    QList<Design> layout() const override;
    void Form_Load() override;
    void Form_Unload() override;
    Words title() const override;
    Words windowName() const override;
    const QList<SpokenRow> &spokenRows() const override;

private:
    void cmdOnartu1_Click();
    void cmdOnartu2_Click();
    void changeMode(uint32_t width, uint32_t height);

    int32_t SavedWidth = 0;
    int32_t SavedHeight = 0;
    DEVMODEA ModeRecord{};
};
