// Every screen to a screen reader: the window's name, each control's role, name
// and value in the chosen language, what stays unseen, the reading order, the
// events that announce a change, and pressing through assistive technology.

#include "app/program.h"
#include "screens/frmPortada.h"
#include "support/places.h"

#include <QAccessible>
#include <QKeySequence>
#include <QTest>
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

namespace {

// Finds the interface a screen reader gets for a named control: the control's own widget when it
// has one, and otherwise the Control object itself, so a control drawn without a widget is still
// reached by name.
QAccessibleInterface *accessible(Form &f, const QString &control) {
    Control &c = f.ctl(control);
    // The cast gives both branches of the conditional one pointer type; a widget pointer and a
    // Control pointer have no common type without it.
    return QAccessible::queryAccessibleInterface(c.widget() ? static_cast<QObject *>(c.widget())
                                                            : &c);
}

// The names of the controls the window shows a screen reader, in its order.
QStringList exposedNames(Form &f) {
    // The children come back in the order the window's interface lists them, and that order is
    // what readingOrder compares.
    QAccessibleInterface *window = QAccessible::queryAccessibleInterface(f.window());
    QStringList names;
    for (int i = 0; i < window->childCount(); ++i) {
        // A child that is a Control is named by its name(); any other child, such as a widget
        // standing in the window, is named by its object name.
        const QObject *o = window->child(i)->object();
        const auto *c = qobject_cast<const Control *>(o);
        names << (c ? c->name() : o->objectName());
    }
    return names;
}

// What was announced: "CONTROL EVENT", a table's cell being "cell"; a focus
// says the name it gets.
QStringList heard;
// Installed by initTestCase as Qt's update handler, this receives the events meant for assistive
// technology and turns each into one line of heard, which the tests clear before the actions they
// check.
void record(QAccessibleEvent *e) {
    // A widget going away is no news; newer Qt tells of it from its destructor,
    // where asking for the widget's interface would reach into a half-gone object.
    if (e->type() == QAccessible::ObjectDestroyed)
        return;
    // An event with no object, as a table cell has none, is named "cell"; the event type's key
    // follows, so toggling lblA2 starts the line "lblA2 StateChanged".
    const auto *c = qobject_cast<const Control *>(e->object());
    QString text =
        (c             ? c->name()
         : e->object() ? e->object()->objectName()
                       : QStringLiteral("cell")) +
        ' ' + QString::fromLatin1(QMetaEnum::fromType<QAccessible::Event>().valueToKey(e->type()));
    // The focused interface's name is read as the event arrives, giving lines such as "lblA3
    // Focus: A bit 2".
    if (e->type() == QAccessible::Focus)
        text += ": " + e->accessibleInterface()->text(QAccessible::Name);
    // Adding the value lets a failure in changesAnnounced show which value was sent.
    if (e->type() == QAccessible::ValueChanged)
        text += ' ' + static_cast<QAccessibleValueChangeEvent *>(e)->value().toString();
    // The word is added only when the checked bit is among the changed states, and it gives the
    // state read after the change: a first click on lblB0 gives "lblB0 StateChanged checked", a
    // second "… unchecked".
    if (e->type() == QAccessible::StateChanged &&
        static_cast<QAccessibleStateChangeEvent *>(e)->changedStates().checked)
        text += e->accessibleInterface()->state().checked ? " checked" : " unchecked";
    // Only a window becoming active is marked, not one losing it; screenNamedFirst looks for
    // exactly "<form> StateChanged active".
    if (e->type() == QAccessible::StateChanged &&
        static_cast<QAccessibleStateChangeEvent *>(e)->changedStates().active &&
        e->accessibleInterface()->state().active)
        text += QStringLiteral(" active");
    // A notification's message is its name; an object named "news" showing one gives, for example,
    // "news ObjectShow: 7 + 1 = 8, OVERFLOW".
    if (QAccessibleInterface *i = e->accessibleInterface();
        i && i->role() == QAccessible::Notification)
        text += ": " + i->text(QAccessible::Name);
    heard << text;
}

// Clicks ("click lblA1"), Tab to a control ("tab lblA3"), keys ("key Right"),
// runs ("run 7": the run button, then that many ticks) and the window given
// the keyboard ("activate"), separated by "; ".
bool act(Form &f, const QString &actions) {
    // The first word of each step picks what to do and the rest is its argument; the first step
    // that fails returns false and leaves the later steps undone.
    for (const QString &action : actions.split(QStringLiteral("; "), Qt::SkipEmptyParts)) {
        const QString what = action.section(' ', 0, 0), arg = action.section(' ', 1);
        if (what == "activate") {
            if (!activate(f))
                return false;
        } else if (what == "key") {
            // Only the first key of the parsed sequence is sent, so "key Right" sends
            // Qt::Key_Right.
            key(f, Qt::Key(QKeySequence::fromString(arg)[0].key()));
        } else if (what == "click") {
            if (!f.click(arg))
                return false;
        } else if (what == "tab") {
            if (!tabTo(f, arg))
                return false;
        } else {
            // Any word other than activate, key, click or tab is taken as a run: "run 7" clicks
            // cmdBatu, then ticks Timer1 seven times; "run 0" only clicks.
            if (!f.click("cmdBatu"))
                return false;
            for (int i = 0; i < arg.toInt(); ++i)
                f.ctl("Timer1").tick();
        }
        // Flushing after each step rather than once at the end keeps the lines in heard in the
        // order of the steps that caused them.
        QCoreApplication::sendPostedEvents(); // the news comes once the handler is done
    }
    return true;
}

// The window's table, found among its children as a screen reader finds it.
QAccessibleInterface *tableOf(Form &f) {
    // Only the window's direct children are searched, and the first with the Table role wins; with
    // none, nullptr is returned, which tables checks.
    QAccessibleInterface *window = QAccessible::queryAccessibleInterface(f.window());
    for (int i = 0; i < window->childCount(); ++i)
        if (QAccessibleInterface *c = window->child(i); c->role() == QAccessible::Table)
            return c;
    return nullptr;
}

} // namespace

