// The menu's and the stock list editor's keys, on the screens wired as the
// program wires them, on a copy of the sample data; and the zoom the menu
// chooses for every screen.

#include <QApplication>
#include <QComboBox>
#include <QListView>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTest>
#include <cmath>
#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>

#include "app/forms/help_viewer.h"
#include "app/settings_folder.h"
#include "app/shell/zoom_steps.h"
#include "app/startup/program_screens.h"
#include "app/startup/program_settings.h"
#include "controls/click_label.h"
#include "screens/game_screen.h"
#include "temp_dir.h"

using velmora::app::ProgramScreens;
using velmora::app::ProgramSettings;
using velmora::testing::SettingsFolder;
using velmora::testing::TempDir;

namespace {

// The build supplies this folder. Tests work on a copy, because leaving the editor can rewrite the
// master file.
const std::filesystem::path kSampleData = VELMORA_SAMPLE_DATA;

// What a key of the menu or the editor is expected to do, by row.
enum class Effect {
    OpensGame,
    OpensEditor,
    // Recognised by a single message box that is a child of the screen the key was sent to.
    OpensHelp,
    EndsProgram,
    // A mark is the first character of a row's text: "O" when set, "-" when cleared.
    SetsMarks,
    ClearsMarks,
    OpensChart,
    SavesAndLeaves,
    CancelsAndLeaves,
};

}  // namespace

// A test with a matching _data slot runs once per row of its table, with init() and cleanup()
// around each run. Marks, zoom and settings therefore never carry over from one row to the next.
class KeysFlowTest : public QObject {
    Q_OBJECT

  private:
    std::unique_ptr<SettingsFolder> settings_;
    std::unique_ptr<TempDir> dir_;
    // Made once for the whole test object and handed to each new set of screens, so it has to
    // outlive them. Being declared before screens_ ensures that at destruction too.
    velmora::app::HelpViewer help_;
    std::unique_ptr<ProgramScreens> screens_;

    // Reads the copy on disk, which shows what was saved rather than what the list displays.
    std::string MasterFile() { return dir_->Read("Data/MMst.dat"); }
    QListView* List() {
        // Looked up by object name at each call, so no pointer goes stale when the screens are
        // made again.
        return screens_->Editor().findChild<QListView*>(QStringLiteral("stockList"));
    }
    QString Row(int row) { return List()->model()->index(row, 0).data().toString(); }
    void Key(QWidget& screen, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        // The key goes to the screen widget itself. Tests that depend on the list having the focus
        // send their keys to List() instead.
        QTest::keyClick(&screen, key, modifiers);
    }
    // Edit by key, and the rows, which come a second later.
    bool OpenEditorByKey() {
        // The result is returned for the caller to verify, since a QVERIFY in a helper would leave
        // just the helper and let the test go on. The conditions run in order: visible at once,
        // then active, then filled with the 23 sample rows within five seconds.
        Key(screens_->Menu(), Qt::Key_E);
        return screens_->Editor().isVisible() && QTest::qWaitForWindowActive(&screens_->Editor()) &&
               QTest::qWaitFor([&] { return List()->model()->rowCount() == 23; }, 5000);
    }

  private slots:
    void init() {
        // The settings folder comes first because the screens take their zoom from the settings
        // when they are made.
        settings_ = std::make_unique<SettingsFolder>();
        dir_ = std::make_unique<TempDir>();
        std::filesystem::create_directories(dir_->path() / "Data");
        for (const auto& entry : std::filesystem::directory_iterator(kSampleData)) {
            std::filesystem::copy_file(entry.path(),
                                       dir_->path() / "Data" / entry.path().filename());
        }
        screens_ = std::make_unique<ProgramScreens>(
            help_, QStringLiteral("/opt/velmora/bin/velmora"), dir_->path() / "Data");
        screens_->Menu().show();
        // Waits for an active window, not merely an exposed one, because the tests go on to type.
        QVERIFY(QTest::qWaitForWindowActive(&screens_->Menu()));
    }
    void cleanup() {
        // The screens go before the data and settings folders they work on.
        screens_.reset();
        dir_.reset();
        settings_.reset();
    }

