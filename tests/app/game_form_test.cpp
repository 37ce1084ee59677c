// The game screen's form: its layout, the controls a game and a chart view
// show, the wiring of toggles, board, buttons, close and CSV to the rules, and
// one game played through the widgets on a small data folder.

#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <memory>
#include <string>

#include "app/game_form.h"
#include "app/help_viewer.h"
#include "app/menu_form.h"
#include "app/rounded_region.h"
#include "controls/click_label.h"
#include "controls/digit_counter.h"
#include "controls/image_button.h"
#include "controls/image_control.h"
#include "controls/image_toggle.h"
#include "controls/resource_bitmap.h"
#include "temp_dir.h"
#include "weekly_text.h"

using velmora::app::GameForm;
using velmora::app::HelpViewer;
using velmora::app::MenuForm;
using velmora::app::RoundedScreen;
using velmora::controls::DigitCounter;
using velmora::controls::ImageButton;
using velmora::controls::ImageControl;
using velmora::controls::ImageToggle;
using velmora::controls::LoadResourceBitmap;
using velmora::testing::TempDir;

namespace {

// Two open stocks, 1001 and 1002.
const std::string kMasterList =
    "-0,1001,Name0,r,T,Sector,x,Market\r\n"
    "-1,1002,Name1,r,T,Sector,x,Market\r\n";

// Where the board's cells lie in the chart image (510 wide).
QPoint X8Cell(int row) {
    // Positions are relative to the chart widget, not the window: row 0 lies at (455, 25) and row
    // 5 at (455, 175). The x stays the same, so changing the row moves straight down one column.
    return {455, 25 + 30 * row};
}

// A stand-in for the stock list editor, which a chart view returns to.
class EditorStandIn : public RoundedScreen {
  public:
    EditorStandIn() : RoundedScreen(QSize(100, 100)) {}
};

}  // namespace

// Qt Test runs init() before and cleanup() after each test function, and again for each data row,
// so tests get a new menu and game form every time. The data folder and the help viewer live as
// long as the test object. The helpers reach the widgets by object name, which ties the tests to
// those names.
class GameFormTest : public QObject {
    Q_OBJECT

  private:
    // Shared by all tests of a run, so what one test saves is still there for the next until
    // init() writes it again.
    TempDir dir_;
    // Declared ahead of the two forms that are built with it, so it is destroyed after them.
    HelpViewer help_;
    // Must stay above form_: members are destroyed in reverse order, and the form is built on a
    // reference to this menu.
    std::unique_ptr<MenuForm> menu_;
    std::unique_ptr<GameForm> form_;

    // Looks the control up by type and object name together, so a right name with the wrong type
    // also counts as missing. Asking for QWidget matches on the name alone.
    template <typename T>
    T* Control(const char* name) {
        T* control = form_->findChild<T*>(QString::fromLatin1(name));
        if (control == nullptr) {
            // Aborts the whole run, which is why callers use the returned pointer without a null
            // check.
            qFatal("no control %s", name);
        }
        return control;
    }
    ImageControl* Chart() { return Control<ImageControl>("imgChart"); }
    // Reads the number from the counter widget, so the tests check what the player sees and not
    // the game's internal sum.
    int Coins() { return Control<DigitCounter>("icntBet")->Count(); }
    void ClickChart(Qt::MouseButton button, QPoint at) {
        QTest::mouseClick(Chart(), button, {}, at);
    }
    void Click(const char* button) {
        // With no position given, Qt Test clicks the centre of the widget.
        QTest::mouseClick(Control<ImageButton>(button), Qt::LeftButton);
    }

    // The menu's Start: the game screen shows its waiting page.
    void PressStart() {
        menu_->show();
        QTest::mouseClick(menu_->findChild<ImageButton*>(QStringLiteral("btnStart")),
                          Qt::LeftButton);
    }
    // Start, then the first question, one second later.
    bool StartGame() {
        // Waiting with qWaitFor keeps the event loop running, so the delayed first question can
        // arrive. The result is false if it does not come within five seconds; callers wrap the
        // call in QVERIFY, which then leaves the test.
        PressStart();
        return QTest::qWaitFor(
            [&] { return form_->Game().phase() == velmora::game::Phase::Question; }, 5000);
    }

