// The player's settings: what is kept comes back at the next start, and a
// damaged or strange settings file gives the defaults instead of stopping.

#include <QTest>
#include <memory>

#include "app/settings_folder.h"
#include "app/startup/program_settings.h"

using velmora::app::ProgramSettings;
using velmora::market::IndicatorToggles;
using velmora::testing::SettingsFolder;

// Checks that settings survive in their file by setting them through one ProgramSettings object
// and reading them through another, so a value has to outlive the object that took it. Each test
// runs in a SettingsFolder of its own, made in init and dropped in cleanup. The tests for damaged
// files write raw text there first and then expect the defaults, wholly or for the bad value
// alone.
class ProgramSettingsTest : public QObject {
    Q_OBJECT

  private:
    std::unique_ptr<SettingsFolder> folder_;

    // Reads through a new object, so it sees the file as it is at the time of the call. A failed
    // check returns from this helper only, and the calling test goes on.
    static void ExpectDefaults() {
        const ProgramSettings settings;
        QCOMPARE(settings.Zoom(), std::nullopt);
        QVERIFY(settings.Toggles() == IndicatorToggles{});
        QCOMPARE(settings.LastMode(), QStringLiteral("classic"));
        QCOMPARE(settings.WindowPosition(QStringLiteral("GameForm")), std::nullopt);
    }

  private slots:
    void init() { folder_ = std::make_unique<SettingsFolder>(); }
    void cleanup() { folder_.reset(); }

    void withoutAFileEverythingIsTheDefault() { ExpectDefaults(); }

    void whatIsKeptComesBack() {
        IndicatorToggles toggles = IndicatorToggles::None();
        toggles.Set(velmora::market::IndicatorIndex("rsi"), true);
        toggles.Set(velmora::market::IndicatorIndex("stochastics"), true);
        {
            // The block ends this object before the file is looked at, so values written out as
            // late as its destruction still count.
            ProgramSettings settings;
            settings.SetZoom(250);
            settings.SetToggles(toggles);
            settings.SetLastMode(QStringLiteral("trainer"));
            // A window on a monitor above or left of the main one has negative coordinates, so the
            // sign has to survive.
            settings.SetWindowPosition(QStringLiteral("GameForm"), {40, -12});
            settings.SetWindowPosition(QStringLiteral("MenuForm"), {300, 200});
        }
        QVERIFY(std::filesystem::exists(folder_->File()));
        const ProgramSettings settings;
        QCOMPARE(settings.Zoom(), std::optional<int>(250));
        QVERIFY(settings.Toggles() == toggles);
        QCOMPARE(settings.LastMode(), QStringLiteral("trainer"));
        QCOMPARE(settings.WindowPosition(QStringLiteral("GameForm")),
                 std::optional<QPoint>(QPoint(40, -12)));
        QCOMPARE(settings.WindowPosition(QStringLiteral("MenuForm")),
                 std::optional<QPoint>(QPoint(300, 200)));
        QCOMPARE(settings.WindowPosition(QStringLiteral("EditorForm")), std::nullopt);
    }

    // Each row keeps its own switch, both ways from the default, so two rows
    // sharing a key or a toggle would lose one of them here.
    void everyIndicatorKeepsItsOwnSwitch() {
        for (std::size_t i = 0; i < velmora::market::kIndicators.size(); ++i) {
            // Each round starts from the defaults again, so in round 1 row 0 has to return to its
            // default although round 0 stored it flipped.
            IndicatorToggles flipped;
            flipped.Set(i, !flipped[i]);
            ProgramSettings().SetToggles(flipped);
            QVERIFY2(ProgramSettings().Toggles() == flipped,
                     velmora::market::kIndicators[i].key.data());
        }
    }

    void aDamagedFileGivesTheDefaults_data() {
        QTest::addColumn<QByteArray>("file");
        // The length is given because a C string would end at the leading zero byte; 10 counts the
        // nine bytes and the closing null.
        QTest::newRow("binary junk") << QByteArray("\x00\xff\xfe[\x01\x02=\x80\x81", 10);
        QTest::newRow("cut off group") << QByteArray("[view\nzoom=200\n[indicators\nrsi=on");
        // A well formed number is not enough: 160 has to read as no zoom, while other tests get
        // 200, 250 and 300 back.
        QTest::newRow("values that make no sense") << QByteArray(
            "[view]\nzoom=160\n[indicators]\ncandles=maybe\nrsi=2\n"
            "[windows]\nGameForm=12\nMenuForm=a b\n[game]\nlastMode=\n");
        QTest::newRow("values of another kind") << QByteArray(
            "[view]\nzoom=@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\x2)\n"
            "[indicators]\ncandles=@ByteArray(on)\n"
            "[windows]\nGameForm=@Point(10 20)\n");
        // QSettings reads an unquoted comma as a list, and zoom must then be unset rather than the
        // first entry, 200.
        QTest::newRow("lists") << QByteArray(
            "[view]\nzoom=200, 300\n[indicators]\ncandles=on, off\n[windows]\nGameForm=1, 2\n");
        QTest::newRow("empty") << QByteArray();
    }
    void aDamagedFileGivesTheDefaults() {
        QFETCH(QByteArray, file);
        folder_->Write(file.toStdString());
        ExpectDefaults();
        // And the program can still keep new settings.
        ProgramSettings().SetZoom(200);
        QCOMPARE(ProgramSettings().Zoom(), std::optional<int>(200));
    }

    void oneBadValueSpoilsOnlyItself() {
        folder_->Write("[view]\nzoom=300\n[indicators]\ncandles=off\nrsi=sometimes\n");
        const ProgramSettings settings;
        QCOMPARE(settings.Zoom(), std::optional<int>(300));
        // Starts from the defaults, so rsi has to keep its own default while candles=off beside it
        // is taken.
        IndicatorToggles expected;
        expected.Set(velmora::market::kCandles, false);
        QVERIFY(settings.Toggles() == expected);
    }
};

QTEST_MAIN(ProgramSettingsTest)

#include "program_settings_test.moc"
