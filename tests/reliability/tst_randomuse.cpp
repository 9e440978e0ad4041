// A person using the whole program at random: clicks on whatever could be
// clicked at that moment, pointer moves and timer ticks, across every window,
// in both languages and at every width.  After every event it checks facts
// worked out here, independently of the program's own code.
//
// A longer run by hand:  OZMAILA_RANDOM_EVENTS=200000 OZMAILA_RANDOM_START=7 tst_randomuse

#include "nbit/adderfacts.h"
#include "support/harness.h"
#include "support/places.h"

#include <QCoreApplication>
#include <QTest>
#include <deque>
#include <random>

namespace {

// A bit counts as set only when the caption is exactly "1"; any other caption counts as 0.
bool isOne(const Control &c) {
    return c.caption() == QLatin1String("1");
}

// The description goes into the log of recent events; the weight is the action's relative chance
// in choose.
struct Action {
    QString description;
    std::function<void()> perform;
    double weight = 1;
};

// The controls that take a person on from where they are: the navigation icons,
// the buttons that accept, run or continue, and the timing chart, which a click
// puts away.  One of them must always be within reach (on a window in front or
// on an uncovered part of one behind), or a running animation must be on its way.
bool leadsOn(const Form &f, const QString &control) {
    static const QStringList ways{"imgEtxe",   "imgAurr",    "imgAurr2",    "imgBukatu",
                                  "cmdOnartu", "cmdOnartu1", "cmdMantendu", "cmdOnartu2",
                                  "cmdBatu",   "cmdBitbat1", "cmdNBit1"};
    // Any control on frmBalioak counts, whatever its name.
    return ways.contains(control) || f.name() == "frmBalioak";
}

// Leaving a screen is less tempting than working on it, so that every screen is
// reached and runs get finished between the ways out.
double weightOf(const QString &control) {
    // Weights are relative to the default of 1: with imgBukatu at 0.03 and cmdBatu at 4, a run
    // button is chosen about 130 times as often as the end icon.
    if (control == "imgBukatu" || control == "cmdOnartu2")
        return 0.03;
    if (control == "imgEtxe" || control == "imgAurr")
        return 0.2;
    if (control.startsWith("lblBatura")) // opening a stage leaves the n-bit screen
        return 0.3;
    if (control == "cmdBatu" || control == "cmdPausoka")
        return 4;
    return 1;
}

class Person {
public:
    // The generator is seeded with start, which every failure message reports, so a run can be
    // repeated through OZMAILA_RANDOM_START.
    Person(unsigned start, int events) : random(start), startValue(start), budget(events) {}

    // Runs the events; returns an empty text or what went wrong.
    QString run() {
        // Each iteration performs one event; a new program is started when there is none yet or
        // the last one has ended.
        for (int i = 0; i < budget; ++i) {
            if (!h || h->ending.ended)
                begin();
            const QList<Action> actions = possibleActions();
            // possibleActions sets wayOut, so this test needs the list just built.
            if (!wayOut)
                return failure("no way on within reach and nothing running");
            const Action &a = choose(actions);
            remember(a.description);
            a.perform();
            ++performed;
            // Every event is followed by the checks, so a failure is reported at the event that
            // caused it.
            if (const QString problem = check(); !problem.isEmpty())
                return failure(problem);
            // Queued Qt events are delivered every 64 events, starting with the first.
            if (i % 64 == 0)
                QCoreApplication::processEvents();
        }
        return {};
    }

    int finishedNbitRuns = 0, finishedOneBitRuns = 0, programsEnded = 0, performed = 0;
    QSet<QString> windowsSeen;

private:
    // Returns a uniform index from 0 to n - 1 inclusive.
    size_t pick(qsizetype n) { return std::uniform_int_distribution<size_t>(0, n - 1)(random); }