// Each test builds its own Harness and reaches a screen by a place name such as "nbit/es", so no
// screen state carries over; the only state the tests share is heard, filled by record.
class tst_accessible : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void windowName_data();
    void windowName();
    void controls_data();
    void controls();
    void unseen_data();
    void unseen();
    void readingOrder();
    void changesAnnounced_data();
    void changesAnnounced();
    void readerStartedLater();
    void pressAction();
    void tables_data();
    void tables();
    void screenNamedFirst_data();
    void screenNamedFirst();
    void runButtonRenamed_data();
    void runButtonRenamed();
    void cellFocus_data();
    void cellFocus();
};

// Runs once before every other test, in declaration order, so all later tests hear events.
void tst_accessible::initTestCase() {
    QPlatformAccessibility *platform =
        QGuiApplicationPrivate::platformIntegration()->accessibility();
    QVERIFY(platform);
    // Turning the platform's accessibility on makes QAccessible active, and only then do events
    // reach the handler; readerStartedLater turns it off to play a reader that is not yet
    // listening.
    platform->setActive(true);
    QAccessible::installUpdateHandler(record);
}

void tst_accessible::windowName_data() {
    QTest::addColumn<QString>("place");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message"); // a dialog's; none: a plain window
    // The message defaults to empty, which marks a plain window rather than a dialog.
    const auto row = [](const char *title, const char *place, const char *name,
                        const char *message = "") {
        QTest::newRow(title) << place << QString::fromUtf8(name) << QString::fromUtf8(message);
    };
    // The notice is the only row with a message, so it is the only window expected to have the
    // Dialog role.
    row("notice", "notice", "OHARRA / AVISO",
        "1024X768 ko resoluziora aldatuko da pantaila / La pantalla se cambiará a la "
        "resolución de 1024X768");
    row("cover", "cover", "RCA OZMAILEN SIMULADOREA / SIMULADOR DE SUMADORES RCA");
    row("menu eu", "menu/eu", "RCA ozmailen simuladorea");
    row("menu es", "menu/es", "Simulador de sumadores RCA");
    row("chooser eu", "chooser/eu", "Zenbat biteko ozmaila?");
    row("chooser es", "chooser/es", "¿Sumador de cuantos bits?");
    row("one-bit eu", "onebit/eu", "bit bateko ozmaila");
    row("one-bit es", "onebit/es", "sumador de un bit");
    row("n-bit eu", "nbit/eu", "n biteko ozmaila");
    row("n-bit es", "nbit/es", "sumador de n bits");
    row("chart eu", "chart/eu", "Denbora-diagrama");
    row("chart es", "chart/es", "Cronograma");
}

void tst_accessible::windowName() {
    QFETCH(QString, place);
    QFETCH(QString, name);
    QFETCH(QString, message);
    // screenFor gives the window size the place is tested at, before reach opens it.
    Harness h(screenFor(place));
    Form &f = reach(h, place);
    QAccessibleInterface *window = QAccessible::queryAccessibleInterface(f.window());
    QCOMPARE(window->text(QAccessible::Name), name);
    // The message alone decides the role: the notice row expects Dialog, and the cover row expects
    // Window.
    QCOMPARE(window->role(), message.isEmpty() ? QAccessible::Window : QAccessible::Dialog);
    // A dialog's message is read once, as one of its labels.
    QVERIFY(window->text(QAccessible::Description).isEmpty());
    // The message must be one of the StaticText children's names; on failure, every label read is
    // listed, separated by "|".
    if (!message.isEmpty()) {
        QStringList labels;
        for (int i = 0; i < window->childCount(); ++i)
            if (QAccessibleInterface *c = window->child(i); c->role() == QAccessible::StaticText)
                labels << c->text(QAccessible::Name);
        QVERIFY2(labels.contains(message), qPrintable(labels.join('|')));
    }
}

