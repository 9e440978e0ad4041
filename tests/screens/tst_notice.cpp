// The start-up notice, the display switch, the restore notice and the ways the
// program ends.

#include "app/resolution.h"
#include "display/virtualdisplay.h"
#include "screens/frmOharra.h"
#include "screens/frmPortada.h"
#include "support/harness.h"

#include <QDir>
#include <QImage>
#include <QSettings>
#include <QTest>
#include <QWidget>

// Registers Resolution with Qt's meta-type system so that QFETCH can read it from the
// honestNotices data table.
Q_DECLARE_METATYPE(Resolution)

namespace {

// The user's and the system's settings files, empty at the start and at the end.
struct SettingsFiles {
    // Clearing in both the constructor and the destructor means each row starts with no keys in
    // either scope and leaves none behind for the next row.
    SettingsFiles() { clear(); }
    ~SettingsFiles() { clear(); }
    static QSettings user() {
        return QSettings(QSettings::NativeFormat, QSettings::UserScope, "ozmaila", "ozmaila");
    }
    static QSettings system() {
        return QSettings(QSettings::NativeFormat, QSettings::SystemScope, "ozmaila", "ozmaila");
    }
    // An empty value writes nothing, so an empty column in the data tables means the key is absent
    // rather than present with an empty string.
    static void write(QSettings file, const QString &value) {
        if (!value.isEmpty())
            file.setValue("display/resolution", value);
    }
    static void clear() {
        // Both scopes are cleared because settings_data writes the system default as well as the
        // user's value.
        user().clear();
        system().clear();
    }
};

} // namespace

class tst_notice : public QObject {
    Q_OBJECT
private slots:
    // At the harness's default size the notice form is never loaded and the cover comes first. The
    // one beep still sounds, ResAldatua stays 0, and the exit icon ends the program with no
    // display call.
    void atTheDesignSizeNothingIsSwitched() {
        Harness h;
        h.program.start();
        QVERIFY(!h.form("frmOharra").isLoaded()); // never shown, never built
        QVERIFY(h.form("frmPortada").isVisible());
        QCOMPARE(h.program.oharra().ResAldatua, 0);
        QCOMPARE(h.sound.beeps, 1);
        QVERIFY(h.click("frmPortada", "imgBukatu"));
        QVERIFY(h.ending.ended);
        QVERIFY(h.display.calls.isEmpty());
    }

    void otherSizesOfferTheSwitch_data() {
        QTest::addColumn<QSize>("screen");
        QTest::newRow("800x600") << QSize(800, 600);
        QTest::newRow("only the height differs") << QSize(1024, 600);
        QTest::newRow("only the width differs") << QSize(1366, 768);
        // At 15 units per pixel (800 gives 12000 in layoutRuleAt800x600), 5120 pixels give 76800,
        // above the 65535 a sixteen-bit value holds, so this row checks the layout past that
        // range.
        QTest::newRow("beyond sixteen bits") << QSize(5120, 3200);
    }
    void otherSizesOfferTheSwitch() {
        QFETCH(QSize, screen);
        Harness h(screen);
        h.program.start();
        Form &notice = h.form("frmOharra");
        QVERIFY(notice.isVisible());
        QVERIFY(!h.form("frmPortada").isLoaded());
        QVERIFY(h.ctl("frmOharra", "lblOharra1").visible());
        QVERIFY(!h.ctl("frmOharra", "lblOharra2").visible());
        // The notice window must cover the host area exactly, whatever the screen.
        QCOMPARE(notice.window()->geometry(), h.display.hostArea());
        // The button sits inside the window, whatever the size.
        const Control &accept = h.ctl("frmOharra", "cmdOnartu1");
        // The button's right and bottom edges are compared with the form's size in the same units,
        // so the button is checked against the form even at 5120x3200.
        QVERIFY(accept.left() + accept.width() <= notice.width());
        QVERIFY(accept.top() + accept.height() <= notice.height());
    }