    const Action &choose(const QList<Action> &actions) {
        double total = 0;
        for (const Action &a : actions)
            total += a.weight;
        // Weighted choice: with weights 1, 4 and 0.2 (total 5.2) and at = 3.0, the first weight
        // leaves 2.0 and the second leaves -2.0, so the second action is chosen.
        double at = std::uniform_real_distribution<double>(0, total)(random);
        for (const Action &a : actions)
            if ((at -= a.weight) <= 0)
                return a;
        // Reached only when rounding leaves at slightly above zero after the last subtraction.
        return actions.last();
    }

    void begin() {
        // A program that ended is counted, and a display not switched back is kept as a failure
        // for the next check.
        if (h) {
            ++programsEnded;
            if (h->display.displaySize() != startScreen)
                pendingFailure = "the display was left switched";
        }
        // One start in three uses 800 by 600, the rest 1024 by 768.
        startScreen = pick(3) == 0 ? QSize(800, 600) : QSize(1024, 768);
        h = std::make_unique<Harness>(startScreen);
        h->program.start();
        // A new program has no run under way, so any run noted for the old one is dropped.
        nbitRun = {};
        oneBitRun = {};
        remember(QStringLiteral("-- program started at %1x%2")
                     .arg(startScreen.width())
                     .arg(startScreen.height()));
    }

    QList<Form *> shownWindows() const {
        QList<Form *> shown;
        for (Form *f : h->program.forms())
            if (f->isVisible())
                shown.append(f);
        // Sorting by stack order puts the front window last, which uncovered and the keyboard
        // actions rely on.
        std::sort(shown.begin(), shown.end(),
                  [](Form *a, Form *b) { return a->stackOrder() < b->stackOrder(); });
        return shown;
    }

    // True when no window in front of f covers that point of f.
    bool uncovered(const QList<Form *> &shown, Form *f, QPointF pixel) const {
        // The pixel is local to f's window; adding its top left gives global coordinates to
        // compare with the windows after f in the list, which lie in front of it.
        const QPointF global = pixel + f->window()->geometry().topLeft();
        for (qsizetype i = shown.indexOf(f) + 1; i < shown.size(); ++i)
            if (QRectF(shown.at(i)->window()->geometry()).contains(global))
                return false;
        return true;
    }

    QList<Action> possibleActions() {
        QList<Action> actions, ticks;
        const QList<Form *> shown = shownWindows();
        wayOut = false;
        for (Form *f : shown) {
            windowsSeen.insert(f->name());
            for (Control *c : f->controls()) {
                const QString where = f->name() + "." + c->name();
                // Running timers become ticks rather than clicks, so an animation can be advanced
                // on its own.
                if (c->kind() == Kind::Timer && c->interval() > 0 && c->enabled()) {
                    ticks.append({"tick " + where, [this, f] { tick(*f); }});
                    continue;
                }
                const bool pointable = c->kind() == Kind::Image || c->kind() == Kind::Label;
                const bool takesClicks = c->props().hand || c->kind() == Kind::Option;
                // Images and labels can be pointed at; a hand cursor or an option button marks a
                // control that takes clicks; a control with neither is ignored.
                if (!c->clickable() || !(takesClicks || pointable))
                    continue;
                const QRectF r(c->left(), c->top(), c->width(), c->height());
                QPointF centre = f->toPixels().map(r.center());
                // Inside a container the design position does not locate the control, so its
                // widget's centre is mapped into the window.
                if (!c->props().container.isEmpty())
                    centre = c->widget()->mapTo(f->window(), c->widget()->rect().center());
                // A control whose centre lies under a window in front is out of reach, just as for
                // a person.
                if (!uncovered(shown, f, centre))
                    continue;
                // Only a clickable control that leads on gives a way out; pointing alone never
                // does.
                wayOut = wayOut || (takesClicks && leadsOn(*f, c->name()));
                if (takesClicks)
                    actions.append({"click " + where,
                                    [this, f, name = c->name()] {
                                        before(*f, name);
                                        f->click(name);
                                    },
                                    weightOf(c->name())});
                if (pointable)
                    actions.append({"point at " + where,
                                    [f, name = c->name()] { f->pointerMoved(name); }, 0.2});
            }
        }
        // Hovering, closing and keys go to the front window only.
        if (!shown.isEmpty()) {
            Form *front = shown.last();
            actions.append({"hover " + front->name() + " background",
                            [front] { front->pointerMoved(QString()); }});
            actions.append({"close " + front->name() + " from outside",
                            [front] { front->closedFromOutside(); }, 0.01});
            // The keyboard on the window in front: the focus moves, what has it
            // is pressed, Escape goes back.
            actions.append({"Tab on " + front->name(), [front] { key(*front, Qt::Key_Tab); }, 0.3});
            actions.append({"Shift+Tab on " + front->name(),
                            [front] { key(*front, Qt::Key_Tab, Qt::ShiftModifier); }, 0.2});
            actions.append({"Space on " + front->name(),
                            [this, front] {
                                // The focused control is noted first, since Space may press a run
                                // button.
                                before(*front, focusedName(*front));
                                key(*front, Qt::Key_Space);
                            },
                            0.3});
            actions.append(
                {"Escape on " + front->name(), [front] { key(*front, Qt::Key_Escape); }, 0.05});
        }
        // A running timer counts as a way on even when no way out can be clicked.
        wayOut = wayOut || !ticks.isEmpty();
        // A running animation gets most of the events, so that runs finish.
        if (!ticks.isEmpty() && pick(4) != 0)
            return ticks;
        return actions + ticks;
    }