void tst_accessible::controls_data() {
    QTest::addColumn<QString>("place");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QAccessible::Role>("role");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("checked");
    // An empty checked value marks a control that is not a toggle; "no" and "yes" give a toggle's
    // expected state.
    const auto row = [](const char *place, const char *control, QAccessible::Role role,
                        const char *name, const char *checked = "") {
        QTest::addRow("%s %s", place, control)
            << place << control << role << QString::fromUtf8(name) << QString::fromUtf8(checked);
    };
    using R = QAccessible::Role;
    row("notice", "lblOharra", R::StaticText, "OHARRA: / AVISO:");
    row("notice", "imgInf", R::Graphic, "Informazioa / Información");
    row("notice", "cmdOnartu1", R::Button, "Onartu / Aceptar");
    row("notice", "cmdMantendu", R::Button, "Resoluzioa mantendu / Mantener la resolución");
    row("notice", "chkEzGaldetu", R::CheckBox, "Ez galdetu berriro / No volver a preguntar", "no");
    row("cover", "imgIkur", R::Button, "Euskara");
    row("cover", "imgEsp", R::Button, "Español");
    row("cover", "imgBukatu", R::Button, "Irten / Salir");
    row("cover", "lblEuskaraz", R::StaticText, "EUSKARAZ");
    row("menu/eu", "cmdBitbat1", R::Button, "bit bateko ozmaila");
    row("menu/eu", "imgEtxe", R::Button, "Hasiera");
    row("menu/eu", "imgAurr", R::Button, "Atzera");
    row("menu/eu", "imgBukatu", R::Button, "Irten");
    row("menu/eu", "Picture1", R::Graphic, "Ozmaila logoa");
    row("menu/es", "cmdNBit1", R::Button, "sumador de n bits");
    row("menu/es", "imgEtxe", R::Button, "Inicio");
    row("menu/es", "imgAurr", R::Button, "Atrás");
    row("menu/es", "imgBukatu", R::Button, "Salir");
    row("menu/es", "lblNBit1", R::StaticText, "sumador de n bits");
    row("chooser/eu", "Option2", R::RadioButton, "3 bitetakoa", "no");
    // Option1 is the only row expected checked when the screen opens: the chooser starts on two
    // bits.
    row("chooser/eu", "Option1", R::RadioButton, "2 bitetakoa", "yes");
    row("chooser/eu", "cmdOnartu", R::Button, "Onartu");
    row("chooser/es", "Option2", R::RadioButton, "de 3 bits", "no");
    row("chooser/es", "cmdOnartu", R::Button, "Aceptar");
    // These labels act as bit inputs, so they are exposed as check boxes, not as static text.
    row("onebit/eu", "lblA0", R::CheckBox, "A sarrera", "no");
    row("onebit/eu", "lblC0", R::CheckBox, "Sarrerako eramana", "no");
    row("onebit/eu", "ImgXor2", R::Graphic, "XOR atea 2");
    row("onebit/eu", "cmdBatu", R::Button, "Batu");
    row("onebit/es", "lblB0", R::CheckBox, "Entrada B", "no");
    row("onebit/es", "cmdBatu", R::Button, "Sumar");
    row("onebit/es", "ImgOR", R::Graphic, "Puerta OR");
    row("onebit/es", "lblEgia1", R::StaticText, "tabla de casos");
    row("drilldown/eu", "imgAurr2", R::Button, "Itzuli");
    row("drilldown/es", "imgAurr2", R::Button, "Volver");
    row("drilldown/es", "lblA0", R::CheckBox, "Entrada A", "no");
    // Controls are numbered from 1 while bits and stages are numbered from 0: lblA1 is "A bit 0",
    // lblB3 is "B bit 2" and lblBatura2 is "Etapa 1".
    row("nbit/eu", "lblA1", R::CheckBox, "A bit 0", "no");
    row("nbit/eu", "lblB3", R::CheckBox, "B bit 2", "no");
    row("nbit/eu", "lblBatura2", R::Button, "Etapa 1");
    row("nbit/eu", "lblHamartarA", R::StaticText, "A hamartarrez: 0");
    row("nbit/eu", "lblDenb", R::StaticText, "Denbora: 0");
    row("nbit/eu", "lblBat", R::Button, "Emaitzak, denbora-diagrama");
    row("nbit/eu", "lblCin0", R::StaticText, "Sarrerako eramana: 0");
    row("nbit/es", "lblA3", R::CheckBox, "A bit 2", "no");
    row("nbit/es", "cmdBatu", R::Button, "Sumar");
    row("nbit/es", "lblBatura1", R::Button, "Etapa 0");
    row("nbit/es", "lblHamartarS", R::StaticText, "S en decimal: 0");
    row("nbit/es", "cmdPausoka", R::Button, "A PASOS");
    row("nbit/es", "lblS0", R::StaticText, "s0");
    row("nbit/es", "lblC1", R::StaticText, "C1");
    row("nbit/es", "lblC3", R::StaticText, "C3");
    row("nbit/eu", "lblS3", R::StaticText, "ov"); // the carry out, after s2 at 3 bits
    // At 8 bits the carry out has its own lblOv, and lblS7 is a sum digit.
    row("nbit8/eu", "lblOv", R::StaticText, "ov");
    row("nbit8/eu", "lblS7", R::StaticText, "s7");
}

