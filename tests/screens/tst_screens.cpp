// The cover, the menu, the width chooser and the navigation icons.

#include "screens/frmPortada.h"
#include "screens/frmZenbat.h"
#include "support/harness.h"

#include <QTest>

class tst_screens : public QObject {
    Q_OBJECT
private slots:
    // Hovering swaps a small flag for its enlarged image, and the background (an empty name) swaps
    // it back. Only an enlarged flag takes clicks, so imgSesp ignores them until the pointer is
    // over imgEsp.
    void hoverEnlargesAFlagAndTheBackgroundShrinksIt() {
        Harness h;
        h.program.start();
        Form &cover = h.form("frmPortada");
        cover.pointerMoved("imgIkur");
        QVERIFY(!h.ctl("frmPortada", "imgIkur").visible());
        QVERIFY(h.ctl("frmPortada", "imgSIkur").visible());
        QVERIFY(!h.click("frmPortada", "imgSesp")); // still small: cannot be clicked
        cover.pointerMoved(QString());
        QVERIFY(h.ctl("frmPortada", "imgIkur").visible());
        QVERIFY(!h.ctl("frmPortada", "imgSIkur").visible());
        cover.pointerMoved("imgEsp");
        // Pressing draws a border on the enlarged flag (style 1); releasing removes it (style 0).
        cover.pressed("imgSesp", true);
        QCOMPARE(h.ctl("frmPortada", "imgSesp").borderStyle(), 1);
        cover.pressed("imgSesp", false);
        QCOMPARE(h.ctl("frmPortada", "imgSesp").borderStyle(), 0);
    }

    void flagsChooseTheLanguage_data() {
        QTest::addColumn<bool>("basque");
        QTest::addColumn<Language>("language");
        QTest::addColumn<QString>("oneBit");
        QTest::addColumn<QString>("nBit");
        QTest::newRow("Basque") << true << Language::Basque << "bit bateko ozmaila"
                                << "n biteko ozmaila";
        QTest::newRow("Spanish") << false << Language::Spanish << "sumador de un bit"
                                 << "sumador de n bits";
    }
    void flagsChooseTheLanguage() {
        QFETCH(bool, basque);
        QFETCH(Language, language);
        QFETCH(QString, oneBit);
        QFETCH(QString, nBit);
        Harness h;
        // toMenu(true) chooses Basque and toMenu(false) chooses Spanish. Either way the cover is
        // unloaded once the menu shows.
        h.toMenu(basque);
        QCOMPARE(h.program.language(), language);
        QVERIFY(!h.form("frmPortada").isLoaded());
        QVERIFY(h.form("frmAukera").isVisible());
        QCOMPARE(h.ctl("frmAukera", "lblBitbat1").caption(), oneBit);
        QCOMPARE(h.ctl("frmAukera", "lblNBit1").caption(), nBit);
    }

    void homeLetsTheOtherLanguageBeChosen() {
        Harness h;
        h.toMenu(true);
        // Home brings back the cover but keeps the language. Clicking the Spanish flag then
        // re-captions the menu.
        h.click("frmAukera", "imgEtxe");
        QVERIFY(h.form("frmPortada").isVisible());
        QCOMPARE(h.program.language(), Language::Basque); // in force until a flag is clicked
        h.form("frmPortada").pointerMoved("imgEsp");
        h.click("frmPortada", "imgSesp");
        QCOMPARE(h.ctl("frmAukera", "lblBitbat1").caption(), QStringLiteral("sumador de un bit"));
    }

    void menuNavigation_data() {
        QTest::addColumn<QString>("icon");
        QTest::addColumn<bool>("chooserOpen");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("ended");
        QTest::newRow("home") << "imgEtxe" << false << "frmPortada" << false;
        QTest::newRow("home, chooser open") << "imgEtxe" << true << "frmPortada" << false;
        QTest::newRow("back, chooser open") << "imgAurr" << true << "frmPortada" << false;
        QTest::newRow("exit") << "imgBukatu" << false << QString() << true;
    }
    void menuNavigation() {
        QFETCH(QString, icon);
        QFETCH(bool, chooserOpen);
        QFETCH(QString, shown);
        QFETCH(bool, ended);
        Harness h;
        h.toMenu(true);
        // With the chooser open, home and back unload it along with the menu; exit unloads both
        // and ends.
        if (chooserOpen)
            h.click("frmAukera", "cmdNBit1");
        QVERIFY(h.click("frmAukera", icon));
        QVERIFY(!h.form("frmAukera").isLoaded());
        QVERIFY(!h.form("frmZenbat").isLoaded());
        if (!shown.isEmpty())
            QVERIFY(h.form(shown).isVisible());
        QCOMPARE(h.ending.ended, ended);
    }

    void oneBitChoiceLeavesTheChooserLoaded() {
        Harness h;
        h.toMenu(true);
        // Choosing one bit unloads the menu, but frmZenbat, opened first, stays loaded.
        h.click("frmAukera", "cmdNBit1");
        QVERIFY(h.click("frmAukera", "cmdBitbat1"));
        QVERIFY(h.form("frmBitbat").isVisible());
        QVERIFY(!h.form("frmAukera").isLoaded());
        QVERIFY(h.form("frmZenbat").isLoaded());
    }