    void tick(Form &f) {
        // While an n-bit run is active, each tick of the n-bit window counts as one step.
        if (f.name() == "frmNbit" && nbitRun.active)
            ++nbitRun.steps;
        f.ctl("Timer1").tick();
    }

    static int bit(Form &f, const QString &name) { return isOne(f.ctl(name)) ? 1 : 0; }

    int width() const {
        Form &chooser = h->form("frmZenbat");
        if (!chooser.isLoaded())
            return 0;
        // Option k gives a width of k + 1 bits, so Option1 means 2 and Option7 means 8; with no
        // choice or an unloaded chooser the width is 0, which checkNbit treats as no n-bit screen.
        for (int k = 1; k <= 7; ++k)
            if (chooser.ctl(QStringLiteral("Option%1").arg(k)).value())
                return k + 1;
        return 0;
    }

    int operand(Form &nbit, const QString &letter, int w) const {
        int value = 0;
        // Bit j of the operand is read from block facts::blockOf(w, j); ones at bits 0 and 2 give
        // 1 + 4 = 5.
        for (int j = 0; j < w; ++j)
            if (isOne(nbit.ctl(QStringLiteral("lbl%1%2").arg(letter).arg(facts::blockOf(w, j)))))
                value += 1 << j;
        return value;
    }

    // The run button's caption once a run has ended: the clear, or an
    // exercise's next one.
    static bool ends(const QString &caption) {
        return QStringList{"GARBITU", "LIMPIAR", "HURRENGOA", "SIGUIENTE"}.contains(caption);
    }
    // A press that starts a run in normal mode: "+", or an exercise's check.
    static bool startsNormalRun(const QString &caption) {
        return QStringList{"+", "EGIAZTATU", "COMPROBAR"}.contains(caption);
    }

    // What a click is about to start, noted before it happens.
    void before(Form &f, const QString &name) {
        // Only the run buttons can start or advance a run.
        if (name != "cmdBatu" && name != "cmdPausoka")
            return;
        const QString caption = f.ctl(name).caption();
        if (f.name() == "frmBitbat" && name == "cmdBatu" && startsNormalRun(caption)) {
            // The inputs are noted as the run starts, since they are compared with the outputs
            // only once the run ends.
            oneBitRun = {true, bit(f, "lblA0"), bit(f, "lblB0"), bit(f, "lblC0")};
        } else if (f.name() == "frmNbit" && name == "cmdBatu" && !nbitRun.active &&
                   (startsNormalRun(caption) || caption == "SEGI" || caption == "SEGUIR")) {
            const int w = width();
            // A step-by-step run counts its starting press as its first step.
            const bool normal = startsNormalRun(caption);
            // The sum is taken from the operands at the press; a normal run then counts ticks from
            // 0 and a step-by-step run counts presses from 1.
            nbitRun = {true, normal, w, operand(f, "A", w) + operand(f, "B", w), normal ? 0 : 1};
        } else if (f.name() == "frmNbit" && name == "cmdBatu" && nbitRun.active &&
                   !nbitRun.normal) {
            // Each further press of a step-by-step run is one more step.
            ++nbitRun.steps;
        }
    }