// A control of the window is among its children, with its role, name and value.
void tst_accessible::controls() {
    QFETCH(QString, place);
    QFETCH(QString, control);
    QFETCH(QAccessible::Role, role);
    QFETCH(QString, name);
    QFETCH(QString, checked);
    Harness h(screenFor(place));
    Form &f = reach(h, place);
    QAccessibleInterface *c = accessible(f, control);
    QVERIFY(c && c->isValid());
    QCOMPARE(c->role(), role);
    QCOMPARE(c->text(QAccessible::Name), name);
    // A toggle says its value as its state; nothing offers a value to change.
    QCOMPARE(c->state().checkable, !checked.isEmpty());
    QCOMPARE(c->state().checked, checked == "yes");
    // A stage's inputs are locked: read and reached, not changed.
    const bool locked = place.startsWith("drilldown") && role == QAccessible::CheckBox;
    QCOMPARE(c->state().readOnly, locked);
    if (locked)
        QVERIFY(c->state().focusable);
    QVERIFY(!c->valueInterface());
    // Only what can be pressed offers an action.
    const bool pressable = role == QAccessible::Button || role == QAccessible::CheckBox ||
                           role == QAccessible::RadioButton;
    QCOMPARE(c->actionInterface() != nullptr, pressable);
    // Walking up the parents proves the control belongs to this window, even when it sits inside a
    // nested widget.
    QAccessibleInterface *window = c->parent();
    while (window && window->object() != f.window())
        window = window->parent();
    QVERIFY(window);
    // Placement as a direct child with a valid rectangle is checked only for controls without a
    // widget of their own.
    if (!f.ctl(control).widget()) {
        QVERIFY(window->indexOfChild(c) >= 0);
        QVERIFY(c->rect().isValid());
    }
}

void tst_accessible::unseen_data() {
    QTest::addColumn<QString>("place");
    QTest::addColumn<QString>("control");
    QTest::newRow("enlarged flag, hidden") << "cover"
                                           << "imgSIkur";
    QTest::newRow("gate output before it is shown") << "onebit"
                                                    << "lblAND";
    QTest::newRow("truth table body") << "onebit"
                                      << "lblTaula3";
    QTest::newRow("wire") << "onebit"
                          << "Line1";
    QTest::newRow("overflow sign, hidden") << "nbit"
                                           << "lblOverflow";
    QTest::newRow("carry value, hidden") << "nbit"
                                         << "lblEm1";
    QTest::newRow("sum digit of no column at 3 bits") << "nbit"
                                                      << "lblS4";
    QTest::newRow("carry digit of no column at 3 bits") << "nbit"
                                                        << "lblC4";
    QTest::newRow("overflow digit unused at 3 bits") << "nbit"
                                                     << "lblOv";
    QTest::newRow("block outline") << "nbit"
                                   << "shpBatura1";
    // The chart's labels are read as its table's cells.
    QTest::newRow("chart heading") << "chart"
                                   << "lblBalioak";
    QTest::newRow("chart time") << "chart"
                                << "lb(1)";
    QTest::newRow("chart sums") << "chart"
                                << "lbl(1)";
    QTest::newRow("chart carries") << "chart"
                                   << "lblC(1)";
}

// The default Harness is used; the place name carries no language.
void tst_accessible::unseen() {
    QFETCH(QString, place);
    QFETCH(QString, control);
    Harness h;
    Form &f = reach(h, place);
    // Finding the control first makes sure its absence below comes from hiding and not from a
    // mistyped name.
    QVERIFY(f.find(control));
    QVERIFY(!exposedNames(f).contains(control));
}

// Line by line from the top, each line from the left.
void tst_accessible::readingOrder() {
    Harness h;
    Form &cover = reach(h, "cover");
    QCOMPARE(exposedNames(cover),
             (QStringList{"lblIzenburua", "lblEuskaraz", "imgIkur", "lblTítulo", "lblEspañol",
                          "imgEsp", "imgBukatu", "lblZekarn", "Picture1"}));
    // A second harness opens the n-bit screen fresh, apart from the cover's.
    Harness n;
    Form &nbit = reach(n, "nbit");
    const QStringList all = exposedNames(nbit);
    // By the top-down rule, the line of B inputs is read before the line of A inputs.
    QVERIFY(all.indexOf("lblB3") < all.indexOf("lblA3"));
    QVERIFY(all.indexOf("lblA1") < all.indexOf("lblBatura3"));
    QVERIFY(all.indexOf("lblHamartarA") < all.indexOf("lblHamartarS"));
    QVERIFY(all.indexOf("cmdBatu") < all.indexOf("lblBat"));
}

