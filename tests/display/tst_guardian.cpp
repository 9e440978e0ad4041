// The guardian's side of the program: its arguments, the pipe protocol as the
// program speaks it, its end seen by the program, and the guardian executable's
// answers to release and to a closed pipe.  What it does to a real X server is covered by the
// end-to-end tests.

#include "display/guardian.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

guardian::Arguments sample() {
    guardian::Arguments args;
    args.display = ":91";
    args.output = "DUMMY0";
    args.width = 800;
    args.height = 600;
    args.mode = 0x4a;
    return args;
}

// A stand-in guardian: records its arguments, its session and what came down the pipe.
const char standIn[] = "#!/bin/sh\n"
                       "dir=$(dirname \"$0\")\n"
                       "echo \"$*\" > \"$dir/args\"\n"
                       "cut -d' ' -f6 /proc/$$/stat > \"$dir/session\"\n"
                       "echo $$ > \"$dir/pid\"\n"
                       "cat > \"$dir/input.part\"\n"
                       "mv \"$dir/input.part\" \"$dir/input\"\n";

QByteArray readFile(const QString &path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll().trimmed() : QByteArray("<missing>");
}

} // namespace

class GuardianTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    QString script;

private slots:
    void initTestCase() {
        QVERIFY(dir.isValid());
        script = dir.filePath("guardian.sh");
        QFile f(script);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(standIn);
        f.close();
        QVERIFY(f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }
    void init() {
        for (const char *name : {"args", "session", "pid", "input"})
            QFile::remove(dir.filePath(name));
    }

    void argumentsRoundTrip() {
        const std::vector<std::string> words = guardian::toArgv(sample());
        QCOMPARE(words, (std::vector<std::string>{":91", "DUMMY0", "800x600", "74"}));
        std::vector<const char *> argv{"ozmaila-guardian"};
        for (const std::string &w : words)
            argv.push_back(w.c_str());
        guardian::Arguments back;
        QVERIFY(guardian::fromArgv(int(argv.size()), argv.data(), back));
        QCOMPARE(back.display, sample().display);
        QCOMPARE(back.output, sample().output);
        QCOMPARE(back.width, 800);
        QCOMPARE(back.height, 600);
        QCOMPARE(back.mode, 0x4aUL);
    }

    void badArguments_data() {
        QTest::addColumn<QStringList>("words");
        QTest::newRow("too few") << QStringList{":91", "DUMMY0", "800x600"};
        QTest::newRow("too many") << QStringList{":91", "DUMMY0", "800x600", "74", "x"};
        QTest::newRow("no x in size") << QStringList{":91", "DUMMY0", "800", "74"};
        QTest::newRow("zero width") << QStringList{":91", "DUMMY0", "0x600", "74"};
        QTest::newRow("negative height") << QStringList{":91", "DUMMY0", "800x-600", "74"};
        QTest::newRow("letters in size") << QStringList{":91", "DUMMY0", "80ax600", "74"};
        QTest::newRow("mode not a number") << QStringList{":91", "DUMMY0", "800x600", "0x4a"};
        QTest::newRow("empty display") << QStringList{"", "DUMMY0", "800x600", "74"};
        QTest::newRow("empty output") << QStringList{":91", "", "800x600", "74"};
    }
    void badArguments() {
        QFETCH(QStringList, words);
        std::vector<QByteArray> bytes;
        for (const QString &w : words)
            bytes.push_back(w.toUtf8());
        std::vector<const char *> argv{"ozmaila-guardian"};
        for (const QByteArray &b : bytes)
            argv.push_back(b.constData());
        guardian::Arguments args;
        QVERIFY(!guardian::fromArgv(int(argv.size()), argv.data(), args));
    }

    void releaseSendsTheByte() {
        guardian::Process process;
        QVERIFY(process.start(script.toStdString(), sample()));
        QVERIFY(process.running());
        QTRY_VERIFY(QFile::exists(dir.filePath("pid")));
        process.release(); // reaps the stand-in, which ends once the pipe closes
        QVERIFY(!process.running());
        QTRY_COMPARE(readFile(dir.filePath("input")), QByteArray(1, guardian::releaseByte));
        QCOMPARE(readFile(dir.filePath("args")), QByteArray(":91 DUMMY0 800x600 74"));
        // It runs in a session of its own, out of reach of the program's terminal signals.
        QCOMPARE(readFile(dir.filePath("session")), readFile(dir.filePath("pid")));
    }

    void droppingWithoutReleaseClosesThePipe() {
        {
            guardian::Process process;
            QVERIFY(process.start(script.toStdString(), sample()));
        }
        QTRY_VERIFY(QFile::exists(dir.filePath("input")));
        QCOMPARE(readFile(dir.filePath("input")), QByteArray());
    }

    // The program learns that its guardian has ended by itself, and reaps it.
    void anEndedGuardianIsNoticed() {
        const QString crashing = dir.filePath("crashing.sh");
        QFile f(crashing);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\nsleep 0.5\nexit 1\n"); // ends by itself, soon
        f.close();
        QVERIFY(f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        guardian::Process process;
        QVERIFY(process.start(crashing.toStdString(), sample()));
        QVERIFY(process.endFd() >= 0);
        QVERIFY(!process.reapIfEnded()); // it runs
        QVERIFY(process.running());
        bool ended = false; // true once only: the guardian is reaped then
        QTRY_VERIFY((ended = ended || process.reapIfEnded()));
        QVERIFY(!process.running());
        QCOMPARE(process.endFd(), -1);
        process.release(); // nothing left to release: no effect, no crash
    }

    void missingExecutable() {
        guardian::Process process;
        QVERIFY(!process.start(dir.filePath("no-such-guardian").toStdString(), sample()));
        QVERIFY(!process.running());
        process.release(); // nothing to release: no effect, no crash
    }

    // The real guardian executable, without an X server to talk to.
    void executable_data() {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<bool>("complains");
        const QStringList unreachable{":4093", "DUMMY0", "800x600", "74"};
        QTest::newRow("released") << QByteArray(1, guardian::releaseByte) << unreachable << 0
                                  << false;
        // The pipe closed without the byte: it tries to restore and says it could not.
        QTest::newRow("pipe closed") << QByteArray() << unreachable << 1 << true;
        QTest::newRow("stray byte") << QByteArray("x") << unreachable << 1 << true;
        QTest::newRow("bad arguments") << QByteArray() << QStringList{":4093"} << 2 << true;
    }
    void executable() {
        QFETCH(QByteArray, input);
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(bool, complains);
        QProcess guardianProcess;
        guardianProcess.start(QStringLiteral(GUARDIAN_PATH), arguments);
        QVERIFY(guardianProcess.waitForStarted(5000));
        guardianProcess.write(input);
        guardianProcess.closeWriteChannel();
        QVERIFY(guardianProcess.waitForFinished(15000));
        QCOMPARE(guardianProcess.exitStatus(), QProcess::NormalExit);
        QCOMPARE(guardianProcess.exitCode(), exitCode);
        QCOMPARE(!guardianProcess.readAllStandardError().isEmpty(), complains);
    }
};

QTEST_GUILESS_MAIN(GuardianTest)
#include "tst_guardian.moc"