    QString check() {
        // A failure kept by begin is reported once and then cleared.
        if (!pendingFailure.isEmpty())
            return std::exchange(pendingFailure, QString());
        // Once the program has ended, the only remaining fact is that the display is back to its
        // start size.
        if (h->ending.ended)
            return h->display.displaySize() == startScreen ? QString()
                                                           : "the display was left switched";
        if (const QString p = checkNbit(); !p.isEmpty())
            return p;
        return checkOneBit();
    }

    QString checkNbit() {
        Form &nbit = h->form("frmNbit");
        const int w = width();
        if (!nbit.isLoaded() || !nbit.find("lblHamartarS") || w == 0) {
            nbitRun = {};
            return {};
        }
        const int a = operand(nbit, "A", w), b = operand(nbit, "B", w);
        // The decimal readouts must agree with the bit captions at every moment, not only after a
        // run.
        if (nbit.ctl("lblHamartarA").caption().toInt() != a ||
            nbit.ctl("lblHamartarB").caption().toInt() != b)
            return QStringLiteral("readouts %1, %2 but the bits say %3, %4")
                .arg(nbit.ctl("lblHamartarA").caption(), nbit.ctl("lblHamartarB").caption())
                .arg(a)
                .arg(b);
        // An exercise shows neither the sum nor the overflow until its check.
        if (nbit.ctl("lblHamartarS").caption() == "?") {
            if (!nbit.ctl("cmdAriketa").value() || nbit.ctl("lblOverflow").visible())
                return QStringLiteral("the sum hidden out of an exercise, or OVERFLOW shown");
        } else {
            const int s = nbit.ctl("lblHamartarS").caption().toInt();
            if (s != a + b)
                return QStringLiteral("S reads %1 for %2 + %3").arg(s).arg(a).arg(b);
            // OVERFLOW must show exactly when the sum needs more than w bits: at w = 4, a sum of
            // 16 exceeds 15 and must show it, while 15 must not.
            if (nbit.ctl("lblOverflow").visible() != (s > (1 << w) - 1))
                return QStringLiteral("OVERFLOW wrong for %1 at %2 bits").arg(s).arg(w);
        }
        // The run's result is checked only once the run button shows one of the end captions.
        if (!nbitRun.active || !ends(nbit.ctl("cmdBatu").caption()))
            return {};
        // Taking the run out clears it, so each finished run is counted and checked once.
        const Run run = std::exchange(nbitRun, {});
        ++finishedNbitRuns;
        // Every run takes 2w + 1 steps: 9 at 4 bits, 17 at 8 bits.
        if (run.steps != 2 * run.width + 1)
            return QStringLiteral("a %1-bit run finished after %2 %3, not %4")
                .arg(run.width)
                .arg(run.steps)
                .arg(run.normal ? "ticks" : "presses")
                .arg(2 * run.width + 1);
        for (int j = 0; j <= run.width; ++j) {
            // Digits 0 to 7 have their own labels, and digit 8 exists only at 8 bits as lblOv: a
            // sum of 300 at 8 bits puts "1" there and "0" in lblS0.
            const QString digit = j < 8 ? QStringLiteral("lblS%1").arg(j) : QStringLiteral("lblOv");
            const QString expected = QString::number((run.sum >> j) & 1);
            if (nbit.ctl(digit).caption() != expected)
                return QStringLiteral("result row digit %1 reads '%2', %3 has %4")
                    .arg(digit, nbit.ctl(digit).caption())
                    .arg(run.sum)
                    .arg(expected);
        }
        return {};
    }

