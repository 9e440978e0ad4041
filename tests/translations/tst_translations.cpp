// The screens' texts follow the language chosen on the cover through Qt's
// translations, and every translation file is complete, up to date with the
// code, and the one built into the program.

#include "support/harness.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <QXmlStreamReader>

namespace {

// Clicks "form.control" after "form.control" as a person does; false at the
// first that cannot be clicked.
bool follow(Harness &h, const QString &clicks) {
    // Steps are split on spaces with empty parts skipped, so an empty string, as in the "menu"
    // row, clicks nothing and succeeds.
    for (const QString &step : clicks.split(u' ', Qt::SkipEmptyParts))
        if (!h.click(step.section(u'.', 0, 0), step.section(u'.', 1)))
            return false;
    return true;
}

bool chooseOnCover(Harness &h, bool basque) {
    Form &cover = h.form(QStringLiteral("frmPortada"));
    // As in toMenu, the pointer moves over the small flag before the large one is clicked.
    cover.pointerMoved(basque ? QStringLiteral("imgIkur") : QStringLiteral("imgEsp"));
    return cover.click(basque ? QStringLiteral("imgSIkur") : QStringLiteral("imgSesp"));
}

// One message of a translation file; type holds the translation's type attribute, which is empty
// when the translation is finished.
struct Message {
    QString context, source, comment, translation, type;
};

// The messages of a translation file, and the language it names.
QList<Message> messagesOf(const QString &path, QString &language) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<Message> messages;
    QString context;
    QXmlStreamReader xml(&file);
    // Only start elements matter here; the latest context name is remembered and stamped on each
    // message that follows it.
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"TS") {
            language = xml.attributes().value("language").toString();
        } else if (xml.name() == u"name") {
            context = xml.readElementText();
        } else if (xml.name() == u"message") {
            messages.append({context, {}, {}, {}, {}});
        } else if (xml.name() == u"source") {
            messages.last().source = xml.readElementText();
        } else if (xml.name() == u"comment") {
            messages.last().comment = xml.readElementText();
        } else if (xml.name() == u"translation") {
            // The attribute must be read before readElementText, which moves the reader past the
            // element.
            messages.last().type = xml.attributes().value("type").toString();
            messages.last().translation = xml.readElementText();
        }
    }
    // A file that fails to parse yields an empty list, just like one that cannot be opened, and
    // the test rejects both as empty.
    return xml.hasError() ? QList<Message>{} : messages;
}

// The numbered places a text fills in ("%1"), in order.
QStringList placesIn(const QString &text) {
    // Matches single-digit places only; the sort makes their order irrelevant, e.g. "%2 of %1" and
    // "%1 de %2" both give ["%1", "%2"].
    static const QRegularExpression place(QStringLiteral("%\\d"));
    QStringList found;
    for (auto it = place.globalMatch(text); it.hasNext();)
        found << it.next().captured();
    found.sort();
    return found;
}

// Only files, sorted by name, so the data rows come in a stable order.
QStringList translationFiles() {
    return QDir(QStringLiteral(OZMAILA_SOURCE_DIR "/translations"))
        .entryList({QStringLiteral("*.ts")}, QDir::Files, QDir::Name);
}

// False on a 60-second timeout, a crash or a non-zero exit code; a program that never starts also
// gives false, because waitForFinished then fails.
bool run(const QString &program, const QStringList &arguments) {
    QProcess process;
    process.start(program, arguments);
    return process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
}

} // namespace

class tst_translations : public QObject {
    Q_OBJECT
private slots:
    // A screen loaded in a language shows that language's texts, and says
    // them: from Basque to Spanish and back in one program.
    void screensFollowTheLanguage_data() {
        QTest::addColumn<QString>("open"); // from the menu
        QTest::addColumn<QString>("home");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QStringList>("basque");  // caption, title
        QTest::addColumn<QStringList>("spanish"); // caption, title
        // In each row: the clicks from the menu that open the screen, the clicks back to the
        // cover, the window and control checked, then the expected caption and spoken title in
        // each language.
        QTest::newRow("menu") << ""
                              << "frmAukera.imgEtxe"
                              << "frmAukera"
                              << "lblNBit1"
                              << QStringList{"n biteko ozmaila", "RCA ozmailen simuladorea"}
                              << QStringList{"sumador de n bits", "Simulador de sumadores RCA"};
        QTest::newRow("chooser's option")
            << "frmAukera.cmdNBit1"
            << "frmAukera.imgEtxe"
            << "frmZenbat"
            << "Option7" << QStringList{"8 bitetakoa", "Zenbat biteko ozmaila?"}
            << QStringList{"de 8 bits", "¿Sumador de cuantos bits?"};
        QTest::newRow("chooser's button")
            << "frmAukera.cmdNBit1"
            << "frmAukera.imgEtxe"
            << "frmZenbat"
            << "cmdOnartu" << QStringList{"&Onartu", "Zenbat biteko ozmaila?"}
            << QStringList{"&Aceptar", "¿Sumador de cuantos bits?"};
        QTest::newRow("one-bit trainer")
            << "frmAukera.cmdBitbat1"
            << "frmBitbat.imgEtxe"
            << "frmBitbat"
            << "lblEgia1" << QStringList{"egia - taula", "bit bateko ozmaila"}
            << QStringList{"tabla de casos", "sumador de un bit"};
        QTest::newRow("n-bit trainer") << "frmAukera.cmdNBit1 frmZenbat.cmdOnartu"
                                       << "frmNbit.imgEtxe"
                                       << "frmNbit"
                                       << "cmdPausoka" << QStringList{"PAUSOKA", "n biteko ozmaila"}
                                       << QStringList{"A PASOS", "sumador de n bits"};
    }
    void screensFollowTheLanguage() {
        QFETCH(QString, open);
        QFETCH(QString, home);
        QFETCH(QString, window);
        QFETCH(QString, control);
        QFETCH(QStringList, basque);
        QFETCH(QStringList, spanish);
        Harness h;
        h.toCover();
        // Basque, Spanish, then Basque again in one program, so a screen's texts must change each
        // time it is opened after the other language is chosen.
        for (const bool inBasque : {true, false, true}) {
            QVERIFY(chooseOnCover(h, inBasque));
            QVERIFY(follow(h, open));
            const QStringList &want = inBasque ? basque : spanish;
            QCOMPARE(h.ctl(window, control).caption(), want.at(0));
            QCOMPARE(h.form(window).spokenTitle(), want.at(1));
            QVERIFY(follow(h, home));
            // Each round must end on the cover, where the next language is chosen.
            QVERIFY(h.form("frmPortada").isVisible());
        }
    }