// Each change sends what a screen reader presents: a toggle its checked state,
// a readout its name, a shown or hidden control its showing; a finished run or
// step its news, once.  No change sends a value.
void tst_accessible::changesAnnounced_data() {
    // Lines beginning with "news " must match exactly and in order; any other expected line only
    // has to be heard somewhere.
    QTest::addColumn<QString>("place");
    QTest::addColumn<QString>("actions");
    QTest::addColumn<QStringList>("expected");
    // lblA2 is bit 1, so setting it makes A equal 2, and the news says "A: 2".
    QTest::newRow("bit toggled") << "nbit"
                                 << "click lblA2"
                                 << QStringList{
                                        "lblA2 StateChanged checked", "lblHamartarA NameChanged",
                                        "lblHamartarS NameChanged", "news ObjectShow: A: 2"};
    // A truth-table row is numbered 4·Cin + 2·A + B: B alone gives row 1, and clearing it again
    // gives row 0.
    QTest::newRow("input toggled twice")
        << "onebit"
        << "click lblB0; click lblB0"
        << QStringList{"lblB0 StateChanged checked", "lblB0 StateChanged unchecked",
                       "news ObjectShow: 1. errenkada: C in 0, A 0, B 1, C out 0, S 1",
                       "news ObjectShow: 0. errenkada: C in 0, A 0, B 0, C out 0, S 0"};
    QTest::newRow("gate output shown") << "onebit"
                                       << "run 6" << QStringList{"lblXOR ObjectShow"};
    QTest::newRow("one-bit result")
        << "onebit"
        << "click lblA0; run 14"
        << QStringList{"cmdBatu NameChanged",
                       "news ObjectShow: 2. errenkada: C in 0, A 1, B 0, C out 0, S 1",
                       "news ObjectShow: S batura: 1, Irteerako eramana: 0"};
    // Cin 1 alone gives row 4; adding B gives row 5, where 1 + 0 + 1 makes sum 0 with carry 1.
    QTest::newRow("one-bit result, Spanish")
        << "onebit/es"
        << "click lblC0; click lblB0; run 14"
        << QStringList{"news ObjectShow: Fila 4: C in 1, A 0, B 0, C out 0, S 1",
                       "news ObjectShow: Fila 5: C in 1, A 0, B 1, C out 1, S 0",
                       "news ObjectShow: Suma S: 0, Acarreo de salida: 1"};
    QTest::newRow("run step") << "nbit"
                              << "run 2"
                              << QStringList{"lblDenb NameChanged", "lblBatura1 ObjectHide"};
    QTest::newRow("block computed")
        << "nbit"
        << "run 3" << QStringList{"lblBatura1 ObjectShow", "lblS0 NameChanged"};
    // A's bits 1, 2 and 3 give A = 1, 3, then 7; at three bits 7 + 1 = 8 does not fit, since 7 is
    // the largest value, so overflow is reported.
    QTest::newRow("n-bit sum with overflow")
        << "nbit"
        << "click lblA1; click lblA2; click lblA3; click lblB1; run 7"
        << QStringList{"news ObjectShow: A: 1", "news ObjectShow: A: 3", "news ObjectShow: A: 7",
                       "news ObjectShow: B: 1", "news ObjectShow: 7 + 1 = 8, OVERFLOW"};
    QTest::newRow("n-bit steps")
        << "nbit/es"
        << "click lblA1; click cmdPausoka; click cmdBatu; click cmdBatu; click cmdBatu"
        << QStringList{"news ObjectShow: A: 1",
                       "news ObjectShow: Etapa 0: A 1, B 0, acarreo de entrada 0",
                       "news ObjectShow: Etapa 0, suma 1, acarreo 0"};
    // A and B both have bit 1 set: stage 0 adds 0 + 0; stage 1 adds 1 + 1 into sum 0 and carry 1;
    // stage 2 takes that carry and gives sum 1, so the result is 4.
    QTest::newRow("n-bit last step and sum")
        << "nbit"
        << "click lblA2; click lblB2; click cmdPausoka; click cmdBatu; click cmdBatu; "
           "click cmdBatu; click cmdBatu; click cmdBatu; click cmdBatu; click cmdBatu"
        << QStringList{"news ObjectShow: A: 2", "news ObjectShow: B: 2",
                       "news ObjectShow: Etapa 0: A 0, B 0, sarrerako eramana 0",
                       "news ObjectShow: Etapa 0, batura 0, eramana 0",
                       "news ObjectShow: Etapa 1: A 1, B 1, sarrerako eramana 0",
                       "news ObjectShow: Etapa 1, batura 0, eramana 1",
                       // The carry goes into the next stage.
                       "news ObjectShow: Etapa 2: A 0, B 0, sarrerako eramana 1",
                       "news ObjectShow: Etapa 2, batura 1, eramana 0. 2 + 2 = 4"};
    QTest::newRow("truth table's marked row moved")
        << "onebit"
        << "click lblB0"
        << QStringList{"table SelectionWithin",
                       "news ObjectShow: 1. errenkada: C in 0, A 0, B 1, C out 0, S 1"};
    // 1 + 1 leaves a carry out of stage 0, so opening stage 1 (lblBatura2) shows an input carry of
    // 1.
    QTest::newRow("stage opened") << "nbit"
                                  << "click lblA1; click lblB1; run 7; click lblBatura2"
                                  << QStringList{
                                         "news ObjectShow: A: 1", "news ObjectShow: B: 1",
                                         "news ObjectShow: 1 + 1 = 2",
                                         "news ObjectShow: Etapa 1: A 0, B 0, sarrerako eramana 1"};
    // After Tab, Space presses cmdPausoka, and the new name it reads is heard as a focus line.
    QTest::newRow("mode toggled") << "nbit/es"
                                  << "activate; tab cmdPausoka; key Space"
                                  << QStringList{"cmdPausoka Focus: NORMAL"};
    QTest::newRow("chart row added")
        << "nbit"
        << "click lblBat; run 5" << QStringList{"table TableModelChanged"};
    QTest::newRow("focus") << "nbit"
                           << "tab lblA3" << QStringList{"lblA3 Focus: A bit 2"};
}