    void layoutRuleAt800x600() {
        Harness h(QSize(800, 600));
        h.program.start();
        // The form is 15 units per pixel: 800 × 15 = 12000 and 600 × 15 = 9000. Tops scale with
        // the height: 1125 is 9000/8, 2250 is 9000/4, 6000 is two thirds and 450 is 9000/20.
        // imgInf's left is 12000/20 = 600.
        QCOMPARE(h.form("frmOharra").width(), 12000);
        QCOMPARE(h.form("frmOharra").height(), 9000);
        // The other lefts keep a fixed offset from the centre at 6000: 4012 is 1988 left of it,
        // 2452 is 3548 and 952 is 5048. switchRestoreNoticeAndRestore checks the same offsets at
        // 1024x768.
        QCOMPARE(h.ctl("frmOharra", "cmdOnartu1").left(), 4012);
        QCOMPARE(h.ctl("frmOharra", "lblOharra").left(), 2452);
        QCOMPARE(h.ctl("frmOharra", "lblOharra1").left(), 952);
        QCOMPARE(h.ctl("frmOharra", "imgInf").left(), 600);
        QCOMPARE(h.ctl("frmOharra", "lblOharra").top(), 1125);
        QCOMPARE(h.ctl("frmOharra", "lblOharra1").top(), 2250);
        QCOMPARE(h.ctl("frmOharra", "cmdOnartu1").top(), 6000);
        QCOMPARE(h.ctl("frmOharra", "imgInf").top(), 450);
    }

    void switchRestoreNoticeAndRestore() {
        Harness h(QSize(800, 600));
        h.program.start();
        // Accepting at 800x600 makes exactly one display change to 1024x768 and sets ResAldatua to
        // -1. With that value the exit icon brings back the notice below instead of ending.
        QVERIFY(h.click("frmOharra", "cmdOnartu1"));
        QCOMPARE(h.program.oharra().ResAldatua, -1);
        QCOMPARE(h.display.calls.size(), 1);
        const DEVMODEA &sw = h.display.calls.at(0);
        // The switch record is checked field by field. The restore record at index 1 must carry
        // the same size and field mask and differ only in its pixel sizes.
        QCOMPARE(sw.dmSize, 156);
        QCOMPARE(sw.dmFields, 0x00180000u);
        QCOMPARE(sw.dmPelsWidth, 1024u);
        QCOMPARE(sw.dmPelsHeight, 768u);
        QCOMPARE(sw.dmPanningWidth, 0u);
        // In the Win32 display-settings API, CDS_FULLSCREEN makes the change temporary rather than
        // stored.
        QCOMPARE(h.display.arguments.at(0).flags, CDS_FULLSCREEN);
        QVERIFY(!h.form("frmOharra").isVisible());
        QVERIFY(h.form("frmPortada").isVisible());

        // With a switch in force, the exit icon unloads the cover but does not end. It shows the
        // notice in its restore form, with lblOharra2 and cmdOnartu2 in place of lblOharra1 and
        // cmdOnartu1.
        QVERIFY(h.click("frmPortada", "imgBukatu"));
        QVERIFY(!h.form("frmPortada").isLoaded());
        QVERIFY(!h.ending.ended);
        QVERIFY(h.form("frmOharra").isVisible());
        QVERIFY(!h.ctl("frmOharra", "lblOharra1").visible());
        QVERIFY(h.ctl("frmOharra", "lblOharra2").visible());
        QVERIFY(!h.ctl("frmOharra", "cmdOnartu1").visible());
        QVERIFY(h.ctl("frmOharra", "cmdOnartu2").visible());
        // The notice is now laid out at 1024x768: 1024 × 15 = 15360 and 768 × 15 = 11520. Each
        // centred left moves by half the width gain, (15360 − 12000)/2 = 1680, so 4012 becomes
        // 5692, 2452 becomes 4132, and 952 becomes 2632 for the restore label. Tops and imgInf
        // scale as before, e.g. 11520/8 = 1440 and 15360/20 = 768.
        QCOMPARE(h.form("frmOharra").width(), 15360);
        QCOMPARE(h.form("frmOharra").height(), 11520);
        QCOMPARE(h.ctl("frmOharra", "cmdOnartu2").left(), 5692);
        QCOMPARE(h.ctl("frmOharra", "cmdOnartu2").top(), 7680);
        QCOMPARE(h.ctl("frmOharra", "lblOharra").left(), 4132);
        QCOMPARE(h.ctl("frmOharra", "lblOharra").top(), 1440);
        QCOMPARE(h.ctl("frmOharra", "lblOharra2").left(), 2632);
        QCOMPARE(h.ctl("frmOharra", "lblOharra2").top(), 2880);
        QCOMPARE(h.ctl("frmOharra", "imgInf").left(), 768);
        QCOMPARE(h.ctl("frmOharra", "imgInf").top(), 576);

        // Accepting the restore makes the second and last display call, back to 800x600, and only
        // then ends the program.
        QVERIFY(h.click("frmOharra", "cmdOnartu2"));
        QVERIFY(h.ending.ended);
        QCOMPARE(h.display.calls.size(), 2);
        const DEVMODEA &back = h.display.calls.at(1);
        QCOMPARE(back.dmPelsWidth, 800u);
        QCOMPARE(back.dmPelsHeight, 600u);
        QCOMPARE(back.dmSize, 156);
        QCOMPARE(back.dmFields, 0x00180000u);
        QCOMPARE(h.display.screenSize(), QSize(800, 600));
    }

