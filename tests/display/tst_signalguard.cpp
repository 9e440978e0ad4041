// Termination signals reach the program as a call on its own thread, from the
// event loop, instead of ending it with the display still switched.

#include "display/signalguard.h"

#include <QTest>
#include <csignal>

class SignalGuardTest : public QObject {
    Q_OBJECT
private slots:
    void signalBecomesCall_data() {
        QTest::addColumn<int>("signo");
        QTest::newRow("SIGINT") << SIGINT;
        QTest::newRow("SIGTERM") << SIGTERM;
        QTest::newRow("SIGHUP") << SIGHUP;
    }
    void signalBecomesCall() {
        QFETCH(int, signo);
        int calls = 0;
        SignalGuard guard([&calls] { ++calls; });
        QVERIFY(raise(signo) == 0);
        // Nothing happens inside the handler itself: the call waits for the event loop.
        QCOMPARE(calls, 0);
        QTRY_COMPARE(calls, 1);
        QCOMPARE(guard.lastSignal(), signo);
    }

    void eachSignalIsDelivered() {
        int calls = 0;
        SignalGuard guard([&calls] { ++calls; });
        raise(SIGTERM);
        QTRY_COMPARE(calls, 1);
        raise(SIGHUP);
        QTRY_COMPARE(calls, 2);
        QCOMPARE(guard.lastSignal(), SIGHUP);
    }

    void previousHandlersComeBack() {
        struct sigaction before = {};
        sigaction(SIGTERM, nullptr, &before);
        {
            SignalGuard guard([] {});
            struct sigaction during = {};
            sigaction(SIGTERM, nullptr, &during);
            QVERIFY(during.sa_handler != before.sa_handler);
        }
        struct sigaction after = {};
        sigaction(SIGTERM, nullptr, &after);
        QVERIFY(after.sa_handler == before.sa_handler);
    }

    void secondGuardWhileOneIsActive() {
        int first = 0, second = 0;
        SignalGuard guard([&first] { ++first; });
        QTest::ignoreMessage(QtWarningMsg, "SignalGuard: cannot watch signals (another guard is "
                                           "active)");
        SignalGuard other([&second] { ++second; });
        raise(SIGINT);
        QTRY_COMPARE(first, 1);
        QCOMPARE(second, 0);
    }
};

QTEST_GUILESS_MAIN(SignalGuardTest)
#include "tst_signalguard.moc"
