// The display-mode record keeps the platform's byte layout: the fields the
// program sets sit at the platform's offsets in a record of 156 bytes.

#include "display/displaymode.h"

#include <QTest>
#include <cstddef>

class DevModeTest : public QObject {
    Q_OBJECT
private slots:
    // The size must be 156 bytes, so that a record laid out by the platform is read whole.
    void size() { QCOMPARE(sizeof(DEVMODEA), size_t(156)); }

    void offsets_data() {
        QTest::addColumn<size_t>("offset");
        QTest::addColumn<size_t>("size");
        QTest::addColumn<size_t>("expectedOffset");
        QTest::addColumn<size_t>("expectedSize");
// Each row, named after its field, holds the field's real offset and size beside the expected
// ones.
#define FIELD(name, at, bytes)                                                                     \
    QTest::newRow(#name) << offsetof(DEVMODEA, name) << sizeof(DEVMODEA::name) << size_t(at)       \
                         << size_t(bytes)
        FIELD(dmDeviceName, 0, 32);
        FIELD(dmSpecVersion, 32, 2);
        FIELD(dmSize, 36, 2);
        FIELD(dmFields, 40, 4);
        FIELD(dmPositionX, 44, 4);
        FIELD(dmColor, 60, 2);
        FIELD(dmFormName, 70, 32);
        FIELD(dmLogPixels, 102, 2);
        FIELD(dmBitsPerPel, 104, 4);
        FIELD(dmPelsWidth, 108, 4);
        FIELD(dmPelsHeight, 112, 4);
        FIELD(dmDisplayFrequency, 120, 4);
        FIELD(dmPanningWidth, 148, 4);
        FIELD(dmPanningHeight, 152, 4);
#undef FIELD
    }
    // Offset and size are compared separately, so a failure shows which of the two moved.
    void offsets() {
        QFETCH(size_t, offset);
        QFETCH(size_t, size);
        QFETCH(size_t, expectedOffset);
        QFETCH(size_t, expectedSize);
        QCOMPARE(offset, expectedOffset);
        QCOMPARE(size, expectedSize);
    }

    void fieldBits() {
        // The two bits the switch sets in dmFields make 0x00180000 together.
        QCOMPARE(DM_PELSWIDTH | DM_PELSHEIGHT, uint32_t(0x00180000));
        // The full-screen flag of the switch is pinned to 4 as well.
        QCOMPARE(CDS_FULLSCREEN, uint32_t(4));
    }

    // The rows expect a size only when both bits are set and each side lies from 1 to 32767.
    // Anything else, such as only the width bit, asks for nothing.
    void requestedSize_data() {
        QTest::addColumn<uint32_t>("fields");
        QTest::addColumn<uint32_t>("width");
        QTest::addColumn<uint32_t>("height");
        QTest::addColumn<QSize>("expected"); // invalid: nothing is asked for
        const uint32_t both = DM_PELSWIDTH | DM_PELSHEIGHT;
        QTest::newRow("switch") << both << 1024u << 768u << QSize(1024, 768);
        QTest::newRow("restore") << both << 800u << 600u << QSize(800, 600);
        QTest::newRow("other bits too")
            << (both | 0x00040000u) << 1920u << 1080u << QSize(1920, 1080);
        QTest::newRow("largest") << both << 32767u << 32767u << QSize(32767, 32767);
        QTest::newRow("width bit only") << DM_PELSWIDTH << 1024u << 768u << QSize();
        QTest::newRow("height bit only") << DM_PELSHEIGHT << 1024u << 768u << QSize();
        QTest::newRow("no bits") << 0u << 1024u << 768u << QSize();
        QTest::newRow("zero width") << both << 0u << 768u << QSize();
        QTest::newRow("zero height") << both << 1024u << 0u << QSize();
        QTest::newRow("too wide") << both << 32768u << 768u << QSize();
        // The top bit is set, so read as a signed int the width is below zero; it is refused just
        // as 32768 is.
        QTest::newRow("negative as int") << both << 0xFFFFFC00u << 768u << QSize();
    }
    void requestedSize() {
        QFETCH(uint32_t, fields);
        QFETCH(uint32_t, width);
        QFETCH(uint32_t, height);
        QFETCH(QSize, expected);
        // The record is zeroed and dmSize filled in, and only the three fields under test are set.
        DEVMODEA record{};
        record.dmSize = sizeof(DEVMODEA);
        record.dmFields = fields;
        record.dmPelsWidth = width;
        record.dmPelsHeight = height;
        const auto size = DisplayMode::requestedSize(&record);
        // has_value is compared with isValid, because the rows that expect nothing hold an invalid
        // QSize().
        QCOMPARE(size.has_value(), expected.isValid());
        if (size)
            QCOMPARE(*size, expected);
    }

    void requestedSizeOfNoRecord() {
        // A missing record gives an empty result.
        QVERIFY(!DisplayMode::requestedSize(nullptr));
    }
};

// The tests need no GUI application object, only a core one to run the slots.
QTEST_GUILESS_MAIN(DevModeTest)
#include "tst_devmode.moc"
