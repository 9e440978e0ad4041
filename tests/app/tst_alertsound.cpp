// The alert sound never complains: where nothing can play it (as on a machine
// without a sound card or sound server) a beep is silent, not an error message.

#include "app/alertsound.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryFile>
#include <QTest>
#include <unistd.h>

class AlertSoundTest : public QObject {
    Q_OBJECT
private slots:
    void beepsWithoutMessages() {
        QTemporaryFile capture;
        QVERIFY(capture.open());
        fflush(stderr);
        const int saved = dup(STDERR_FILENO);
        QVERIFY(saved >= 0);
        QVERIFY(dup2(capture.handle(), STDERR_FILENO) >= 0);
        {
            SystemAlertSound sound;
            sound.beep();
            sound.beep();      // the second goes the way the first found
            QTest::qWait(200); // an event sound plays on its own thread
        }
        fflush(stderr);
        dup2(saved, STDERR_FILENO);
        close(saved);
        QFile written(capture.fileName());
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromLocal8Bit(written.readAll()), QString());
    }
};

QTEST_MAIN(AlertSoundTest)
#include "tst_alertsound.moc"