    void chooserCaptions_data() {
        QTest::addColumn<bool>("basque");
        QTest::addColumn<QString>("frame");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::newRow("Basque") << true << "Zenbat biteko ozmaila?"
                                << "&Onartu"
                                << "2 bitetakoa"
                                << "8 bitetakoa";
        QTest::newRow("Spanish") << false << "¿Sumador de cuantos bits?"
                                 << "&Aceptar"
                                 << "de 2 bits"
                                 << "de 8 bits";
    }
    void chooserCaptions() {
        QFETCH(bool, basque);
        QFETCH(QString, frame);
        QFETCH(QString, button);
        QFETCH(QString, first);
        QFETCH(QString, last);
        Harness h;
        h.toMenu(basque);
        h.click("frmAukera", "cmdNBit1");
        QCOMPARE(h.ctl("frmZenbat", "frmAukera").caption(), frame);
        QCOMPARE(h.ctl("frmZenbat", "cmdOnartu").caption(), button);
        // Option1 is 2 bits and Option7 is 8 bits, so Option n stands for n + 1 bits.
        QCOMPARE(h.ctl("frmZenbat", "Option1").caption(), first);
        QCOMPARE(h.ctl("frmZenbat", "Option7").caption(), last);
    }

    void chooserOpensAtTwoBitsEveryTime() {
        Harness h;
        h.toMenu(true);
        h.click("frmAukera", "cmdNBit1");
        QVERIFY(h.form("frmZenbat").isVisible());
        QVERIFY(h.form("frmAukera").isVisible());
        // Each opening resets the width to 2, even though accepting 8 left the hidden chooser
        // holding 8.
        QCOMPARE(h.program.zenbat().width(), 2);
        h.click("frmZenbat", "Option7");
        QCOMPARE(h.program.zenbat().width(), 8);
        h.click("frmZenbat", "cmdOnartu");
        QVERIFY(!h.form("frmZenbat").isVisible());
        QVERIFY(h.form("frmZenbat").isLoaded());
        QVERIFY(h.form("frmNbit").isVisible());
        QCOMPARE(h.program.zenbat().width(), 8); // the hidden chooser still holds it
        h.click("frmAukera", "cmdNBit1");
        QCOMPARE(h.program.zenbat().width(), 2);
    }

    void chooserCloseBoxKeepsTheMenu() {
        Harness h;
        h.toMenu(true);
        h.click("frmAukera", "cmdNBit1");
        // The close box unloads the chooser without ever loading frmNbit, and the menu stays up.
        h.form("frmZenbat").closedFromOutside();
        QVERIFY(!h.form("frmZenbat").isLoaded());
        QVERIFY(!h.form("frmNbit").isLoaded());
        QVERIFY(h.form("frmAukera").isVisible());
        QVERIFY(!h.ending.ended);
    }

    void accessKeyAcceptsTheChooser() {
        Harness h;
        h.toMenu(true);
        h.click("frmAukera", "cmdNBit1");
        QWidget *chooser = h.form("frmZenbat").window();
        // The window must be active before the key is sent. Alt+O matches the letter after "&" in
        // the Basque caption "&Onartu". QTRY_VERIFY waits because the button is pressed only
        // briefly.
        chooser->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(chooser));
        QTest::keyClick(chooser, Qt::Key_O, Qt::AltModifier);
        QTRY_VERIFY(h.form("frmNbit").isVisible()); // an access key presses the button briefly
        QVERIFY(!h.form("frmZenbat").isVisible());
    }

    void hiddenOrDisabledControlsIgnoreClicks() {
        Harness h;
        h.toMenu(true);
        // click returns false and does nothing for a hidden or disabled control.
        h.ctl("frmAukera", "imgBukatu").setVisible(false);
        QVERIFY(!h.click("frmAukera", "imgBukatu"));
        h.ctl("frmAukera", "cmdBitbat1").setEnabled(false);
        QVERIFY(!h.click("frmAukera", "cmdBitbat1"));
        QVERIFY(!h.ending.ended);
        QVERIFY(h.form("frmAukera").isVisible());
    }

    void windowVariablesOutliveUnloadAndControlsComeBackAsDesigned() {
        Harness h;
        h.toMenu(false);
        QCOMPARE(h.program.language(), Language::Spanish);
        QVERIFY(!h.form("frmPortada").isLoaded());
        // Touching a control of an unloaded form loads it without showing it. Unloading then
        // brings its controls back as designed, while the language held by the program survives.
        h.ctl("frmPortada", "imgIkur").setVisible(false); // touching loads it unseen
        QVERIFY(h.form("frmPortada").isLoaded());
        QVERIFY(!h.form("frmPortada").isVisible());
        h.form("frmPortada").unload();
        QVERIFY(h.ctl("frmPortada", "imgIkur").visible());
        QCOMPARE(h.program.language(), Language::Spanish);
    }
};

QTEST_MAIN(tst_screens)
#include "tst_screens.moc"