    void eachMenuKeyDoesWhatItsButtonDoes_data() {
        QTest::addColumn<int>("key");
        // The effect travels as an int, a type Qt Test can store in a column without registration,
        // and is cast back in the test.
        QTest::addColumn<int>("effect");
        QTest::newRow("Return") << int(Qt::Key_Return) << int(Effect::OpensGame);
        // Return and the keypad's Enter have different key codes in Qt, so each needs its own row.
        QTest::newRow("Enter") << int(Qt::Key_Enter) << int(Effect::OpensGame);
        QTest::newRow("E") << int(Qt::Key_E) << int(Effect::OpensEditor);
        QTest::newRow("F1") << int(Qt::Key_F1) << int(Effect::OpensHelp);
        QTest::newRow("Esc") << int(Qt::Key_Escape) << int(Effect::EndsProgram);
    }
    void eachMenuKeyDoesWhatItsButtonDoes() {
        QFETCH(int, key);
        QFETCH(int, effect);
        auto& menu = screens_->Menu();
        // The spy has to be connected before the key is sent, or a signal emitted while the key is
        // handled would be missed.
        QSignalSpy closed(&menu, &velmora::app::MenuForm::Closed);
        Key(menu, static_cast<Qt::Key>(key));
        switch (static_cast<Effect>(effect)) {
            case Effect::OpensGame:
                QVERIFY(screens_->Game().isVisible());
                QVERIFY(!menu.isVisible());
                // Checked without waiting, so this is the phase the game is in as soon as it
                // appears, before a question comes up.
                QCOMPARE(screens_->Game().Game().phase(), velmora::screens::Phase::Opened);
                QCOMPARE(ProgramSettings().LastMode(), QStringLiteral("classic"));
                break;
            case Effect::OpensEditor:
                QVERIFY(screens_->Editor().isVisible());
                QVERIFY(!menu.isVisible());
                break;
            case Effect::OpensHelp:
                QCOMPARE(menu.findChildren<QMessageBox*>().size(), 1);
                // Getting here at all shows that the message does not block: a nested event loop
                // would keep the key press from returning.
                break;
            case Effect::EndsProgram:
                QCOMPARE(closed.size(), 1);
                break;
            default:
                // The enum also serves the editor's table. An effect that does not belong here
                // fails instead of passing unchecked.
                QFAIL("not a menu key");
        }
    }