    // Switched from the settings, the notice is first built for the restore
    // notice: it shows as it does after the student accepted the switch.
    void aRestoreNoticeBuiltLateShowsTheSame() {
        QList<QImage> shown;
        // Both paths run in one test so that their grabs can be compared. Ask reaches the restore
        // notice after the student accepts; Switch reaches it with the notice first built at the
        // exit icon.
        for (const Resolution chosen : {Resolution::Ask, Resolution::Switch}) {
            Harness h(QSize(800, 600));
            h.program.setResolution(chosen);
            h.program.start();
            Form &notice = h.form("frmOharra");
            // With Switch chosen, the notice is not loaded at start; with Ask, it is.
            QCOMPARE(notice.isLoaded(), chosen == Resolution::Ask);
            if (chosen == Resolution::Ask)
                QVERIFY(h.click("frmOharra", "cmdOnartu1"));
            QVERIFY(h.click("frmPortada", "imgBukatu"));
            QVERIFY(notice.isVisible());
            QCOMPARE(h.program.oharra().ResAldatua, -1);
            // Each path beeps exactly once, so building the notice late adds no second beep.
            QCOMPARE(h.sound.beeps, 1);
            QCOMPARE(notice.window()->geometry(), h.display.hostArea());
            shown.append(notice.window()->grab().toImage());
            // A notice laid out at the wrong size fails here, before the pixel comparison.
            QCOMPARE(shown.last().size(), h.display.hostArea().size());
            QVERIFY(h.click("frmOharra", "cmdOnartu2"));
            QVERIFY(h.ending.ended);
            QCOMPARE(h.display.displaySize(), QSize(800, 600));
        }
        // The grabs must be equal pixel for pixel: building the form late must give the same
        // picture as re-laying out the notice already shown at 800x600.
        QCOMPARE(shown.at(1), shown.at(0));
    }

    void aFailedSwitchFitsTheScreensInstead() {
        // Nothing was switched: nothing to restore, and no notice says otherwise.
        Harness h(QSize(800, 600));
        // setFailing makes the switch request fail. The click's result is not checked because only
        // the outcome matters.
        h.display.setFailing(true);
        h.program.start();
        h.click("frmOharra", "cmdOnartu1");
        QVERIFY(h.form("frmPortada").isVisible());
        // A failed request leaves ResAldatua at 0, so no restore is owed.
        QCOMPARE(h.program.oharra().ResAldatua, 0);
        QVERIFY(h.display.isFitted());
        // The screens are fitted instead: 800/1024 = 0.78125, the same as 600/768, so the 1024x768
        // design scales down evenly onto 800x600.
        QCOMPARE(h.display.hostScale(), 800.0 / 1024);
        h.click("frmPortada", "imgBukatu");
        QVERIFY(!h.form("frmOharra").isVisible());
        QVERIFY(h.ending.ended);
        // The failed request still counts as a call, and nothing adds a second one for a restore.
        QCOMPARE(h.display.calls.size(), 1);
    }