void tst_accessible::changesAnnounced() {
    QFETCH(QString, place);
    QFETCH(QString, actions);
    QFETCH(QStringList, expected);
    Harness h;
    Form &f = reach(h, place);
    // heard is cleared after reach, so only the listed actions' events are compared.
    heard.clear();
    QVERIFY(act(f, actions));
    for (const QString &e : expected)
        QVERIFY2(heard.contains(e), qPrintable(e + " not in " + heard.join(", ")));
    // Comparing the filtered lists as wholes means a repeated or extra news line fails, even when
    // every expected line is present.
    QCOMPARE(heard.filter(QStringLiteral("news ")), expected.filter(QStringLiteral("news ")));
    // Any ValueChanged fails the row, and the message lists everything heard.
    QVERIFY2(heard.filter(QStringLiteral("ValueChanged")).isEmpty(), qPrintable(heard.join(", ")));
}

// A screen reader that starts while a screen shows hears its changes all the
// same: nothing was kept for it before it listened.
void tst_accessible::readerStartedLater() {
    QPlatformAccessibility *platform =
        QGuiApplicationPrivate::platformIntegration()->accessibility();
    // While accessibility is off, the first click's events are not heard; the click still sets the
    // bit.
    platform->setActive(false);
    Harness h;
    Form &nbit = reach(h, "nbit");
    QVERIFY(act(nbit, "click lblA1"));
    platform->setActive(true);
    heard.clear();
    // The second click clears bit 0 again, so the readout goes back to 0; its name is read as it
    // is now, after the reader started.
    QVERIFY(act(nbit, "click lblA1"));
    QVERIFY2(heard.contains("lblA1 StateChanged unchecked"), qPrintable(heard.join(", ")));
    QCOMPARE(accessible(nbit, "lblHamartarA")->text(QAccessible::Name),
             QStringLiteral("A hamartarrez: 0"));
}