    QString checkOneBit() {
        Form &oneBit = h->form("frmBitbat");
        if (!oneBit.isLoaded() || !oneBit.find("cmdBatu")) {
            oneBitRun = {};
            return {};
        }
        if (!oneBitRun.active || !ends(oneBit.ctl("cmdBatu").caption()))
            return {};
        const OneBitRun run = std::exchange(oneBitRun, {});
        ++finishedOneBitRuns;
        // The total is from 0 to 3: S is its low bit and the carry its high bit, so 1 + 1 + 1 = 3
        // must show S 1 and carry 1.
        const int total = run.a + run.b + run.c;
        if (oneBit.ctl("lblS0").caption() != QString::number(total & 1) ||
            oneBit.ctl("lblCout0").caption() != QString::number(total >> 1))
            return QStringLiteral("one-bit run of %1+%2+%3 shows S %4, carry %5")
                .arg(run.a)
                .arg(run.b)
                .arg(run.c)
                .arg(oneBit.ctl("lblS0").caption(), oneBit.ctl("lblCout0").caption());
        return {};
    }

    void remember(const QString &event) {
        // Only the last 40 events are kept for the failure message.
        recent.push_back(event);
        if (recent.size() > 40)
            recent.pop_front();
    }

    QString failure(const QString &problem) const {
        // The start value and event count are enough to replay the run up to the failure.
        QString text = QStringLiteral("start value %1, event %2: %3\nlast events:\n")
                           .arg(startValue)
                           .arg(performed)
                           .arg(problem);
        for (const QString &e : recent)
            text += "  " + e + "\n";
        return text;
    }

    // The n-bit run under way: its width and expected sum, whether it runs on ticks or step by
    // step, and the steps counted so far.
    struct Run {
        bool active = false;
        bool normal = false;
        int width = 0;
        int sum = 0;
        int steps = 0;
    };
    struct OneBitRun {
        bool active = false;
        int a = 0, b = 0, c = 0;
    };

    std::mt19937 random;
    unsigned startValue;
    int budget;
    std::unique_ptr<Harness> h;
    QSize startScreen;
    Run nbitRun;
    OneBitRun oneBitRun;
    QString pendingFailure;
    bool wayOut = false;
    std::deque<QString> recent;
};

} // namespace

class tst_randomuse : public QObject {
    Q_OBJECT
private slots:
    void aPersonClicksAround_data() {
        QTest::addColumn<unsigned>("start");
        QTest::addColumn<int>("events");
        // An unset or zero OZMAILA_RANDOM_EVENTS keeps the default event counts below.
        const int events = qEnvironmentVariableIntValue("OZMAILA_RANDOM_EVENTS");
        if (qEnvironmentVariableIsSet("OZMAILA_RANDOM_START")) {
            const unsigned start = qEnvironmentVariableIntValue("OZMAILA_RANDOM_START");
            // A start value from the environment gives one long run of 100000 events unless a
            // count is given.
            QTest::addRow("start value %u", start) << start << (events ? events : 100000);
            return;
        }
        // Otherwise six fixed start values run 3000 events each.
        for (unsigned start : {1u, 2u, 3u, 5u, 8u, 13u})
            QTest::addRow("start value %u", start) << start << (events ? events : 3000);
    }
    void aPersonClicksAround() {
        QFETCH(unsigned, start);
        QFETCH(int, events);
        Person person(start, events);
        const QString problem = person.run();
        // The full report goes to the log, while the verification carries only the first line.
        if (!problem.isEmpty())
            qWarning("%s", qPrintable(problem)); // in full: a failure message gets cut short
        QVERIFY2(problem.isEmpty(), qPrintable(problem.section('\n', 0, 0)));
        qInfo("%d events: %d n-bit runs and %d one-bit runs finished, %d programs ended, "
              "windows seen: %s",
              person.performed, person.finishedNbitRuns, person.finishedOneBitRuns,
              person.programsEnded, qPrintable(QStringList(person.windowsSeen.values()).join(' ')));
    }
};

QTEST_MAIN(tst_randomuse)
#include "tst_randomuse.moc"