  private slots:
    void init() {
        // Written afresh each time because a game ended by Exit or by closing the window changes
        // the marks in this file.
        dir_.Write("Data/MMst.dat", kMasterList);
        dir_.Write("Data/W1001T.dat",
                   velmora::testing::WanderingWeeklyFile(1000, 150, "1001", "T"));
        dir_.Write("Data/W1002T.dat",
                   velmora::testing::WanderingWeeklyFile(2000, 150, "1002", "T"));
        // The help test relies on this program path: it expects the same path with ".html" added
        // in the message.
        menu_ = std::make_unique<MenuForm>(help_, QStringLiteral("/opt/velmora/bin/velmora"));
        form_ = std::make_unique<GameForm>(*menu_, help_, dir_.path() / "Data");
        // The form took the menu in its constructor, so the link back can be set once both exist.
        menu_->SetGameScreen(form_.get());
    }
    void cleanup() {
        // The form goes first, since it was built on a reference to the menu.
        form_.reset();
        menu_.reset();
    }

    // The values streamed into a row must follow the order and types of the columns, and the test
    // fetches them by these column names.
    void controlsSitWhereTheLayoutPutsThem_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("place");
        QTest::addColumn<bool>("shown");
        // In creation order. Image buttons and toggles take their bitmaps'
        // sizes; the controls from y 443 down lie outside the window.
        const struct {
            const char* name;
            QRect place;
            bool shown;
        } rows[] = {
            {"labExit", {480, 488, 28, 17}, false}, {"imgChart", {16, 32, 510, 360}, true},
            {"labOk", {344, 488, 20, 17}, false},   {"labReset", {128, 488, 43, 17}, false},
            {"labBet", {16, 480, 5, 17}, false},    {"labToCSV", {480, 456, 45, 15}, true},
            {"btnReset", {184, 408, 55, 28}, true}, {"btnOk", {264, 408, 66, 28}, true},
            {"btnExit", {448, 400, 68, 44}, true},  {"btnToCSV", {352, 408, 62, 28}, true},
            {"icbCan", {16, 8, 40, 16}, true},      {"icbIdo5", {72, 8, 40, 16}, true},
            {"icbIdo25", {128, 8, 40, 16}, true},   {"icbHitomoku", {184, 10, 40, 16}, true},
            {"icbVR", {240, 8, 40, 16}, true},      {"icbRSI", {296, 8, 40, 16}, true},
            {"icbSai", {352, 10, 40, 16}, true},    {"icntBet", {8, 408, 161, 25}, true},
            {"labHelp", {504, 4, 25, 24}, true},    {"icbSK", {408, 10, 40, 16}, true},
            {"icntBet2", {8, 360, 112, 38}, false}, {"cbHitomoku", {232, 456, 49, 17}, true},
            {"cbVR", {293, 456, 49, 17}, true},     {"cbRSI", {341, 456, 49, 17}, true},
            {"cbSai", {397, 456, 57, 17}, true},    {"cbIdo5", {77, 456, 65, 17}, true},
            {"cbIdo25", {157, 456, 65, 17}, true},  {"cbCan", {13, 456, 65, 17}, true},
        };
        for (const auto& row : rows) {
            QTest::newRow(row.name) << QString::fromLatin1(row.name) << row.place << row.shown;
        }
    }
    void controlsSitWhereTheLayoutPutsThem() {
        QFETCH(QString, name);
        QFETCH(QRect, place);
        QFETCH(bool, shown);
        // isVisible() is false for any child of a hidden window, so the form has to be on screen
        // before the flags are compared.
        PressStart();
        // The temporary byte array lives until the end of this statement, long enough for the
        // lookup by name.
        auto* control = Control<QWidget>(name.toLatin1().constData());
        QCOMPARE(control->geometry(), place);
        // isVisible() tells whether a control is hidden, not whether it lies inside the window. So
        // labToCSV at y 456 counts as shown though the window is 443 high, while icntBet2 at y 360
        // lies inside and is hidden.
        QCOMPARE(control->isVisible(), shown);
    }

    void theWindowIsRoundedAndStacksItsControlsInCreationOrder() {
        QCOMPARE(form_->size(), QSize(543, 443));
        PressStart();
        QCOMPARE(form_->mask(), velmora::app::RoundedRegion(QSize(543, 443)));
        QStringList stacking;
        // Qt keeps child widgets in stacking order, and raising one moves it to the end of this
        // list. Taking direct children alone leaves out widgets nested inside a control.
        for (const QWidget* child : form_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            stacking.append(child->objectName());
        }
        QCOMPARE(
            stacking,
            (QStringList{"labExit",  "imgChart",    "labOk",    "labReset",   "labBet", "labToCSV",
                         "btnReset", "btnOk",       "btnExit",  "btnToCSV",   "icbCan", "icbIdo5",
                         "icbIdo25", "icbHitomoku", "icbVR",    "icbRSI",     "icbSai", "icntBet",
                         "labHelp",  "icbSK",       "icntBet2", "cbHitomoku", "cbVR",   "cbRSI",
                         "cbSai",    "cbIdo5",      "cbIdo25",  "cbCan"}));
        auto* help = Control<velmora::controls::ClickLabel>("labHelp");
        QCOMPARE(help->text(), QStringLiteral("？"));
        QVERIFY(help->font().bold() && help->font().italic());
        // pixelSize() is -1 for a font sized in points, so this also requires a size given in
        // pixels.
        QCOMPARE(help->font().pixelSize(), 24);
    }

    void togglesStartWithCandlesAveragesAndIchimokuChecked_data() {
        QTest::addColumn<QString>("toggle");
        // The bitmap's name without its first letter, which stands for the state.
        QTest::addColumn<QString>("stem");
        QTest::addColumn<bool>("checked");
        QTest::newRow("candles") << "icbCan"
                                 << "CANDLE" << true;
        QTest::newRow("short average") << "icbIdo5"
                                       << "IDOS" << true;
        QTest::newRow("long average") << "icbIdo25"
                                      << "IDOL" << true;
        QTest::newRow("Ichimoku") << "icbHitomoku"
                                  << "FSPAN" << true;
        QTest::newRow("volume ratio") << "icbVR"
                                      << "VR" << false;
        QTest::newRow("RSI") << "icbRSI"
                             << "RSI" << false;
        QTest::newRow("psychological line") << "icbSai"
                                            << "PSYCHO" << false;
        QTest::newRow("stochastics") << "icbSK"
                                     << "SK" << false;
    }
    void togglesStartWithCandlesAveragesAndIchimokuChecked() {
        QFETCH(QString, toggle);
        QFETCH(QString, stem);
        QFETCH(bool, checked);
        // No game is started here: the values checked are those the form has right after
        // construction.
        auto* control = Control<ImageToggle>(toggle.toLatin1().constData());
        QCOMPARE(control->Checked(), checked);
        // The picture must agree with the state: checked candles show "HCANDLE", the unchecked
        // volume ratio "CVR".
        QCOMPARE(control->Picture(), LoadResourceBitmap((checked ? "H" : "C") + stem));
    }

    void aChartViewHidesTheGameControlsAndAGameShowsThemAgain() {
        EditorStandIn editor;
        form_->SetEditScreen(&editor);
        // The view is prepared before the form is shown; the weeks are then waited for while the
        // event loop runs.
        form_->PrepareChartView(1);
        form_->show();
        QVERIFY(QTest::qWaitFor([&] { return form_->Game().shownWeeks() == 140; }, 5000));
        for (const char* gameOnly : {"btnOk", "btnReset", "icntBet"}) {
            // The control's name is the failure message, since the loop would otherwise not tell
            // which one failed.
            QVERIFY2(!Control<QWidget>(gameOnly)->isVisible(), gameOnly);
        }
        for (const char* always : {"btnToCSV", "btnExit", "icbVR", "imgChart"}) {
            QVERIFY2(Control<QWidget>(always)->isVisible(), always);
        }

        // A toggle redraws the view: the volume ratio line appears.
        const QImage before = Chart()->Picture();
        QTest::mouseClick(Control<ImageToggle>("icbVR"), Qt::LeftButton);
        // The earlier picture is held as a separate QImage value, so a redraw cannot change it and
        // the comparison is real.
        QVERIFY(Chart()->Picture() != before);

        // Exit returns to the editor and writes nothing.
        Click("btnExit");
        // The test never shows the editor itself, so its visibility can come only from the form's
        // exit.
        QVERIFY(editor.isVisible());
        QVERIFY(!form_->isVisible());
        QCOMPARE(dir_.Read("Data/MMst.dat"), kMasterList);

        // The same form goes from chart view to game, so what the view hid has to be shown again.
        QVERIFY(StartGame());
        for (const char* gameOnly : {"btnOk", "btnReset", "icntBet"}) {
            QVERIFY2(Control<QWidget>(gameOnly)->isVisible(), gameOnly);
        }
    }

    void aPlainCheckBoxToggledFromTheKeyboardRedrawsTheChart() {
        QVERIFY(StartGame());
        const QImage chart = Chart()->Picture();
        // A click over the week columns writes that week's figures.
        ClickChart(Qt::LeftButton, {200, 100});
        // Guards the later comparison: had the click left the picture unchanged, finding the plain
        // chart again would prove nothing.
        QVERIFY(Chart()->Picture() != chart);

        auto* box = Control<QCheckBox>("cbVR");
        form_->activateWindow();
        // Keyboard focus needs an active window; without one QApplication::focusWidget() may be
        // null, and the Tab steps below send keys to it.
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Space);
        QVERIFY(box->isChecked());
        // The redraw follows the image toggles alone, so the plain chart is back.
        QCOMPARE(Chart()->Picture(), chart);
        // Null means that no override cursor was left in place.
        QCOMPARE(QApplication::overrideCursor(), nullptr);

        // The keyboard walks the plain check boxes in their tab order.
        QStringList order{box->objectName()};
        // Six steps after the starting box give seven names. The walk passes cbCan and wraps round
        // to cbHitomoku. The focus widget is asked for anew at each step because Tab has moved it.
        for (int step = 0; step < 6; ++step) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            order.append(QApplication::focusWidget()->objectName());
        }
        QCOMPARE(order, (QStringList{"cbVR", "cbRSI", "cbSai", "cbIdo5", "cbIdo25", "cbCan",
                                     "cbHitomoku"}));
    }

    void aGamePlayedThroughTheWidgetsSavesItsMarksOnExit() {
        QVERIFY(StartGame());
        QVERIFY(!menu_->isVisible());
        QCOMPARE(Coins(), 10);

        // A coin on every x8 cell; one taken back and placed again.
        for (int row = 0; row < 6; ++row) {
            ClickChart(Qt::LeftButton, X8Cell(row));
        }
        // Six coins placed from ten leave four.
        QCOMPARE(Coins(), 4);
        ClickChart(Qt::RightButton, X8Cell(0));
        QCOMPARE(Coins(), 5);
        ClickChart(Qt::LeftButton, X8Cell(0));
        QCOMPARE(Coins(), 4);

        // The answer falls in one x8 band: eight coins back.
        const int answered = form_->Game().currentRow();
        Click("btnOk");
        QCOMPARE(form_->Game().phase(), velmora::game::Phase::Answer);
        // Four coins left plus eight paid for the one coin in the right band make 12; the other
        // five coins bring nothing back.
        QCOMPARE(Coins(), 12);
        // The same button serves as Answer and Next, so its picture tells which of the two a click
        // will do.
        QCOMPARE(Control<ImageButton>("btnOk")->NormalImage(), QStringLiteral("CNEXT"));

        // The answered stock is won, so Next asks the other one.
        Click("btnOk");
        QCOMPARE(form_->Game().phase(), velmora::game::Phase::Question);
        // With rows 0 and 1 alone, 1 - answered is the other stock.
        QCOMPARE(form_->Game().currentRow(), 1 - answered);
        QCOMPARE(Control<ImageButton>("btnOk")->NormalImage(), QStringLiteral("CANSWER"));

        Click("btnExit");
        QVERIFY(menu_->isVisible());
        QVERIFY(!form_->isVisible());
        std::string expected = kMasterList;
        // A stock's mark is the first character of its line: offset 0 for row 0, and offset 35 for
        // row 1, just after the first line break. The stock still being asked keeps its "-".
        // Comparing the whole file also shows that no other byte changed.
        expected[answered == 0 ? 0 : kMasterList.find("\n") + 1] = 'O';
        QCOMPARE(dir_.Read("Data/MMst.dat"), expected);
    }

    void closingTheWindowIsTheExit() {
        QVERIFY(StartGame());
        const int answered = form_->Game().currentRow();
        Click("btnOk");  // no stake: the stock is marked "X"
        // close() delivers the close event before it returns, so the file can be read straight
        // away. Here the game ends in its answer phase, while the test before leaves with a
        // question open.
        form_->close();
        QVERIFY(!form_->isVisible());
        QVERIFY(menu_->isVisible());
        std::string expected = kMasterList;
        expected[answered == 0 ? 0 : kMasterList.find("\n") + 1] = 'X';
        QCOMPARE(dir_.Read("Data/MMst.dat"), expected);
    }

    void theQuestionMarkOpensTheMenusHelpFile() {
        QTest::mouseClick(Control<velmora::controls::ClickLabel>("labHelp"), Qt::LeftButton);
        // The help page is not beside the menu's made-up program path: the
        // message names the file the menu set.
        const QList<QMessageBox*> boxes = form_->findChildren<QMessageBox*>();
        // The search runs right after the click, so the message box must be a child of the form
        // and must not hold up the click until it is dismissed.
        QCOMPARE(boxes.size(), 1);
        QVERIFY(boxes[0]->text().contains(QStringLiteral("/opt/velmora/bin/velmora.html")));
    }

    void theCsvCommandProposesTheStocksNameAndSavesTheShownWeeks() {
        QVERIFY(StartGame());
        const std::string code = form_->Game().stock().code;
        const QString target = QString::fromStdString((dir_.path() / "weeks.csv").string());
        QString proposed;
        QStringList filters;
        QTimer answer;
        // The click on the CSV button returns only after the dialog has closed, so the dialog is
        // answered from a timer that fires inside its event loop. The lambda fills the locals by
        // reference; they outlive the timer's use of them.
        connect(&answer, &QTimer::timeout, this, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr) {
                // The dialog is not up yet; the timer keeps running and looks again 20 ms later.
                return;
            }
            // Stopped as soon as the dialog is found, so that it is answered once.
            answer.stop();
            proposed = QFileInfo(dialog->selectedFiles().value(0)).fileName();
            filters = dialog->nameFilters();
            // Type the name as a player would: selectFile() can be undone by the
            // folder view the dialog is still filling in the background.
            auto* nameEdit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            if (nameEdit == nullptr) {
                // The dialog is closed before the failure is reported, because QFAIL returns from
                // the lambda alone and the click would go on waiting.
                dialog->reject();
                QFAIL("the save dialog has no file name field");
            }
            nameEdit->setText(target);
            // QFileDialog makes accept() protected, but it is public and virtual in QDialog, so
            // the call through the base still runs the file dialog's own version.
            static_cast<QDialog*>(dialog)->accept();  // through the public slot
        });
        // Has to be running before the click, which does not return while the dialog is open.
        answer.start(20);
        Click("btnToCSV");
        QCOMPARE(proposed, QString::fromStdString(code) + QStringLiteral("T.csv"));
        QCOMPARE(filters, (QStringList{"CSV(*.CSV)", "すべて(*.*)"}));
        // The header and the 140 weeks of the open question.
        const std::string saved = dir_.Read("weeks.csv");
        // One header line and 140 weeks, each ended by a line feed, make 141.
        QCOMPARE(static_cast<int>(std::count(saved.begin(), saved.end(), '\n')), 141);
        QCOMPARE(QApplication::overrideCursor(), nullptr);
    }
};

// Supplies main() with a QApplication, which the widgets need. The .moc include below is required
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(GameFormTest)
#include "game_form_test.moc"