// Assistive technology presses as a click would, and is refused as a click is.
void tst_accessible::pressAction() {
    Harness h;
    Form &cover = reach(h, "cover");
    QAccessibleActionInterface *press = accessible(cover, "imgIkur")->actionInterface();
    QVERIFY(press);
    QCOMPARE(press->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
    // Pressing the Euskara flag opens the chooser, frmAukera, in Basque, just as a click would.
    press->doAction(QAccessibleActionInterface::pressAction());
    QVERIFY(h.form("frmAukera").isVisible());
    QCOMPARE(h.program.language(), Language::Basque);

    Harness n;
    Form &nbit = reach(n, "nbit");
    QAccessibleInterface *bit = accessible(nbit, "lblA1");
    QCOMPARE(bit->actionInterface()->actionNames(),
             QStringList{QAccessibleActionInterface::toggleAction()});
    bit->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    QVERIFY(bit->state().checked);
    QCOMPARE(accessible(nbit, "lblHamartarA")->text(QAccessible::Name),
             QStringLiteral("A hamartarrez: 1"));
    // Once a run starts, the bit inputs are disabled; the toggle action is then refused, and the
    // bit stays checked.
    QVERIFY(nbit.click("cmdBatu"));
    QVERIFY(bit->state().disabled);
    bit->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    QVERIFY(bit->state().checked);
}

// A table is read by rows and by columns under its window's own headings, a
// cell saying its heading and its value, the marked row selected; no cell is
// a control to press or to focus.
void tst_accessible::tables_data() {
    QTest::addColumn<QString>("place");
    QTest::addColumn<QString>("actions");
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("headings");
    // A QPoint holds the column in x and the row in y.
    QTest::addColumn<QPoint>("cell"); // column, row
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("marked");
    QTest::addColumn<bool>("keyboard"); // whether the keyboard goes into the table
    QTest::newRow("chart, 3 bits, not run") << "chart"
                                            << ""
                                            << "frmBalioak" << 1 << "Denbora S0 S1 S2 C0 C1 C2"
                                            << QPoint(0, 0) << "Denbora 2" << -1 << true;
    // 1 + 1 = 2 at two bits is binary 10, so S1 in row 1 reads 1.
    QTest::newRow("chart, 2 bits, Spanish, 1 + 1")
        << "nbit2/es"
        << "click lblA1; click lblB1; run 5; click lblBat"
        << "frmBalioak" << 2 << "Tiempo S0 S1 C0 C1" << QPoint(2, 1) << "S1 1" << -1 << true;
    QTest::newRow("chart, 2 bits, time")
        << "nbit2"
        << "run 5; click lblBat"
        << "frmBalioak" << 2 << "Denbora S0 S1 C0 C1" << QPoint(0, 1) << "Denbora 4" << -1 << true;
    // Times step by two per row, so row r reads 2·(r + 1): row 7 of the 8-bit chart reads 16, and
    // row 1 reads 4.
    QTest::newRow("chart, 8 bits, last row")
        << "nbit8"
        << "run 17; click lblBat"
        << "frmBalioak" << 8 << "Denbora S0 S1 S2 S3 S4 S5 S6 S7 C0 C1 C2 C3 C4 C5 C6 C7"
        << QPoint(0, 7) << "Denbora 16" << -1 << true;
    QTest::newRow("truth table") << "onebit"
                                 << ""
                                 << "frmBitbat" << 8 << "C in|A|B|C out|S" << QPoint(3, 3)
                                 << "C out 1" << 0 << true;
    QTest::newRow("truth table, row of a run")
        << "onebit/es"
        << "click lblA0; click lblC0; run 14"
        << "frmBitbat" << 8 << "C in|A|B|C out|S" << QPoint(4, 6) << "S 0" << 6 << true;
}

void tst_accessible::tables() {
    QFETCH(QString, place);
    QFETCH(QString, actions);
    QFETCH(QString, window);
    QFETCH(int, rows);
    QFETCH(QString, headings);
    QFETCH(QPoint, cell);
    QFETCH(QString, text);
    QFETCH(int, marked);
    QFETCH(bool, keyboard);
    Harness h;
    QVERIFY(act(reach(h, place), actions));
    QAccessibleInterface *table = tableOf(h.form(window));
    QVERIFY(table);
    QAccessibleTableInterface *grid = table->tableInterface();
    QVERIFY(grid);
    // The truth-table headings "C in" and "C out" contain spaces, so those rows separate headings
    // with "|"; the chart's are split on spaces.
    const QStringList columns = headings.split(headings.contains('|') ? '|' : ' ');
    QCOMPARE(grid->rowCount(), rows);
    QCOMPARE(grid->columnCount(), columns.size());
    QStringList said;
    for (int i = 0; i < grid->columnCount(); ++i)
        said << grid->columnDescription(i);
    QCOMPARE(said, columns);
    // The table's children are its cells alone, so a 5-column, 8-row truth table has 40 children.
    QCOMPARE(table->childCount(), rows * columns.size());

    // cellAt takes the row first, hence cell.y() before cell.x().
    QAccessibleInterface *c = grid->cellAt(cell.y(), cell.x());
    QVERIFY(c && c->isValid());
    QCOMPARE(c->role(), QAccessible::Cell);
    QCOMPARE(c->text(QAccessible::Name), text);
    QCOMPARE(c->parent(), table);
    // Cells are numbered row by row: QPoint(3, 3) with 5 columns is child 3·5 + 3 = 18.
    QCOMPARE(table->indexOfChild(c), cell.y() * columns.size() + cell.x());
    QCOMPARE(c->tableCellInterface()->rowIndex(), cell.y());
    QVERIFY(!c->actionInterface());
    QCOMPARE(c->state().focusable, keyboard);
    QVERIFY(!c->state().focused);
    // A cell the keyboard goes to has a place of its own on the window.
    const QRect whole = QAccessible::queryAccessibleInterface(h.form(window).window())->rect();
    QVERIFY(whole.contains(c->rect()));
    // A cell the keyboard reaches must have a rectangle of its own; any other cell reports the
    // whole window.
    QCOMPARE(c->rect() != whole, keyboard);
    // Its neighbours in the row and the column stand apart from it, and the
    // table around them.
    for (const QPoint &next : {QPoint(1, 0), QPoint(0, 1)})
        if (QAccessibleInterface *n =
                grid->cellAt((cell.y() + next.y()) % rows, (cell.x() + next.x()) % columns.size());
            keyboard && n != c)
            QVERIFY2(!n->rect().intersects(c->rect()), qPrintable(n->text(QAccessible::Name)));
    QVERIFY(table->rect().contains(c->rect()));
    // A row one past the end yields no cell.
    QVERIFY(!grid->cellAt(rows, 0));

    // A marked value of -1 means no row is selected.
    QCOMPARE(grid->selectedRows(), marked < 0 ? QList<int>{} : QList<int>{marked});
    QCOMPARE(c->state().selected, cell.y() == marked);
    if (marked >= 0)
        QVERIFY(grid->cellAt(marked, 0)->state().selected);
}

void tst_accessible::screenNamedFirst_data() {
    QTest::addColumn<QString>("place");
    QTest::addColumn<QString>("control"); // pressed with Space
    QTest::addColumn<QString>("shown");
    QTest::newRow("menu from the cover") << "cover"
                                         << "imgSIkur"
                                         << "frmAukera";
    QTest::newRow("cover from the menu") << "menu/es"
                                         << "imgEtxe"
                                         << "frmPortada";
    QTest::newRow("one-bit from the menu") << "menu/es"
                                           << "cmdBitbat1"
                                           << "frmBitbat";
    QTest::newRow("n-bit from the chooser") << "chooser"
                                            << "cmdOnartu"
                                            << "frmNbit";
}

// A screen that appears is told active before the control that has the focus
// in it: a screen reader says the screen's name first.
void tst_accessible::screenNamedFirst() {
    QFETCH(QString, place);
    QFETCH(QString, control);
    QFETCH(QString, shown);
    Harness h;
    Form &f = reach(h, place);
    // Tab puts the focus on the control first, and heard is cleared afterwards, so the Tab's own
    // focus line does not count.
    QVERIFY(act(f, "activate; tab " + control));
    heard.clear();
    key(f, Qt::Key_Space);
    // The key press opens the screen named in the row, and the test waits until that window is
    // active.
    QVERIFY(QTest::qWaitForWindowActive(h.form(shown).window()));
    // Gives the index of the first focus line, or heard's size when there is none yet.
    const auto firstFocus = [] {
        return std::find_if(heard.cbegin(), heard.cend(),
                            [](const QString &e) { return e.contains(QLatin1String(" Focus")); }) -
               heard.cbegin();
    };
    // QTRY_VERIFY keeps processing events until a focus line has arrived.
    QTRY_VERIFY(firstFocus() < heard.size());
    const qsizetype named = heard.indexOf(shown + " StateChanged active");
    // The new window's activation must be heard, and heard before any focus line.
    QVERIFY2(named >= 0 && named < firstFocus(), qPrintable(heard.join('|')));
}

void tst_accessible::runButtonRenamed_data() {
    QTest::addColumn<QString>("place");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("actions");
    QTest::addColumn<QStringList>("said");
    // Each click of cmdBatu renames it in turn: start gives "Gelditu", pause gives "Segi", resume
    // gives "Gelditu" again.
    QTest::newRow("one-bit start, pause, resume")
        << "onebit"
        << "tab cmdBatu"
        << "run 0; click cmdBatu; click cmdBatu"
        << QStringList{"cmdBatu Focus: Gelditu", "cmdBatu Focus: Segi", "cmdBatu Focus: Gelditu"};
    // The name is said only when it changes, so steps that keep "Seguir" add no lines before the
    // final "Limpiar".
    QTest::newRow("n-bit steps to the last, Spanish")
        << "nbit/es"
        << "tab cmdBatu"
        << "click cmdPausoka; click cmdBatu; click cmdBatu; click cmdBatu; click cmdBatu; "
           "click cmdBatu; click cmdBatu; click cmdBatu"
        << QStringList{"cmdBatu Focus: Seguir", "cmdBatu Focus: Limpiar"};
    // Disabled through a normal run, the button keeps the focus: nothing else
    // gets it, and its name at the end is said.
    QTest::newRow("n-bit normal run") << "nbit"
                                      << "tab cmdBatu"
                                      << "run 7" << QStringList{"cmdBatu Focus: Garbitu"};
    // With the focus on lblA0, the renaming of cmdBatu must say nothing.
    QTest::newRow("not focused") << "onebit"
                                 << "tab lblA0"
                                 << "run 0; click cmdBatu" << QStringList{};
}

// The run button's new name is said while it has the focus, once per change,
// as a move of the focus onto it.
void tst_accessible::runButtonRenamed() {
    QFETCH(QString, place);
    QFETCH(QString, before);
    QFETCH(QString, actions);
    QFETCH(QStringList, said);
    Harness h;
    Form &f = reach(h, place);
    // The screen is activated and "before" is applied first, and heard is cleared only afterwards,
    // so the only focus lines counted are the ones the actions cause.
    QVERIFY(act(f, "activate; " + before));
    heard.clear();
    QVERIFY(act(f, actions));
    QCOMPARE(heard.filter(QStringLiteral(" Focus")), said);
}

void tst_accessible::cellFocus_data() {
    QTest::addColumn<QString>("place");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QStringList>("said"); // the cells that got the focus, in turn
    QTest::newRow("opened") << "nbit2"
                            << "" << QStringList{"Denbora 2"};
    QTest::newRow("arrows, Spanish")
        << "nbit2/es"
        << "key Down; key Right; key Right" << QStringList{"Tiempo 2", "Tiempo 4", "S0 0", "S1 0"};
    // With 5 columns, Left and Up at the first cell say nothing; four Rights reach C1, and the
    // fifth, at the edge, is silent.
    QTest::newRow("the edges") << "nbit2"
                               << "key Left; key Up; key Right; key Right; key Right; key Right; "
                                  "key Right"
                               << QStringList{"Denbora 2", "S0 0", "S1", "C0 1", "C1"};
}

// The chart opened from the keyboard after 3 + 1 at 2 bits: a cell has the
// focus, alone in the program, and each move of it is said with the cell's
// name; at the table's edge an arrow says nothing.
void tst_accessible::cellFocus() {
    QFETCH(QString, place);
    QFETCH(QString, keys);
    QFETCH(QStringList, said);
    Harness h;
    // heard is cleared before the chart opens, so the focus it gets on opening is counted as the
    // first move.
    heard.clear();
    Form *opened = chartFromKeyboard(h, place);
    QVERIFY(opened);
    Form &chart = *opened;
    QVERIFY(act(chart, keys));
    // Only cell focus lines are kept, with their prefix removed, leaving names such as "S0 0".
    QStringList moves = heard.filter(QStringLiteral("cell Focus: "));
    moves.replaceInStrings(QStringLiteral("cell Focus: "), QString());
    QCOMPARE(moves, said);
    QStringList focused;
    QAccessibleInterface *table = tableOf(chart);
    // Focused cells and focused controls on both screens are gathered together; exactly one, the
    // last cell said, may have the focus.
    for (int i = 0; i < table->childCount(); ++i)
        if (table->child(i)->state().focused)
            focused << table->child(i)->text(QAccessible::Name);
    for (Form *f : {&h.form("frmNbit"), &chart})
        for (Control *c : f->controls())
            if (accessible(*f, c->name())->state().focused)
                focused << c->name();
    QCOMPARE(focused, QStringList{said.constLast()});
}

// QTEST_MAIN creates the application and runs the private slots in the order they are declared,
// initTestCase first.
QTEST_MAIN(tst_accessible)
#include "tst_accessible.moc"
