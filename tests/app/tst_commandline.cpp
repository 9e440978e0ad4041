// The program answers its command line in the desktop's language where it
// has a translation for it (Basque, Spanish), in English otherwise, as the
// desktop's LANGUAGE, LC_ALL, LC_MESSAGES and LANG tell it.

#include <QProcess>
#include <QTest>

using Environment = QList<QPair<QString, QString>>;

// Runs the built program as a child process under a chosen locale environment and checks its exit
// code and what it writes.
class tst_commandline : public QObject {
    Q_OBJECT
private slots:
    void answersInTheDesktopsLanguage_data() {
        QTest::addColumn<Environment>("environment");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        // Each listed line must equal a whole line of the answer, so spacing and trailing text
        // matter.
        QTest::addColumn<QStringList>("said");    // lines of the answer
        QTest::addColumn<QStringList>("notSaid"); // nowhere in it

        // The help's first line includes the program name as built, through the same macro that is
        // used to start it.
        const QStringList basqueHelp{"Erabilera: " OZMAILA_PROGRAM " [aukerak]", "Aukerak:",
                                     "  -h, --help           Laguntza hau erakutsi eta irten."};
        const QStringList spanishHelp{"Uso: " OZMAILA_PROGRAM " [opciones]", "Opciones:",
                                      "  -h, --help           Muestra esta ayuda y termina."};
        const QStringList englishHelp{"Usage: " OZMAILA_PROGRAM " [options]", "Options:",
                                      "  -h, --help           Display this help and exit."};
        // Fragments checked as absent, so text leaking in from another language fails the row.
        const QStringList english{"Usage:", "Options:", "Display this help", "Keep the display"};
        const QStringList spanish{"Uso:", "Opciones:", "Muestra esta ayuda"};

        QTest::newRow("Basque, from LANG") << Environment{{"LANG", "eu_ES.UTF-8"}}
                                           << QStringList{"--help"} << 0 << basqueHelp << english;
        // LC_MESSAGES wins over LANG here, so neither English nor Spanish may appear.
        QTest::newRow("Basque, LC_MESSAGES before LANG")
            << Environment{{"LC_MESSAGES", "eu_ES.UTF-8"}, {"LANG", "es_ES.UTF-8"}}
            << QStringList{"-h"} << 0 << basqueHelp << english + spanish;
        QTest::newRow("Spanish, LC_ALL before LANG")
            << Environment{{"LC_ALL", "es_ES.UTF-8"}, {"LANG", "eu_ES.UTF-8"}}
            << QStringList{"--help"} << 0 << spanishHelp << english;
        // fr has no translation, so the next entry in LANGUAGE, es, is used, and it overrides
        // LANG.
        QTest::newRow("Spanish, the first of LANGUAGE that has a translation")
            << Environment{{"LANGUAGE", "fr:es:eu"}, {"LANG", "de_DE.UTF-8"}}
            << QStringList{"--help"} << 0 << spanishHelp << english;
        QTest::newRow("English for German") << Environment{{"LANG", "de_DE.UTF-8"}}
                                            << QStringList{"--help"} << 0 << englishHelp << spanish;
        QTest::newRow("English for the C locale")
            << Environment{{"LC_ALL", "C"}} << QStringList{"--help"} << 0 << englishHelp << spanish;
        // Exercise mode for one run, in each language.
        QTest::newRow("--exercise, Basque")
            << Environment{{"LANG", "eu_ES.UTF-8"}} << QStringList{"--help"} << 0
            << QStringList{"  --exercise           Entrenatzaile guztiak ariketa moduan ireki: "
                           "ikasleak"}
            << english;
        QTest::newRow("--exercise, Spanish")
            << Environment{{"LANG", "es_ES.UTF-8"}} << QStringList{"--help"} << 0
            << QStringList{"  --exercise           Abre cada entrenador en modo ejercicio, en el "
                           "que el"}
            << english;
        QTest::newRow("--exercise, English")
            << Environment{{"LANG", "de_DE.UTF-8"}} << QStringList{"--help"} << 0
            << QStringList{"  --exercise           Open every trainer in exercise mode, where "
                           "the student"}
            << spanish;
        // An unknown option makes Qt's own parser complain, in Spanish, with exit code 2 and the
        // help's first line after it.
        QTest::newRow("Qt's own error, in Spanish")
            << Environment{{"LANG", "es_ES.UTF-8"}} << QStringList{"--bogus"} << 2
            << QStringList{"ozmaila: Opción desconocida: 'bogus'.", spanishHelp.at(0)} << english;
        // An unexpected positional argument is rejected by the program itself, also with exit code
        // 2.
        QTest::newRow("the program's own error, in Basque")
            << Environment{{"LANG", "eu_ES.UTF-8"}} << QStringList{"file.txt"} << 2
            << QStringList{"ozmaila: Ustekabeko argumentua: 'file.txt'.", basqueHelp.at(0)}
            << english;
    }
    void answersInTheDesktopsLanguage() {
        QFETCH(Environment, environment);
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QStringList, said);
        QFETCH(QStringList, notSaid);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Clears the locale variables of the machine running the tests, so only the row's own
        // values decide the language.
        for (const char *name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
            env.remove(QString::fromLatin1(name));
        for (const auto &[name, value] : environment)
            env.insert(name, value);
        QProcess program;
        program.setProcessEnvironment(env);
        program.start(QStringLiteral(OZMAILA_PROGRAM), arguments);
        // A program that hangs fails the row after 30 seconds instead of blocking the run.
        QVERIFY(program.waitForFinished(30000));
        QCOMPARE(program.exitCode(), status);
        // Help goes to standard output and errors to standard error, so the stream is chosen by
        // the expected exit code.
        const QString answer = QString::fromUtf8(status == 0 ? program.readAllStandardOutput()
                                                             : program.readAllStandardError());
        const QStringList lines = answer.split(u'\n');
        for (const QString &line : said)
            QVERIFY2(lines.contains(line), qPrintable(line + " is not in:\n" + answer));
        // Unlike the expected lines, these are searched for anywhere in the text, even inside a
        // line.
        for (const QString &words : notSaid)
            QVERIFY2(!answer.contains(words), qPrintable(words + " is in:\n" + answer));
    }
};

QTEST_MAIN(tst_commandline)
#include "tst_commandline.moc"