    // Each way of answering the notice, and what the exit icon does afterwards.
    void theChoice_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("switched");
        QTest::newRow("switch button") << "cmdOnartu1" << true;
        QTest::newRow("Enter") << "Enter" << true;
        QTest::newRow("keep button") << "cmdMantendu" << false;
        QTest::newRow("Escape") << "Escape" << false;
        QTest::newRow("closed from outside") << "close" << false;
    }
    void theChoice() {
        QFETCH(QString, how);
        QFETCH(bool, switched);
        // 1366x768 differs from the design only in its width.
        Harness h(QSize(1366, 768));
        h.program.start();
        Form &notice = h.form("frmOharra");
        QVERIFY(h.ctl("frmOharra", "cmdMantendu").clickable());
        // Enter acts like the switch button; Escape and a close from outside act like the keep
        // button.
        if (how == "Enter" || how == "Escape")
            QTest::keyClick(notice.window(), how == "Enter" ? Qt::Key_Return : Qt::Key_Escape);
        else if (how == "close")
            notice.closedFromOutside();
        else
            QVERIFY(h.click("frmOharra", how));
        QVERIFY(!notice.isVisible());
        QVERIFY(h.form("frmPortada").isVisible());
        QVERIFY(!h.ending.ended);
        QCOMPARE(h.display.calls.size(), switched ? 1 : 0);
        QCOMPARE(h.display.isFitted(), !switched);
        // After a switch the display itself is 1024x768; when kept, it stays at 1366x768.
        QCOMPARE(h.display.displaySize(), switched ? QSize(1024, 768) : QSize(1366, 768));
        // Kept, the screens are scaled onto the display as they are drawn.
        QCOMPARE(h.display.screenSize(), QSize(1024, 768));
        // Kept at 1366x768, the scale of 1.0 matches the smaller ratio: 768/768 = 1.0 against
        // 1366/1024 ≈ 1.33.
        QCOMPARE(h.display.hostScale(), 1.0);
        // None of these rows ticks chkEzGaldetu, so the chosen resolution stays Ask.
        QCOMPARE(h.program.resolution(), Resolution::Ask); // nothing ticked, nothing kept

        QVERIFY(h.click("frmPortada", "imgBukatu"));
        // Only after a switch does the exit icon bring back the notice. Otherwise it ends at once
        // with no display call at all.
        QCOMPARE(notice.isVisible(), switched);
        QCOMPARE(h.ending.ended, !switched);
        if (switched) {
            QVERIFY(h.click("frmOharra", "cmdOnartu2"));
            QVERIFY(h.ending.ended);
            // The restore returns to 1366x768, the size in force before the switch.
            QCOMPARE(h.display.displaySize(), QSize(1366, 768));
        }
        QCOMPARE(h.display.calls.size(), switched ? 2 : 0);
    }

    // The tick box keeps the choice in the user's settings.
    void doNotAskAgain_data() {
        QTest::addColumn<bool>("ticked");
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("kept"); // in the user's file afterwards
        QTest::newRow("ticked, switch") << true << "cmdOnartu1"
                                        << "switch";
        QTest::newRow("ticked, keep") << true << "cmdMantendu"
                                      << "keep";
        QTest::newRow("ticked, Escape") << true << "Escape"
                                        << "keep";
        QTest::newRow("not ticked") << false << "cmdMantendu" << QString();
    }
    void doNotAskAgain() {
        QFETCH(bool, ticked);
        QFETCH(QString, how);
        QFETCH(QString, kept);
        Harness h(QSize(800, 600));
        // The files are emptied before start() reads them, and emptied again when the row ends.
        SettingsFiles files;
        h.program.start();
        // The tick box starts clear in every row because the settings files were emptied.
        QVERIFY(!h.ctl("frmOharra", "chkEzGaldetu").value());
        if (ticked) {
            QVERIFY(h.click("frmOharra", "chkEzGaldetu"));
            QVERIFY(h.ctl("frmOharra", "chkEzGaldetu").value());
        }
        if (how == "Escape")
            QTest::keyClick(h.form("frmOharra").window(), Qt::Key_Escape);
        else
            QVERIFY(h.click("frmOharra", how));
        // With the box ticked, Escape stores "keep" just like the keep button. Unticked, no key is
        // written, so the value reads back as an empty string.
        QCOMPARE(files.user().value("display/resolution").toString(), kept);
        // In the test's own folder, in the file the desktop's conventions name.
        QVERIFY(files.user().fileName().startsWith(QDir::tempPath()));
        QVERIFY(files.user().fileName().endsWith("/ozmaila/ozmaila.conf"));
        // With no command-line value, resolution::chosen falls back to the settings: the stored
        // word parsed by fromText, or Ask when nothing was kept.
        QCOMPARE(resolution::chosen(std::nullopt),
                 kept.isEmpty() ? Resolution::Ask : *resolution::fromText(kept));
    }

    // What the settings and the command line choose, and what the program then does.
    void settings_data() {
        // The rows pin the precedence: command line, then the user's file, then the system's file,
        // then Ask. A value that cannot be read is ignored with a warning and the next source is
        // used. So a bad user value falls to the system's keep, while a bad system value leaves
        // Ask. Letter case is ignored ("KEEP").
        QTest::addColumn<QString>("user");   // the user's file; empty: no such key
        QTest::addColumn<QString>("system"); // the administrator's default
        QTest::addColumn<QString>("commandLine");
        QTest::addColumn<QString>("warning"); // the one line about a bad value
        QTest::addColumn<QString>("does");
        QTest::newRow("nothing set") << ""
                                     << ""
                                     << ""
                                     << ""
                                     << "asks";
        QTest::newRow("user keeps") << "keep"
                                    << ""
                                    << ""
                                    << ""
                                    << "keeps";
        QTest::newRow("system keeps") << ""
                                      << "keep"
                                      << ""
                                      << ""
                                      << "keeps";
        QTest::newRow("user overrides system") << "switch"
                                               << "keep"
                                               << ""
                                               << ""
                                               << "switches";
        QTest::newRow("user asks again") << "ask"
                                         << "keep"
                                         << ""
                                         << ""
                                         << "asks";
        QTest::newRow("command line overrides both") << "switch"
                                                     << "switch"
                                                     << "keep"
                                                     << ""
                                                     << "keeps";
        QTest::newRow("command line switches") << "keep"
                                               << ""
                                               << "switch"
                                               << ""
                                               << "switches";
        QTest::newRow("bad user value") << "sometimes"
                                        << "keep"
                                        << ""
                                        << "user"
                                        << "keeps";
        QTest::newRow("bad system value") << ""
                                          << "1024x768"
                                          << ""
                                          << "system"
                                          << "asks";
        QTest::newRow("written in capitals") << "KEEP"
                                             << ""
                                             << ""
                                             << ""
                                             << "keeps";
    }
    void settings() {
        QFETCH(QString, user);
        QFETCH(QString, system);
        QFETCH(QString, commandLine);
        QFETCH(QString, warning);
        QFETCH(QString, does);
        // At 1920x1080, "switches" shows as a 1024x768 display and every other outcome leaves
        // 1920x1080.
        Harness h(QSize(1920, 1080));
        SettingsFiles files;
        files.write(files.user(), user);
        files.write(files.system(), system);
        if (!warning.isEmpty()) {
            const QString bad = warning == "user" ? user : system;
            const QString file = (warning == "user" ? files.user() : files.system()).fileName();
            // The expected line names the bad value and the file path of the same scope.
            // QTest::ignoreMessage fails the test if that exact warning is never emitted.
            QTest::ignoreMessage(QtWarningMsg,
                                 qPrintable(QStringLiteral("ozmaila: ignoring resolution=%1 in %2 "
                                                           "(it may be ask, keep or switch)")
                                                .arg(bad, file)));
        }
        // The command-line column goes through fromText the same way, and chosen then applies the
        // precedence over the files written above.
        h.program.setResolution(resolution::chosen(resolution::fromText(commandLine)));
        h.program.start();
        QCOMPARE(h.form("frmOharra").isVisible(), does == "asks");
        QCOMPARE(h.form("frmPortada").isVisible(), does != "asks");
        QCOMPARE(h.display.calls.size(), does == "switches" ? 1 : 0);
        // Only "keeps" fits the screens; "asks" leaves the notice up with nothing fitted yet.
        QCOMPARE(h.display.isFitted(), does == "keeps");
        QCOMPARE(h.display.displaySize(),
                 does == "switches" ? QSize(1024, 768) : QSize(1920, 1080));
    }

    // Where no switch can happen, nothing says it will: the cover comes at once,
    // fitted, and the exit icon ends the program without a restore notice.
    void honestNotices_data() {
        QTest::addColumn<QString>("display");
        QTest::addColumn<Resolution>("chosen");
        QTest::newRow("cannot switch (no RandR, no such mode)") << "fake" << Resolution::Ask;
        QTest::newRow("cannot switch, switch chosen") << "fake" << Resolution::Switch;
        QTest::newRow("virtual (Wayland)") << "virtual" << Resolution::Ask;
        QTest::newRow("virtual, switch chosen") << "virtual" << Resolution::Switch;
    }
    void honestNotices() {
        QFETCH(QString, display);
        QFETCH(Resolution, chosen);
        Harness h(QSize(800, 600));
        // The harness display cannot switch in any row, so its call list stays empty even in the
        // rows that exercise the separate program.
        h.display.setSwitchable(false);
        VirtualDisplay virtualDisplay;
        CountingSound sound;
        RecordingEnding ending;
        // This second program runs on a VirtualDisplay with its own sound and ending. The display
        // column picks which program is tested, and the ending checked below must be the one that
        // program owns.
        Program onVirtual(virtualDisplay, sound, ending);
        Program &program = display == "virtual" ? onVirtual : h.program;
        const DisplayMode &used = program.display();
        // The display must not already be at the design size; otherwise a cover shown at once
        // would prove nothing.
        QVERIFY(used.displaySize() != QSize(1024, 768));
        program.setResolution(chosen);
        program.start();
        QVERIFY(!program.form("frmOharra")->isVisible());
        QVERIFY(program.portada().isVisible());
        QVERIFY(used.isFitted());
        // No size to return to is recorded, so nothing is left to restore.
        QVERIFY(!used.returnSize());
        QVERIFY(program.portada().click("imgBukatu"));
        QVERIFY(!program.form("frmOharra")->isVisible());
        QVERIFY(display == "virtual" ? ending.ended : h.ending.ended);
        QVERIFY(h.display.calls.isEmpty());
    }

    // Another program sets a size while the notice shows: the size to return to
    // is the one in force when the teacher accepts, and the way back is one switch.
    void changedFromOutsideBeforeTheSwitch() {
        Harness h(QSize(800, 600));
        h.program.start();
        // The change comes after start, while the notice is up, so the return size must be
        // 1280x1024 and not the 800x600 in force at start.
        h.display.changeFromOutside(QSize(1280, 1024));
        QVERIFY(h.click("frmOharra", "cmdOnartu1"));
        QCOMPARE(h.display.returnSize(), QSize(1280, 1024));
        QVERIFY(h.click("frmPortada", "imgBukatu"));
        QVERIFY(h.click("frmOharra", "cmdOnartu2"));
        QCOMPARE(h.display.calls.size(), 2);
        QCOMPARE(h.display.calls.at(1).dmPelsWidth, 1280u);
        QCOMPARE(h.display.calls.at(1).dmPelsHeight, 1024u);
        // The restore clears the return size, so endFromOutside finds nothing to give back and
        // makes no third call.
        QVERIFY(!h.display.returnSize());
        // A signal afterwards has nothing left to give back.
        h.program.endFromOutside();
        QCOMPARE(h.display.calls.size(), 2);
    }

    void restoreEndsEvenWithOtherScreensLoaded() {
        Harness h(QSize(800, 600));
        h.toMenu(true);
        // Opening the chooser and then leaving by the menu's exit icon leaves frmZenbat loaded but
        // hidden. The restore must still unload every form, each checked by name.
        h.click("frmAukera", "cmdNBit1");
        QVERIFY(h.click("frmAukera", "imgBukatu"));
        QVERIFY(h.form("frmZenbat").isLoaded());
        QVERIFY(h.click("frmOharra", "cmdOnartu2"));
        QVERIFY(h.ending.ended);
        for (Form *f : h.program.forms())
            QVERIFY2(!f->isLoaded(), qPrintable(f->name()));
        QCOMPARE(h.display.calls.last().dmPelsWidth, 800u);
    }

    void closingFromOutside() {
        // A full-screen window closed by the window manager ends like its exit icon.
        Harness h(QSize(800, 600));
        h.toMenu(true);
        // Closing the menu from outside acts like its exit icon: the menu unloads and the restore
        // notice appears.
        h.form("frmAukera").closedFromOutside();
        QVERIFY(!h.form("frmAukera").isLoaded());
        QVERIFY(h.form("frmOharra").isVisible());
        QVERIFY(h.ctl("frmOharra", "cmdOnartu2").visible());
        // Closing the notice itself restores and ends: no invisible program is left.
        h.form("frmOharra").closedFromOutside();
        QVERIFY(h.ending.ended);
        QCOMPARE(h.display.calls.last().dmPelsWidth, 800u);
    }

    void endingFromOutsideRestoresTheDisplay() {
        Harness h(QSize(800, 600));
        // Ending by a signal from the menu, with the switch in force, must still return the screen
        // to 800x600.
        h.toMenu(false);
        h.program.endFromOutside();
        QVERIFY(h.ending.ended);
        QCOMPARE(h.display.screenSize(), QSize(800, 600));
    }
};

QTEST_MAIN(tst_notice)
#include "tst_notice.moc"
