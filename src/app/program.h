#pragma once
// src/app/ is the program shell: the program object, main, closing and ending,
// the alert sound, the command line, the settings and the one-copy check.  It
// is the one place that knows every screen and may use every folder.
//
// The program object: one instance of every window class for the whole run and
// the services they share.  The windows reach each other through it, as their
// navigation.

#include "resolution.h"
#include "screens/navigation.h"
#include "screens/programForm.h"
#include "winlayer/formHost.h"

#include <QCursor>
#include <QFont>
#include <QList>
#include <QObject>
#include <memory>
#include <optional>

class AlertSound;
class DisplayMode;
class Ending;
class Form;
class frmOharra;
class frmPortada;
class frmAukera;
class frmZenbat;
class frmBitbat;
class frmNbit;
class frmBalioak;

class Program : public QObject, public FormHost, public Navigation {
    Q_OBJECT
public:
    Program(DisplayMode &display, AlertSound &sound, Ending &ending);
    ~Program() override;

    Language language() const override { return chosenLanguage; }
    void chooseLanguage(Language language) override;
    void openCover() override;
    void home(Form &from) override;
    void backToMenu(Form &trainer) override;
    void openOneBit() override;
    void openWidthChooser() override;
    void openNbit(int width) override;
    void openStage(int bit, int16_t a, int16_t b, int16_t carryIn) override;
    void exit(Form &from) override;
    // Ends the program at once: every window goes without its unload steps.
    void end() override;
    void beep() override;

    frmOharra &oharra() const { return *notice; }
    frmPortada &portada() const { return *cover; }
    frmAukera &aukera() const { return *menu; }
    frmZenbat &zenbat() const { return *chooser; }
    frmBitbat &bitbat() const { return *oneBit; }
    frmNbit &nbit() const { return *nBit; }
    frmBalioak &balioak() const { return *chart; }
    QList<ProgramForm *> forms() const;
    // The window of that name ("frmNbit"), or null.
    Form *form(const QString &name) const;

    DisplayMode &display() const { return screen; }
    const QCursor &handCursor() const override;
    // Kept from the last screen change: painting asks the display nothing.
    QRect hostArea() const override { return host; }
    double hostScale() const override { return scale; }
    void windowPainted() override;

    // What the teacher chose for the display, from the settings and the
    // command line; Ask unless set.
    Resolution resolution() const override { return displayChoice; }
    void setResolution(Resolution choice) { displayChoice = choice; }
    // The teacher asked not to be asked again: the choice is kept for later runs.
    void rememberResolution(Resolution choice) override;

    // The teacher's choice of exercise mode, from the settings and the
    // command line; off unless set.
    bool exerciseByDefault() const override { return exerciseOn; }
    void setExerciseByDefault(bool on) { exerciseOn = on; }

    // The start-up notice decides what the student sees first.
    void start();
    // Another start of the program: the window in front comes to the front of
    // the desktop.
    void bringToFront();
    // The program is being stopped from outside (a signal): give the display
    // back if it was switched, then end.
    void endFromOutside();
    // A native window was destroyed from outside the program: its window is
    // closed from outside.
    void nativeWindowDestroyed(quintptr window);

private:
    // Reads the host area and scale anew and refits every window to them.
    void screenChanged();

    DisplayMode &screen;
    AlertSound &alert;
    Ending &ending;
    Language chosenLanguage = Language::Spanish;
    mutable std::optional<QCursor> hand;
    QRect host;
    double scale = 1;
    double fontsLoadedAt = 0; // the scale every window's fonts were loaded at
    QList<QFont> fontsLoaded; // held, so that Qt's font cache keeps their engines
    bool firstScreenPainted = false;
    bool ended = false;
    Resolution displayChoice = Resolution::Ask;
    bool exerciseOn = false;
    std::unique_ptr<frmOharra> notice;
    std::unique_ptr<frmPortada> cover;
    std::unique_ptr<frmAukera> menu;
    std::unique_ptr<frmZenbat> chooser;
    std::unique_ptr<frmBitbat> oneBit;
    std::unique_ptr<frmNbit> nBit;
    std::unique_ptr<frmBalioak> chart;
};
