// Where the program looks for its guardian: in its libexec folder when it is
// installed, next to itself in the build tree, laid out here in a temporary
// folder the way `cmake --install` and the build lay them out.

#include "display/guardianpath.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString installedGuardian =
    QStringLiteral("bin/" OZMAILA_GUARDIAN_FROM_BINDIR "/ozmaila-guardian");
const QString besideGuardian = QStringLiteral("bin/ozmaila-guardian");

void lay(const QString &path, bool executable) {
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("#!/bin/sh\n");
    f.close();
    QFile::Permissions permissions = QFile::ReadOwner | QFile::WriteOwner;
    if (executable)
        permissions |= QFile::ExeOwner;
    QVERIFY(f.setPermissions(permissions));
}

} // namespace

class GuardianPathTest : public QObject {
    Q_OBJECT

private slots:
    void locate_data() {
        QTest::addColumn<QStringList>("executables");
        QTest::addColumn<QStringList>("plainFiles");
        QTest::addColumn<QString>("expected");
        QTest::newRow("installed")
            << QStringList{installedGuardian} << QStringList{} << installedGuardian;
        QTest::newRow("build tree")
            << QStringList{besideGuardian} << QStringList{} << besideGuardian;
        QTest::newRow("both: the installed one")
            << QStringList{installedGuardian, besideGuardian} << QStringList{} << installedGuardian;
        QTest::newRow("installed one not executable")
            << QStringList{besideGuardian} << QStringList{installedGuardian} << besideGuardian;
        // Nothing to start: the warning names the installed place.
        QTest::newRow("none") << QStringList{} << QStringList{besideGuardian} << installedGuardian;
    }
    void locate() {
        QFETCH(QStringList, executables);
        QFETCH(QStringList, plainFiles);
        QFETCH(QString, expected);
        QTemporaryDir prefix;
        QVERIFY(prefix.isValid());
        QVERIFY(QDir(prefix.path()).mkpath("bin"));
        for (const QString &path : executables)
            lay(prefix.filePath(path), true);
        for (const QString &path : plainFiles)
            lay(prefix.filePath(path), false);
        QCOMPARE(locateGuardian(prefix.filePath("bin")),
                 QDir::cleanPath(prefix.filePath(expected)));
    }

    // The installed place is a sibling of bin/ inside the same prefix.
    void staysInsideThePrefix() {
        const QString path =
            QDir::cleanPath(QStringLiteral("/prefix/bin/" OZMAILA_GUARDIAN_FROM_BINDIR));
        QVERIFY2(path.startsWith("/prefix/") && !path.startsWith("/prefix/bin"), qPrintable(path));
    }
};

QTEST_GUILESS_MAIN(GuardianPathTest)
#include "tst_guardianpath.moc"
