// The settings files as a careless administrator or another user may leave
// them: a FIFO, a huge file, a value of any length, a link.  None holds up the
// program, each is ignored with one line on standard error, and the choice is
// kept only in a regular file in a folder of the user's own.

#include "app/exerciseSetting.h"
#include "app/resolution.h"
#include "support/finishes.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

Q_DECLARE_METATYPE(Resolution)

namespace {

QByteArray setting(const QByteArray &value) {
    return "[display]\nresolution=" + value + "\n";
}

} // namespace

class tst_settingsfiles : public QObject {
    Q_OBJECT
    QTemporaryDir config; // user/ and system/, as the desktop's variables name them

    QString folderOf(const QString &which) const { return config.filePath(which + "/ozmaila"); }
    QString fileOf(const QString &which) const { return folderOf(which) + "/ozmaila.conf"; }

    void write(const QString &which, const QByteArray &text) {
        QFile file(fileOf(which));
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(text) == text.size());
    }

private slots:
    void initTestCase() {
        QVERIFY(config.isValid());
        qputenv("XDG_CONFIG_HOME", config.filePath("user").toLocal8Bit());
        qputenv("XDG_CONFIG_DIRS", config.filePath("system").toLocal8Bit());
    }

    // Empty folders of the user's own, and any other warning a failure.
    void init() {
        for (const char *which : {"user", "system"}) {
            QDir(config.filePath(which)).removeRecursively();
            QVERIFY(QDir().mkpath(folderOf(which)));
        }
        QTest::failOnWarning(QRegularExpression("."));
    }

    // What stands in one of the files (the other holds a sound choice, or
    // nothing), the one line said about it, and the choice then in force.
    void aBadFileIsIgnored_data() {
        QTest::addColumn<QString>("which");
        QTest::addColumn<QByteArray>("planted"); // "fifo", or the file's text
        QTest::addColumn<QString>("warning");    // after "ozmaila: ignoring "
        QTest::addColumn<Resolution>("chosen");
        const QByteArray huge = setting("switch") + QByteArray(64 * 1024, '#');
        const QByteArray exact = huge.left(64 * 1024);
        const QByteArray longValue(5000, 'x');
        const QString quoted = QString(80, 'x') + "...";
        QTest::newRow("the user's a FIFO")
            << "user" << QByteArray("fifo") << "%1: it is not a regular file" << Resolution::Keep;
        QTest::newRow("the system's a FIFO")
            << "system" << QByteArray("fifo") << "%1: it is not a regular file" << Resolution::Ask;
        QTest::newRow("the user's over 64 KiB")
            << "user" << huge << "%1: it is larger than 64 KiB" << Resolution::Keep;
        QTest::newRow("the system's over 64 KiB")
            << "system" << huge << "%1: it is larger than 64 KiB" << Resolution::Ask;
        QTest::newRow("the user's 64 KiB to the byte")
            << "user" << exact << QString() << Resolution::Switch;
        QTest::newRow("a long bad value in the user's")
            << "user" << setting(longValue)
            << "resolution=" + quoted + " in %1 (it may be ask, keep or switch)"
            << Resolution::Keep;
        QTest::newRow("a long bad value in the system's")
            << "system" << setting(longValue)
            << "resolution=" + quoted + " in %1 (it may be ask, keep or switch)" << Resolution::Ask;
        QTest::newRow("a bad value of 80 characters, quoted whole")
            << "user" << setting(QByteArray(80, 'y'))
            << "resolution=" + QString(80, 'y') + " in %1 (it may be ask, keep or switch)"
            << Resolution::Keep;
    }
    void aBadFileIsIgnored() {
        QFETCH(QString, which);
        QFETCH(QByteArray, planted);
        QFETCH(QString, warning);
        QFETCH(Resolution, chosen);
        if (which == "user")
            write("system", setting("keep"));
        if (planted == "fifo")
            QCOMPARE(mkfifo(QFile::encodeName(fileOf(which)).constData(), 0600), 0);
        else
            write(which, planted);
        if (!warning.isEmpty())
            QTest::ignoreMessage(QtWarningMsg,
                                 qPrintable("ozmaila: ignoring " + warning.arg(fileOf(which))));
        auto choice = std::make_shared<Resolution>();
        QVERIFY(finishes([choice] { *choice = resolution::chosen(std::nullopt); }));
        QCOMPARE(*choice, chosen);
    }

    // Exercise mode from the same files: the user's value over the system's,
    // a bad value ignored with one line, and the command line over both.
    void exerciseMode_data() {
        QTest::addColumn<QByteArray>("user");   // the value, or nothing
        QTest::addColumn<QByteArray>("system"); // the same
        QTest::addColumn<bool>("commandLine");
        QTest::addColumn<QString>("warning"); // after "ozmaila: ignoring "
        QTest::addColumn<bool>("on");
        const QString bad = "mode=%1 in %2 (it may be off or on)";
        QTest::newRow("nothing set") << QByteArray() << QByteArray() << false << QString() << false;
        QTest::newRow("the system's on")
            << QByteArray() << QByteArray("on") << false << QString() << true;
        QTest::newRow("the user's off over the system's on")
            << QByteArray("off") << QByteArray("on") << false << QString() << false;
        QTest::newRow("the user's On, in another case")
            << QByteArray(" On ") << QByteArray() << false << QString() << true;
        QTest::newRow("a bad value in the user's, the system's on")
            << QByteArray("yes") << QByteArray("on") << false << bad.arg("yes", "%1") << true;
        QTest::newRow("the command line over the user's off")
            << QByteArray("off") << QByteArray() << true << QString() << true;
    }
    void exerciseMode() {
        QFETCH(QByteArray, user);
        QFETCH(QByteArray, system);
        QFETCH(bool, commandLine);
        QFETCH(QString, warning);
        QFETCH(bool, on);
        for (const auto &[which, value] : {std::pair{"user", user}, std::pair{"system", system}})
            if (!value.isEmpty())
                write(which, setting("keep") + "[exercise]\nmode=" + value + "\n");
        if (!warning.isEmpty())
            QTest::ignoreMessage(QtWarningMsg,
                                 qPrintable("ozmaila: ignoring " + warning.arg(fileOf("user"))));
        QCOMPARE(exerciseSetting::chosen(commandLine), on);
        // The display's choice stands beside it, untouched.
        if (!user.isEmpty() || !system.isEmpty())
            QCOMPARE(resolution::chosen(std::nullopt), Resolution::Keep);
    }

    // What stands where the choice is to be kept: a regular file of the
    // user's is rewritten, anything else is left as it was, with one line.
    void theChoiceIsKeptOnlyInTheUsersOwnFile_data() {
        QTest::addColumn<QString>("planted");
        QTest::addColumn<QString>("why"); // empty: kept
        QTest::newRow("no file yet") << ""
                                     << "";
        QTest::newRow("a file of the user's") << "file"
                                              << "";
        QTest::newRow("a link to another file of the user's")
            << "link"
            << "it is not a regular file of the user's own";
        QTest::newRow("a FIFO") << "fifo"
                                << "it is not a regular file of the user's own";
        QTest::newRow("over 64 KiB") << "huge"
                                     << "it is larger than 64 KiB";
        QTest::newRow("the folder writable by others") << "0777"
                                                       << "others may write in it";
    }
    void theChoiceIsKeptOnlyInTheUsersOwnFile() {
        QFETCH(QString, planted);
        QFETCH(QString, why);
        const QString other = config.filePath("user/notes.txt");
        const QByteArray path = QFile::encodeName(fileOf("user"));
        QFile notes(other);
        QVERIFY(notes.open(QIODevice::WriteOnly) && notes.write("mine\n") == 5);
        notes.close();
        if (planted == "file")
            write("user", setting("ask"));
        else if (planted == "link")
            QVERIFY(QFile::link(other, fileOf("user")));
        else if (planted == "fifo")
            QCOMPARE(mkfifo(path.constData(), 0600), 0);
        else if (planted == "huge")
            write("user", setting("ask") + QByteArray(64 * 1024, '#'));
        else if (planted == "0777")
            QCOMPARE(chmod(QFile::encodeName(folderOf("user")).constData(), 0777), 0);
        if (!why.isEmpty())
            QTest::ignoreMessage(
                QtWarningMsg, qPrintable(QStringLiteral("ozmaila: cannot keep the choice in %1: %2")
                                             .arg(fileOf("user"), why)));
        QVERIFY(finishes([] { resolution::remember(Resolution::Switch); }));
        // A regular file where one was kept or stood, what stood there otherwise.
        struct stat info {};
        QCOMPARE(lstat(path.constData(), &info) == 0, planted != "0777");
        QCOMPARE(S_ISREG(info.st_mode),
                 planted.isEmpty() || planted == "file" || planted == "huge");
        QFile notesAfter(other);
        QVERIFY(notesAfter.open(QIODevice::ReadOnly));
        QCOMPARE(notesAfter.readAll(), QByteArray("mine\n"));
        if (why.isEmpty()) {
            QCOMPARE(resolution::chosen(std::nullopt), Resolution::Switch);
            struct stat folder {};
            QCOMPARE(lstat(QFile::encodeName(folderOf("user")).constData(), &folder), 0);
            QCOMPARE(folder.st_mode & 07777, mode_t(0700));
        }
    }
};

QTEST_MAIN(tst_settingsfiles)
#include "tst_settingsfiles.moc"
