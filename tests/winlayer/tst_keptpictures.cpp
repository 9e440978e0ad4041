// Pictures kept between runs live only in a folder of the user's own, as
// regular files.  Whatever stands at a kept file's name or in the folder's
// place, nothing outside the folder changes, nothing hangs, and a file that
// does not hold the picture is never shown.

#include "support/finishes.h"
#include "winlayer/keptPictures.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString picture = QStringLiteral("flag_es");
const QSize size(64, 48);
constexpr uid_t anotherUser = 65534; // nobody

QImage pattern() {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgb(x * 4, y * 5, (x ^ y) * 3));
    return image;
}

QImage readKept() {
    auto image = std::make_shared<QImage>();
    if (!finishes([image] { *image = keptPictures::read(picture, QRectF(), size); }))
        qFatal("reading a kept picture hangs");
    return *image;
}

bool keep(const QImage &image) {
    return finishes([image] { keptPictures::write(picture, QRectF(), image); });
}

QByteArray contents(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
}

// Counts the lines that say the cache folder is refused.
int refusals = 0;
QtMessageHandler testLog = nullptr;
void countRefusals(QtMsgType type, const QMessageLogContext &context, const QString &message) {
    if (message.startsWith(QLatin1String("ozmaila: keeping no pictures in ")))
        ++refusals;
    else
        testLog(type, context, message);
}

} // namespace

class tst_keptpictures : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> home;

    QString folder() const {
        return QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + "/pictures";
    }
    QString victim() const { return home->filePath("important.txt"); }
    QString elsewhere() const { return home->filePath("elsewhere"); }

private slots:
    void initTestCase() {
        signal(SIGXFSZ, SIG_IGN); // a write past the file size limit fails instead
        testLog = qInstallMessageHandler(countRefusals);
    }

    // A new cache of the user's own for each case, a file of theirs beside it
    // and a folder elsewhere.
    void init() {
        home = std::make_unique<QTemporaryDir>();
        QVERIFY(home->isValid());
        qputenv("XDG_CACHE_HOME", home->filePath("cache").toLocal8Bit());
        QFile file(victim());
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write("precious\n") == 9);
        QVERIFY(QDir().mkdir(elsewhere()));
    }

    void keptAndReadBack() {
        QVERIFY(readKept().isNull());
        QVERIFY(keep(pattern()));
        QCOMPARE(readKept(), pattern());
        struct stat made {};
        QCOMPARE(lstat(QFile::encodeName(folder()).constData(), &made), 0);
        QCOMPARE(made.st_mode & 07777, mode_t(0700));
        QCOMPARE(QDir(folder()).entryList(QDir::Files | QDir::System).size(), 1);
    }

    // What stands at the kept file's name or in the folder's place, whether a
    // rendering is kept after all, and whether the folder is left as it was.
    void whatStandsThere_data() {
        QTest::addColumn<QString>("planted");
        QTest::addColumn<bool>("keptAfter");
        QTest::newRow("a link to the user's file") << "link" << true;
        QTest::newRow("a dangling link") << "dangling" << true;
        QTest::newRow("a FIFO") << "fifo" << true;
        QTest::newRow("a folder") << "folder" << false;
        QTest::newRow("a file of another user") << "owner" << true;
        QTest::newRow("pixels changed behind the header") << "pixels" << true;
        QTest::newRow("the cache folder a link") << "folder link" << false;
        QTest::newRow("the cache folder group-writable") << "0770" << false;
        QTest::newRow("the cache folder world-writable") << "0777" << false;
        QTest::newRow("the cache folder another user's") << "folder owner" << false;
        QTest::newRow("a save cut short (a full disk)") << "full" << false;
    }
    void whatStandsThere() {
        QFETCH(QString, planted);
        QFETCH(bool, keptAfter);
        // The name the picture is kept under.
        QVERIFY(keep(pattern()));
        const QStringList kept = QDir(folder()).entryList(QDir::Files);
        QCOMPARE(kept.size(), 1);
        const QString file = QDir(folder()).filePath(kept.first());
        const QByteArray pathBytes = QFile::encodeName(file),
                         dirBytes = QFile::encodeName(folder());
        const char *path = pathBytes.constData(), *dir = dirBytes.constData();
        if (planted != "owner" && planted != "pixels")
            QVERIFY(QFile::remove(file));

        if (planted.contains("owner") && geteuid() != 0)
            QSKIP("only root can give a file to another user");
        rlimit unlimited{};
        getrlimit(RLIMIT_FSIZE, &unlimited);
        if (planted == "link")
            QVERIFY(QFile::link(victim(), file));
        else if (planted == "dangling")
            QVERIFY(QFile::link(home->filePath("made-through-a-link"), file));
        else if (planted == "fifo")
            QCOMPARE(mkfifo(path, 0600), 0);
        else if (planted == "folder")
            QVERIFY(QDir().mkdir(file));
        else if (planted == "owner")
            QCOMPARE(chown(path, anotherUser, anotherUser), 0);
        else if (planted == "pixels") {
            QFile damaged(file);
            char byte = 0;
            QVERIFY(damaged.open(QIODevice::ReadWrite) && damaged.seek(damaged.size() - 7));
            QVERIFY(damaged.getChar(&byte) && damaged.seek(damaged.size() - 7));
            QVERIFY(damaged.putChar(char(~byte)));
        } else if (planted == "folder link") {
            QVERIFY(QDir().rmdir(folder()) && QFile::link(elsewhere(), folder()));
        } else if (planted.startsWith('0')) {
            QCOMPARE(chmod(dir, mode_t(planted.toUInt(nullptr, 8))), 0);
        } else if (planted == "folder owner") {
            QCOMPARE(chown(dir, anotherUser, anotherUser), 0);
        } else if (planted == "full") {
            const rlimit small{4096, unlimited.rlim_max};
            QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
        }
        struct stat before {};
        lstat(dir, &before);

        QVERIFY(readKept().isNull());
        QVERIFY(keep(pattern()));
        setrlimit(RLIMIT_FSIZE, &unlimited);
        QCOMPARE(readKept().isNull(), !keptAfter);
        if (keptAfter)
            QCOMPARE(readKept(), pattern());

        // Nothing outside the folder changed, and nothing half-written stayed.
        QCOMPARE(contents(victim()), QByteArray("precious\n"));
        QVERIFY(!QFile::exists(home->filePath("made-through-a-link")));
        QCOMPARE(QDir(elsewhere()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
                 QStringList());
        struct stat after {};
        lstat(dir, &after);
        if (!keptAfter)
            QCOMPARE(after.st_mode, before.st_mode);
        const QStringList left =
            QDir(folder()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::System);
        QCOMPARE(left.filter(".part"), QStringList());
        QCOMPARE(left.size(), planted == "folder" || keptAfter ? 1 : 0);
    }

    // However many times the cache folder is refused, one line says so.
    void aRefusedFolderIsToldOnce() { QCOMPARE(refusals, 1); }
};

QTEST_MAIN(tst_keptpictures)
#include "tst_keptpictures.moc"