    // Every text of every translation file is translated and finished, fills
    // the places its source fills and keeps its access key, and the program
    // carries that very translation.
    void everyTextIsTranslated_data() {
        QTest::addColumn<QString>("file");
        for (const QString &file : translationFiles())
            QTest::newRow(qPrintable(file)) << file;
        // Without this check, a folder with no files would give a test with no rows, and the test
        // would pass.
        QVERIFY(translationFiles().contains(QStringLiteral("ozmaila_es.ts")));
    }
    void everyTextIsTranslated() {
        QFETCH(QString, file);
        QString language;
        const QList<Message> messages =
            messagesOf(QStringLiteral(OZMAILA_SOURCE_DIR "/translations/") + file, language);
        QVERIFY(!messages.isEmpty());
        // e.g. "ozmaila_es.ts" gives the name "ozmaila_es": its language must be "es", and the
        // built translation is loaded from ":/i18n/ozmaila_es".
        const QString name = QFileInfo(file).completeBaseName();
        QCOMPARE(language, name.section(u'_', -1));
        QTranslator built;
        QVERIFY(built.load(QStringLiteral(":/i18n/") + name));
        for (const Message &m : messages) {
            const QByteArray what = (m.context + ": " + m.source).toUtf8();
            // A message whose translation has a type, such as unfinished, fails with its context
            // and source as the message.
            QVERIFY2(m.type.isEmpty(), what + " is " + m.type.toUtf8());
            QVERIFY2(!m.translation.isEmpty(), what);
            QCOMPARE(placesIn(m.translation), placesIn(m.source));
            // The same count of '&' keeps the access key marker in the translation.
            QCOMPARE(m.translation.count(u'&'), m.source.count(u'&'));
            // The built translator, given the disambiguation comment when there is one, must
            // return the file's own text, so the copy carried in the resources matches the source
            // file.
            QCOMPARE(
                built.translate(m.context.toUtf8(), m.source.toUtf8(),
                                m.comment.isEmpty() ? nullptr : m.comment.toUtf8().constData()),
                m.translation);
        }
    }

    // lupdate over the code finds nothing new and nothing gone: the files hold
    // every text the code marks.
    void filesFollowTheCode_data() {
        QTest::addColumn<QString>("project");
        const QDir projects(QStringLiteral(OZMAILA_LUPDATE_PROJECTS));
        for (const QString &p : projects.entryList({QStringLiteral("*_project.cmake")}))
            QTest::newRow(qPrintable(p)) << projects.filePath(p);
        // Guards against an empty project folder in the same way, which would otherwise pass with
        // no rows.
        QVERIFY(!projects.entryList({QStringLiteral("*_project.cmake")}).isEmpty());
    }
    void filesFollowTheCode() {
        QFETCH(QString, project);
        QTemporaryDir scratch;
        const QString json = scratch.filePath(QStringLiteral("project.json"));
        // CMake in script mode turns the project file into the JSON that lupdate reads through
        // -project and that lists the translation files.
        QVERIFY(
            run(QStringLiteral(OZMAILA_CMAKE), {"-DIN_FILE=" + project, "-DOUT_FILE=" + json, "-P",
                                                QStringLiteral(OZMAILA_LUPDATE_PROJECT_SCRIPT)}));
        QFile file(json);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QJsonArray files = QJsonDocument::fromJson(file.readAll())["translations"].toArray();
        QVERIFY(!files.isEmpty());
        QStringList copies;
        for (const QJsonValue &f : files) {
            // lupdate rewrites copies in the scratch folder, so the original files are never
            // changed.
            copies << scratch.filePath(QFileInfo(f.toString()).fileName());
            QVERIFY(QFile::copy(f.toString(), copies.last()));
        }
        // The configured options are split on single spaces and passed before -ts and the copies.
        QVERIFY(run(QStringLiteral(OZMAILA_LUPDATE),
                    QStringList{"-project", json} +
                        QStringLiteral(OZMAILA_LUPDATE_OPTIONS).split(u' ') + QStringList{"-ts"} +
                        copies));
        // Each copy has the same index as its original; any differing byte means lupdate found
        // texts added to or removed from the code.
        for (qsizetype i = 0; i < files.size(); ++i) {
            QFile original(files.at(i).toString()), updated(copies.at(i));
            QVERIFY(original.open(QIODevice::ReadOnly) && updated.open(QIODevice::ReadOnly));
            QVERIFY2(original.readAll() == updated.readAll(),
                     qPrintable(original.fileName() + " is behind the code"));
        }
    }
};

QTEST_MAIN(tst_translations)
#include "tst_translations.moc"