    void theEditorHasTheListKeysAndItsOwn_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("effect");
        QTest::newRow("O") << int(Qt::Key_O) << 0 << int(Effect::SetsMarks);
        QTest::newRow("Delete") << int(Qt::Key_Delete) << 0 << int(Effect::ClearsMarks);
        QTest::newRow("-") << int(Qt::Key_Minus) << 0 << int(Effect::ClearsMarks);
        QTest::newRow("Return") << int(Qt::Key_Return) << 0 << int(Effect::OpensChart);
        QTest::newRow("Ctrl+S") << int(Qt::Key_S) << int(Qt::ControlModifier)
                                << int(Effect::SavesAndLeaves);
        QTest::newRow("Esc") << int(Qt::Key_Escape) << 0 << int(Effect::CancelsAndLeaves);
        QTest::newRow("F1") << int(Qt::Key_F1) << 0 << int(Effect::OpensHelp);
    }
    void theEditorHasTheListKeysAndItsOwn() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, effect);
        // Taken before the editor opens, so that later comparisons show exactly what leaving it
        // did to the file.
        const std::string original = MasterFile();
        QVERIFY(OpenEditorByKey());
        auto& editor = screens_->Editor();
        // The list must have the focus as soon as the editor opens, with no click, for the keys to
        // work straight away.
        QCOMPARE(QApplication::focusWidget(), List());

        // The list's own keys select rows 1 to 3: Down, Shift+Down twice.
        QTest::keyClick(List(), Qt::Key_Down);
        // The first Down lands on row 0 and this one on row 1, which becomes the anchor. The two
        // Shift+Down presses then extend the selection to rows 2 and 3.
        QTest::keyClick(List(), Qt::Key_Down);
        QTest::keyClick(List(), Qt::Key_Down, Qt::ShiftModifier);
        QTest::keyClick(List(), Qt::Key_Down, Qt::ShiftModifier);
        QCOMPARE(editor.SelectedRows(), (std::vector<int>{1, 2, 3}));
        // Marks set by the mouse's button first, so that a key can clear them.
        if (static_cast<Effect>(effect) == Effect::ClearsMarks ||
            static_cast<Effect>(effect) == Effect::SavesAndLeaves) {
            // Without marks to start from, the clearing cases would find "-" whether or not their
            // key worked, and saving would have no change to write.
            Key(editor, Qt::Key_O);
        }

        // Sent to the list, which has the focus, so the editor's own keys have to work even though
        // the list is the widget that receives them.
        QTest::keyClick(List(), static_cast<Qt::Key>(key),
                        static_cast<Qt::KeyboardModifiers>(modifiers));
        switch (static_cast<Effect>(effect)) {
            case Effect::SetsMarks:
                for (int row : {1, 2, 3}) {
                    QVERIFY(Row(row).startsWith(QLatin1Char('O')));
                }
                // Row 4 lies just past the selection and shows that the key stops at its end.
                QVERIFY(Row(4).startsWith(QLatin1Char('-')));
                break;
            case Effect::ClearsMarks:
                for (int row : {1, 2, 3}) {
                    QVERIFY(Row(row).startsWith(QLatin1Char('-')));
                }
                break;
            case Effect::OpensChart:
                QVERIFY(screens_->Game().isVisible());
                QCOMPARE(screens_->Game().Game().phase(), velmora::screens::Phase::ChartView);
                // With rows 1 to 3 selected, the chart opens on the first of them.
                QCOMPARE(screens_->Game().Game().currentRow(), std::optional<int>(1));
                break;
            case Effect::SavesAndLeaves:
                QVERIFY(screens_->Menu().isVisible());
                QVERIFY(!editor.isVisible());
                QVERIFY(MasterFile() != original);
                // The file's first byte is the mark of row 0, which was not selected, so it must
                // survive the save.
                QCOMPARE(MasterFile()[0], original[0]);
                break;
            case Effect::CancelsAndLeaves:
                QVERIFY(screens_->Menu().isVisible());
                QVERIFY(!editor.isVisible());
                QCOMPARE(MasterFile(), original);
                break;
            case Effect::OpensHelp:
                QCOMPARE(editor.findChildren<QMessageBox*>().size(), 1);
                break;
            default:
                QFAIL("not an editor key");
        }
    }

    void ctrlASelectsEveryRowForTheMarkKey() {
        QVERIFY(OpenEditorByKey());
        QTest::keyClick(List(), Qt::Key_A, Qt::ControlModifier);
        // QCOMPARE wants both sides of one type, hence the explicit std::size_t.
        QCOMPARE(screens_->Editor().SelectedRows().size(), std::size_t{23});
        QTest::keyClick(List(), Qt::Key_O);
        for (int row = 0; row < 23; ++row) {
            QVERIFY(Row(row).startsWith(QLatin1Char('O')));
        }
    }

    // Ctrl+plus and Ctrl+minus, and the menu's small control, zoom every
    // screen, and the zoom is kept.
    void theMenuZoomsEveryScreen_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        // An empty label marks a row that uses the key; otherwise the label names the widget to
        // click and the key columns stay 0.
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("zoom");
        QTest::newRow("Ctrl+plus")
            << int(Qt::Key_Plus) << int(Qt::ControlModifier) << QString() << 125;
        // On many keyboards plus is Shift with "=", so Ctrl with the unshifted key has to zoom in
        // as well.
        QTest::newRow("Ctrl+=") << int(Qt::Key_Equal) << int(Qt::ControlModifier) << QString()
                                << 125;
        QTest::newRow("+ control") << 0 << 0 << QStringLiteral("zoomIn") << 125;
        QTest::newRow("Ctrl+minus")
            << int(Qt::Key_Minus) << int(Qt::ControlModifier) << QString() << 100;
        QTest::newRow("- control") << 0 << 0 << QStringLiteral("zoomOut") << 100;
    }
    void theMenuZoomsEveryScreen() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, label);
        QFETCH(int, zoom);
        auto& menu = screens_->Menu();
        // The expected values count steps from 100%, which a fresh settings folder has to give.
        QCOMPARE(menu.Zoom(), 100);
        // Performs the row's action, by key or by mouse, so that the checks after it are the same
        // for both.
        const auto press = [&] {
            if (label.isEmpty()) {
                Key(menu, static_cast<Qt::Key>(key), static_cast<Qt::KeyboardModifiers>(modifiers));
            } else {
                QTest::mouseClick(menu.findChild<QWidget*>(label), Qt::LeftButton);
            }
        };
        if (zoom == 100) {
            // Up to 125% first; zooming out from 100% stays at 100%.
            Key(menu, Qt::Key_Plus, Qt::ControlModifier);
            // The first press goes from 125% down to 100%; the second, below, meets the lower end
            // and must change nothing.
            press();
            QCOMPARE(menu.Zoom(), 100);
            press();
        } else {
            press();
        }
        QCOMPARE(menu.Zoom(), zoom);
        QCOMPARE(screens_->Game().Zoom(), zoom);
        QCOMPARE(screens_->Editor().Zoom(), zoom);
        // QSize rounds after multiplying. At 125% the game's 543 by 443 becomes 678.75 by 553.75,
        // so 679 by 554 is expected.
        QCOMPARE(screens_->Game().size(), QSize(543, 443) * (zoom / 100.0));
        QCOMPARE(menu.size(), QSize(328, 358) * (zoom / 100.0));
        QCOMPARE(menu.findChild<QLabel*>(QStringLiteral("zoomLevel"))->text(),
                 QStringLiteral("%1%").arg(zoom));
        // Texts a screen sizes itself grow too: the trainer's help mark, the
        // words on the statistics' themes tab.
        const auto zoomed = [zoom](int pixels) { return int(std::lround(pixels * zoom / 100.0)); };
        QCOMPARE(
            screens_->Trainer().findChild<QWidget*>(QStringLiteral("helpMark"))->font().pixelSize(),
            zoomed(24));
        for (const char* text : {"themeOverall", "themePeriod", "weakRule"}) {
            // The rule text starts at 13 pixels and the other two at 15. At 125% that gives 16.25,
            // rounded to 16, and 18.75, rounded to 19.
            QCOMPARE(screens_->Statistics()
                         .findChild<QWidget*>(QString::fromLatin1(text))
                         ->font()
                         .pixelSize(),
                     zoomed(std::string_view(text) == "weakRule" ? 13 : 15));
        }
        QCOMPARE(ProgramSettings().Zoom(), std::optional<int>(zoom));

        // The next start opens at the kept zoom.
        screens_.reset();
        // The old screens are already gone, so the new ones can take the zoom from nowhere but the
        // settings.
        screens_ = std::make_unique<ProgramScreens>(
            help_, QStringLiteral("/opt/velmora/bin/velmora"), dir_->path() / "Data");
        QCOMPARE(screens_->Game().Zoom(), zoom);
        QCOMPARE(screens_->Menu().size(), QSize(328, 358) * (zoom / 100.0));
    }

    // The zoom stops at its ends, and the control shows them: "+" is out of
    // use at the largest zoom, "−" at the smallest.
    void zoomGoesNoFurtherThanItsEnds() {
        auto& menu = screens_->Menu();
        auto* in = menu.findChild<QWidget*>(QStringLiteral("zoomIn"));
        auto* out = menu.findChild<QWidget*>(QStringLiteral("zoomOut"));
        // With a largest zoom of 100% there would be no step up, and the enabled states checked
        // next could not hold.
        QVERIFY(menu.LargestZoom() > 100);
        QVERIFY(in->isEnabled());
        QVERIFY(!out->isEnabled());
        // Pressing as often as there are steps is at least once more than needed, so the last
        // presses also push against the end.
        for (std::size_t i = 0; i < velmora::app::kZoomSteps.size(); ++i) {
            Key(menu, Qt::Key_Plus, Qt::ControlModifier);
        }
        QCOMPARE(menu.Zoom(), menu.LargestZoom());
        QVERIFY(!in->isEnabled());
        QVERIFY(out->isEnabled());
        // A click on the spent "+" changes nothing.
        QTest::mouseClick(in, Qt::LeftButton);
        QCOMPARE(menu.Zoom(), menu.LargestZoom());
        for (std::size_t i = 0; i < velmora::app::kZoomSteps.size(); ++i) {
            // The way down uses the mouse, so the surplus clicks fall on a control that is already
            // disabled.
            QTest::mouseClick(out, Qt::LeftButton);
        }
        QCOMPARE(menu.Zoom(), 100);
        QVERIFY(in->isEnabled());
        QVERIFY(!out->isEnabled());
    }

    // Esc on an open drop-down closes the drop-down only: the screen under it
    // stays, and the keys typed next are still the screen's, not the menu's.
    void escOnAnOpenDropDownClosesOnlyTheDropDown_data() {
        QTest::addColumn<QString>("choice");
        QTest::newRow("mode") << QStringLiteral("modeChoice");
        QTest::newRow("stock") << QStringLiteral("stockChoice");
    }
    void escOnAnOpenDropDownClosesOnlyTheDropDown() {
        QFETCH(QString, choice);
        // S on the menu opens the statistics screen, which holds both drop-downs.
        Key(screens_->Menu(), Qt::Key_S);
        QWidget& statistics = screens_->Statistics();
        QVERIFY(statistics.isVisible());
        QVERIFY(QTest::qWaitForWindowActive(&statistics));
        auto* box = statistics.findChild<QComboBox*>(choice);
        QVERIFY(box != nullptr);
        box->setFocus();
        // Alt+Down is the key that opens a combo box's list. The popup is waited for, or Esc could
        // arrive too early and leave the screen instead.
        QTest::keyClick(box, Qt::Key_Down, Qt::AltModifier);
        QVERIFY(QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }));
        // Sent as the window system sends it, to the screen's window: without a
        // window manager the drop-down holds no keyboard grab of its own.
        QTest::keyClick(statistics.windowHandle(), Qt::Key_Escape);
        QVERIFY(QTest::qWaitFor([] { return QApplication::activePopupWidget() == nullptr; }));
        QVERIFY(statistics.isVisible());
        QVERIFY(!screens_->Menu().isVisible());
        // The offscreen platform hands the focus back only when asked.
        statistics.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&statistics));
        // T on the menu would open the trainer; here it does nothing.
        QTest::keyClick(statistics.windowHandle(), Qt::Key_T);
        // Both checks are needed: the statistics screen must stay, and the key must not have
        // reached the menu behind it.
        QVERIFY(statistics.isVisible());
        QVERIFY(!screens_->Trainer().isVisible());
        // A second Esc, with no drop-down open, leaves the screen.
        QTest::keyClick(statistics.windowHandle(), Qt::Key_Escape);
        QVERIFY(!statistics.isVisible());
        QVERIFY(screens_->Menu().isVisible());
    }

    // Each screen's position is kept under its own name.
    void eachScreenKeepsItsPlaceUnderItsOwnName() {
        // These names are the keys under which positions are stored. A changed name would leave
        // the stored position unfound at the next start.
        QCOMPARE(screens_->Menu().PlaceName(), QStringLiteral("MenuForm"));
        QCOMPARE(screens_->Game().PlaceName(), QStringLiteral("GameForm"));
        QCOMPARE(screens_->Editor().PlaceName(), QStringLiteral("EditorForm"));
    }
};

QTEST_MAIN(KeysFlowTest)

#include "keys_flow_test.moc"
