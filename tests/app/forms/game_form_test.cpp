// The game screen's form: its layout, the controls a game and a chart view
// show, the wiring of toggles, board, buttons, close and CSV to the rules, and
// one game played through the widgets on a small data folder.

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <array>
#include <iterator>
#include <memory>
#include <optional>
#include <string>

#include "app/forms/chart_image.h"
#include "app/forms/game_form.h"
#include "app/forms/help_viewer.h"
#include "app/forms/menu_form.h"
#include "app/settings_folder.h"
#include "app/shell/rounded_region.h"
#include "app/startup/language.h"
#include "app/startup/navigator.h"
#include "app/startup/program_settings.h"
#include "chart/price_scale.h"
#include "controls/click_label.h"
#include "controls/digit_counter.h"
#include "controls/image_button.h"
#include "controls/image_control.h"
#include "controls/image_control_accessible.h"
#include "controls/image_toggle.h"
#include "controls/resource_bitmap.h"
#include "history/history_database.h"
#include "temp_dir.h"
#include "weekly_text.h"

using velmora::app::GameForm;
using velmora::app::HelpViewer;
using velmora::app::MenuForm;
using velmora::app::Navigator;
using velmora::app::ScreenId;
using velmora::app::WindowShell;
using velmora::controls::DigitCounter;
using velmora::controls::ImageButton;
using velmora::controls::ImageControl;
using velmora::controls::ImageToggle;
using velmora::controls::LoadResourceBitmap;
using velmora::testing::SettingsFolder;
using velmora::testing::TempDir;

namespace {

// Two open stocks, 1001 and 1002.
const std::string kMasterList =
    "-0,1001,Name0,r,T,Sector,x,Market\r\n"
    "-1,1002,Name1,r,T,Sector,x,Market\r\n";

// Where the board's cells lie in the chart image (510 wide).
QPoint X8Cell(int row) {
    // Rows are 30 pixels high and start at y 20, so the point lies 5 pixels inside the cell's top
    // left corner. Row 2 gives (455, 85), in the band from 80 to 109.
    return {455, 25 + 30 * row};
}

// What a key of the game screen is expected to do, by row.
enum class KeyEffect {
    // The values travel through the test table as ints. Toggle1 to Toggle8 must stay consecutive
    // and in key order, because the toggle's index is worked out by subtracting Toggle1.
    CursorOnTopX8,
    CursorOnTopX4,
    CursorOnSecondX8,
    Stakes,
    Unstakes,
    Answers,
    ResetsStakes,
    Toggle1,
    Toggle2,
    Toggle3,
    Toggle4,
    Toggle5,
    Toggle6,
    Toggle7,
    Toggle8,
    AsksForCsvFile,
    OpensHelp,
    Exits,
};

// A stand-in for the stock list editor, which a chart view returns to.
class EditorStandIn : public WindowShell {
  public:
    // The size does not matter here; the tests only ask whether this window is visible.
    EditorStandIn() : WindowShell(QSize(100, 100)) {}
};

}  // namespace

// Each case gets a new settings folder, menu and form, while the data folder and the help viewer
// are shared by the whole run. A case that depends on a file in the data folder must therefore
// rewrite it, remove it or count from what is already there.
class GameFormTest : public QObject {
    Q_OBJECT

  private:
    // Replaced for each case, so toggles kept by one case do not become the starting state of the
    // next.
    std::unique_ptr<SettingsFolder> settings_;
    // Lives as long as the test object. The master list and the weekly files are written again
    // before each case, but other files, such as the history, stay.
    TempDir dir_;
    HelpViewer help_;
    std::unique_ptr<MenuForm> menu_;
    // Built with references to the menu and the help viewer, so both must outlive it. Declaring it
    // after them gives that order on destruction too.
    std::unique_ptr<GameForm> form_;

    template <typename T>
    T* Control(const char* name) {
        // Searches by object name and type through the whole tree below the form, not just its
        // direct children. Asking for QWidget finds a control whatever its class.
        T* control = form_->findChild<T*>(QString::fromLatin1(name));
        if (control == nullptr) {
            // Ends the run at once with the missing name, since callers use the result without a
            // null check.
            qFatal("no control %s", name);
        }
        return control;
    }
    ImageControl* Chart() { return Control<ImageControl>("chartImage"); }
    // Reads the counter on the screen and not the rules' own number, so a form that forgot to
    // update its counter would fail here.
    int Coins() { return Control<DigitCounter>("coinCounter")->Count(); }
    void ClickChart(Qt::MouseButton button, QPoint at) {
        // The point is in the chart widget's own pixels. At 100% these equal picture pixels; at
        // another zoom the caller must scale them first.
        QTest::mouseClick(Chart(), button, {}, at);
    }
    void Click(const char* button) {
        QTest::mouseClick(Control<ImageButton>(button), Qt::LeftButton);
    }

    // The key goes to the form and not to a particular control. The cases that use this wait for
    // the window to become active first.
    void Key(Qt::Key key) { QTest::keyClick(form_.get(), key); }
    // Whether the chart shows the cursor's red frame at picture pixel p's cell.
    bool RedAt(QPoint cell) {
        // The frame's top-left pixel lies one pixel inside the cell's grid
        // lines; cell is any point of the cell's top row band.
        const QImage picture = Chart()->Picture();
        // Columns are 20 pixels wide from x 450, and integer division snaps the point to its
        // column's left edge. For (471, 21), 21 / 20 is 1, so left is 470.
        const int left = 450 + (cell.x() - 450) / 20 * 20;
        const int column = (cell.x() - 450) / 20;
        // The x8, x4 and x2 columns split the same 180 pixels into 6, 3 and 2 rows, which makes
        // their cells 30, 60 and 90 pixels high.
        const int height = column == 0 ? 30 : column == 1 ? 60 : 90;
        // Snaps y to the top of its cell in the same way. In the x8 column y 85 gives 65 / 30 = 2,
        // so top is 80 and the pixel tested below is (451, 81).
        const int top = 20 + (cell.y() - 20) / height * height;
        return picture.pixelColor(left + 1, top + 1) == QColor(Qt::red);
    }
    std::array<bool, 8> Toggles() {
        std::array<bool, 8> checked{};
        // The order is that of the keys 1 to 8 and of Toggle1 to Toggle8 in KeyEffect. Moving a
        // name would make the key test flip the wrong entry.
        const char* names[] = {"indicator.candles",     "indicator.shortAverage",
                               "indicator.longAverage", "indicator.ichimoku",
                               "indicator.volumeRatio", "indicator.rsi",
                               "indicator.psychoLine",  "indicator.stochastics"};
        for (std::size_t i = 0; i < checked.size(); ++i) {
            checked[i] = Control<ImageToggle>(names[i])->Checked();
        }
        return checked;
    }

    // The menu's Start: the game screen shows its waiting page.
    void PressStart() {
        // The button belongs to the menu, so it is looked up there; Control() searches only the
        // game form.
        menu_->show();
        QTest::mouseClick(menu_->findChild<ImageButton*>(QStringLiteral("startButton")),
                          Qt::LeftButton);
    }
    // Start, then the first question, one second later.
    bool StartGame() {
        PressStart();
        // Runs the event loop until the question opens, with ample time over the one second it
        // needs. On a timeout it returns false, which is why callers wrap StartGame in QVERIFY.
        return QTest::qWaitFor(
            [&] { return form_->Game().phase() == velmora::screens::Phase::Question; }, 5000);
    }

  private slots:
    // Once for the whole run, before a case asks an image control for its accessible interface.
    void initTestCase() { velmora::controls::InstallImageControlAccessibility(); }
    void init() {
        // The settings folder must be in place before the form is built, because a new form takes
        // its toggles from the kept settings.
        settings_ = std::make_unique<SettingsFolder>();
        // Writing the list afresh removes the "O" and "X" marks that an earlier case may have
        // saved into it.
        dir_.Write("Data/MMst.dat", kMasterList);
        dir_.Write("Data/W1001T.dat",
                   velmora::testing::WanderingWeeklyFile(1000, 150, "1001", "T"));
        dir_.Write("Data/W1002T.dat",
                   velmora::testing::WanderingWeeklyFile(2000, 150, "1002", "T"));
        // The program path is made up. The help page is looked for beside it, so opening help
        // leads to a message that names the path.
        menu_ = std::make_unique<MenuForm>(help_, QStringLiteral("/opt/velmora/bin/velmora"));
        form_ = std::make_unique<GameForm>(*menu_, help_, dir_.path() / "Data");
        // The form needs the menu to be constructed, so the menu can learn of the form only
        // afterwards. Without this call Start would have no game screen to open.
        menu_->SetGameScreen(form_.get());
    }
    void cleanup() {
        // The reverse of init: the form refers to the menu and goes first, and the settings folder
        // goes once neither window is left.
        form_.reset();
        menu_.reset();
        settings_.reset();
    }

    // What a player sees: exactly these controls, each with its middle inside
    // the window (the exit picture's last row lies one pixel below the
    // bottom edge, as always), none covering another, each named for a
    // screen reader.
    void thePlayerSeesEachControlApartAndNamed() {
        PressStart();
        QMap<QString, QRect> shown;
        // Direct children only, since the parts inside a composite control are not controls of
        // their own here. Hidden ones are skipped, so the game summary must not appear in the list
        // below.
        for (QWidget* child : form_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (child->isVisible()) {
                // Keyed by object name, which gives sorted keys to compare and a name to print
                // when a check fails.
                shown.insert(child->objectName(), child->geometry());
                QVERIFY2(!child->accessibleName().isEmpty(), qPrintable(child->objectName()));
            }
        }
        const QStringList expected{"answerResult",
                                   "exitButton",
                                   "answerButton",
                                   "resetButton",
                                   "csvButton",
                                   "coinCounter",
                                   "chartImage",
                                   "indicator.candles",
                                   "indicator.ichimoku",
                                   "indicator.longAverage",
                                   "indicator.psychoLine",
                                   "indicator.rsi",
                                   "indicator.shortAverage",
                                   "indicator.stochastics",
                                   "indicator.volumeRatio",
                                   "helpMark"};
        // The map's keys come sorted, whatever the names are.
        QStringList sortedExpected = expected;
        sortedExpected.sort();
        QCOMPARE(shown.keys(), sortedExpected);
        for (auto it = shown.cbegin(); it != shown.cend(); ++it) {
            QVERIFY2(form_->rect().contains(it.value().center()), qPrintable(it.key()));
            // Starting after the current entry tests each pair once and no control against itself:
            // 16 controls make 16 * 15 / 2 = 120 pairs.
            for (auto other = std::next(it); other != shown.cend(); ++other) {
                QVERIFY2(!it.value().intersects(other.value()),
                         qPrintable(it.key() + QStringLiteral(" / ") + other.key()));
            }
        }
        // The game screen's one staggered detail: three toggles sit two pixels lower.
        QCOMPARE(shown["indicator.ichimoku"].top(), shown["indicator.candles"].top() + 2);
        // The toggles' top edges are compared with each other and not with fixed numbers, so
        // moving the whole row would not break this.
        QCOMPARE(shown["indicator.stochastics"].top(), shown["indicator.rsi"].top() + 2);
    }

    void theWindowIsRoundedAndStacksItsControlsInCreationOrder() {
        // The size is already right before the window is first shown.
        QCOMPARE(form_->size(), QSize(543, 443));
        PressStart();
        // The mask is compared after Start has shown the window, against a region computed anew
        // for the same size.
        QCOMPARE(form_->mask(), velmora::app::RoundedRegion(QSize(543, 443)));
        QStringList stacking;
        // No visibility filter here, unlike the case above: the children's order is what counts,
        // so the hidden gameSummary belongs in the list. The menu button is missing because it is
        // not a direct child.
        for (const QWidget* child : form_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            stacking.append(child->objectName());
        }
        QCOMPARE(stacking, (QStringList{"chartImage", "resetButton", "answerButton", "exitButton",
                                        "csvButton", "indicator.candles", "indicator.shortAverage",
                                        "indicator.longAverage", "indicator.ichimoku",
                                        "indicator.volumeRatio", "indicator.rsi",
                                        "indicator.psychoLine", "indicator.stochastics",
                                        "coinCounter", "helpMark", "answerResult", "gameSummary"}));
        auto* help = Control<velmora::controls::ClickLabel>("helpMark");
        // This is the full-width question mark, a different character from the ASCII one.
        QCOMPARE(help->text(), QStringLiteral("？"));
        QVERIFY(help->font().bold() && help->font().italic());
        QCOMPARE(help->font().pixelSize(), 24);
    }

    // Each row gives the toggle's object name, the common stem of its two pictures and its state
    // in a form that has no kept settings.
    void togglesStartWithCandlesAveragesAndIchimokuChecked_data() {
        QTest::addColumn<QString>("toggle");
        QTest::addColumn<QString>("stem");
        QTest::addColumn<bool>("checked");
        QTest::newRow("candles") << "indicator.candles"
                                 << "CANDLE" << true;
        QTest::newRow("short average") << "indicator.shortAverage"
                                       << "IDOS" << true;
        QTest::newRow("long average") << "indicator.longAverage"
                                      << "IDOL" << true;
        QTest::newRow("Ichimoku") << "indicator.ichimoku"
                                  << "FSPAN" << true;
        QTest::newRow("volume ratio") << "indicator.volumeRatio"
                                      << "VR" << false;
        QTest::newRow("RSI") << "indicator.rsi"
                             << "RSI" << false;
        QTest::newRow("psychological line") << "indicator.psychoLine"
                                            << "PSYCHO" << false;
        QTest::newRow("stochastics") << "indicator.stochastics"
                                     << "SK" << false;
    }
    void togglesStartWithCandlesAveragesAndIchimokuChecked() {
        QFETCH(QString, toggle);
        QFETCH(QString, stem);
        QFETCH(bool, checked);
        // The temporary byte array lives until the end of this statement, which is long enough for
        // the lookup to use its characters.
        auto* control = Control<ImageToggle>(toggle.toLatin1().constData());
        QCOMPARE(control->Checked(), checked);
        // The first letter of the picture's name tells the state: candles, checked, shows HCANDLE,
        // and the volume ratio, unchecked, shows CVR.
        QCOMPARE(control->Picture(), LoadResourceBitmap((checked ? "H" : "C") + stem));
    }

    void aChartViewHidesTheGameControlsAndAGameShowsThemAgain() {
        EditorStandIn editor;
        Navigator navigator;
        navigator.Place(ScreenId::Editor,
                        {.screen = [&editor]() -> WindowShell* { return &editor; }, .ready = {}});
        form_->SetNavigator(navigator);
        // The view has to be chosen before the form is shown; after that the form opens as a chart
        // view and not as a game.
        form_->PrepareChartView(1);
        form_->show();
        // The chart is filled some time after show(). The week count reaching 140 is the sign that
        // it can be examined.
        QVERIFY(QTest::qWaitFor([&] { return form_->Game().shownWeeks() == 140; }, 5000));
        for (const char* gameOnly : {"answerButton", "resetButton", "coinCounter"}) {
            // Looked up as plain widgets, since buttons and a counter are mixed in the list and
            // only their visibility matters.
            QVERIFY2(!Control<QWidget>(gameOnly)->isVisible(), gameOnly);
        }
        for (const char* always :
             {"csvButton", "exitButton", "indicator.volumeRatio", "chartImage"}) {
            QVERIFY2(Control<QWidget>(always)->isVisible(), always);
        }

        // A toggle redraws the view: the volume ratio line appears.
        const QImage before = Chart()->Picture();
        // The volume ratio starts unchecked, so this click can only add its line.
        QTest::mouseClick(Control<ImageToggle>("indicator.volumeRatio"), Qt::LeftButton);
        QVERIFY(Chart()->Picture() != before);

        // Exit returns to the editor and writes nothing.
        Click("exitButton");
        QVERIFY(editor.isVisible());
        QVERIFY(!form_->isVisible());
        // A chart view leaves no marks, so the list must be byte for byte what init wrote.
        QCOMPARE(dir_.Read("Data/MMst.dat"), kMasterList);

        // The same form object now goes from chart view to game. Controls hidden for the view have
        // to come back without a new form.
        QVERIFY(StartGame());
        for (const char* gameOnly : {"answerButton", "resetButton", "coinCounter"}) {
            QVERIFY2(Control<QWidget>(gameOnly)->isVisible(), gameOnly);
        }
    }

    void aToggleRedrawsTheWholeChartFromTheToggles() {
        QVERIFY(StartGame());
        const QImage chart = Chart()->Picture();
        // A click over the week columns writes that week's figures.
        ClickChart(Qt::LeftButton, {200, 100});
        QVERIFY(Chart()->Picture() != chart);

        auto* toggle = Control<ImageToggle>("indicator.volumeRatio");
        // Two clicks bring the toggle back to its first state. What may differ from the stored
        // chart is then only the figures written by the click, and the redraw must have removed
        // them.
        QTest::mouseClick(toggle, Qt::LeftButton);
        QTest::mouseClick(toggle, Qt::LeftButton);
        QVERIFY(!toggle->Checked());
        // Each redraw starts from a blank page, so the plain chart is back.
        QCOMPARE(Chart()->Picture(), chart);
        // The hourglass must not outlast the redraw.
        QCOMPARE(QApplication::overrideCursor(), nullptr);
    }

    // Tab walks the controls the player sees, never the check boxes below the
    // window, and the control that has the focus shows a yellow frame.
    void theKeyboardFocusWalksTheVisibleControlsAndShows() {
        QVERIFY(StartGame());
        // Keyboard focus moves only in an active window, and activation arrives some time after
        // the window is shown.
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
        QStringList order;
        // Thirteen controls take the focus, so the fourteenth Tab must come back to the chart.
        // That shows the walk is closed and that nothing else is in it, such as the counter or the
        // help mark.
        for (int step = 0; step < 14; ++step) {
            QTest::keyClick(form_.get(), Qt::Key_Tab);
            QWidget* focus = QApplication::focusWidget();
            QVERIFY(focus != nullptr);
            order.append(focus->objectName());
        }
        QCOMPARE(order, (QStringList{
                            "chartImage", "resetButton", "answerButton", "exitButton", "csvButton",
                            "indicator.candles", "indicator.shortAverage", "indicator.longAverage",
                            "indicator.ichimoku", "indicator.volumeRatio", "indicator.rsi",
                            "indicator.psychoLine", "indicator.stochastics", "chartImage"}));
        // The board has the focus: its cursor shows on the top x8 cell, and
        // Space stakes there.
        QVERIFY(RedAt(X8Cell(0)));
        // One coin leaves the ten the game starts with. The stake lands in stakes[0][0], the first
        // index being the column (0 for x8) and the second the row.
        QTest::keyClick(Chart(), Qt::Key_Space);
        QCOMPARE(Coins(), 9);
        QCOMPARE(form_->Game().board().picture().stakes[0][0], 1);
        QTest::keyClick(form_.get(), Qt::Key_Tab);
        auto* reset = Control<ImageButton>("resetButton");
        const QImage focused = reset->grab().toImage();
        // The corner pixel belongs to the focus frame, so a single pixel is enough to tell whether
        // the frame is drawn.
        QCOMPARE(focused.pixelColor(0, 0), QColor(Qt::yellow));
        QTest::keyClick(form_.get(), Qt::Key_Tab);
        // The focus has moved on to the next control, and the frame must have gone with it.
        QVERIFY(reset->grab().toImage().pixelColor(0, 0) != QColor(Qt::yellow));

        // Space presses the focused control: here the VR toggle, not a stake.
        auto* vr = Control<ImageToggle>("indicator.volumeRatio");
        // The focus is set directly, to avoid eight more Tabs, but with the reason that a real Tab
        // would give.
        vr->setFocus(Qt::TabFocusReason);
        QTest::keyClick(vr, Qt::Key_Space);
        QVERIFY(vr->Checked());
        // Still the nine coins left by the stake above, so the key was not also taken by the
        // board.
        QCOMPARE(Coins(), 9);
    }

    void aGamePlayedThroughTheWidgetsSavesItsMarksOnExit() {
        QVERIFY(StartGame());
        // Starting a game replaces the menu, so the two windows are not visible together.
        QVERIFY(!menu_->isVisible());
        QCOMPARE(Coins(), 10);

        // A coin on every x8 cell; one taken back and placed again.
        for (int row = 0; row < 6; ++row) {
            ClickChart(Qt::LeftButton, X8Cell(row));
        }
        // Six coins on six cells: 10 - 6 = 4.
        QCOMPARE(Coins(), 4);
        ClickChart(Qt::RightButton, X8Cell(0));
        QCOMPARE(Coins(), 5);
        ClickChart(Qt::LeftButton, X8Cell(0));
        QCOMPARE(Coins(), 4);

        // The answer falls in one x8 band: eight coins back.
        const int answered = form_->Game().currentRow().value();
        Click("answerButton");
        QCOMPARE(form_->Game().phase(), velmora::screens::Phase::Answer);
        // The one winning coin pays eight on top of the four still held: 4 + 8 = 12. The five
        // other coins are lost.
        QCOMPARE(Coins(), 12);
        QCOMPARE(Control<ImageButton>("answerButton")->NormalImage(), QStringLiteral("CNEXT"));

        // The answered stock is won, so Next asks the other one.
        Click("answerButton");
        QCOMPARE(form_->Game().phase(), velmora::screens::Phase::Question);
        // With two stocks, 1 - answered is the other row: 0 gives 1, and 1 gives 0.
        QCOMPARE(form_->Game().currentRow(), std::optional<int>(1 - answered));
        QCOMPARE(Control<ImageButton>("answerButton")->NormalImage(), QStringLiteral("CANSWER"));

        Click("exitButton");
        QVERIFY(menu_->isVisible());
        QVERIFY(!form_->isVisible());
        std::string expected = kMasterList;
        // A stock's mark is the first character of its line. Row 0 is at index 0 and row 1 just
        // after the first newline, at index 35. The second stock was asked but not answered, so
        // its "-" stays.
        expected[answered == 0 ? 0 : kMasterList.find("\n") + 1] = 'O';
        QCOMPARE(dir_.Read("Data/MMst.dat"), expected);
    }

    // The line under the chart says what each answer brought; Game Over
    // keeps its banner, trades Answer and Reset for the way to the menu and
    // sums the game up.
    void eachAnswerSaysItsResultAndGameOverSumsTheGameUp() {
        QVERIFY(StartGame());
        auto* line = Control<QLabel>("answerResult");
        // Exists from the start but stays hidden until Game Over, so it can be looked up now and
        // watched throughout.
        auto* toMenu = Control<QPushButton>("menuButton");
        QVERIFY(line->text().isEmpty());
        for (int row = 0; row < 6; ++row) {
            ClickChart(Qt::LeftButton, X8Cell(row));
        }
        Click("answerButton");
        // The text gives the payout and the whole stake, not the difference: 8 came back for 6, so
        // 10 coins became 12.
        QCOMPARE(line->text(), QStringLiteral("Won 8 on 6 staked."));
        Click("answerButton");
        QCOMPARE(form_->Game().phase(), velmora::screens::Phase::Question);
        // Next opens a new question, and the last result must not stand beside it.
        QVERIFY(line->text().isEmpty());

        // Every coin on two x8 bands the answer misses; a cell holds nine.
        const auto& weeks = form_->Game().weeks();
        // The price scale is built from the question's own weeks, so the test can work out where
        // the answer will fall before it is shown.
        const auto scale = velmora::market::ClassicBandsFor(weeks);
        QVERIFY(scale.has_value());
        // Turns the closing price's height in the chart into an x8 row. At y 95, for example, (95
        // - 20) / 30 gives row 2.
        const int answerRow = (velmora::chart::PriceY(*scale, weeks[150].close) - 20) / 30;
        // Normally rows 0 and 5. If the answer falls in row 0 the pair is 1 and 5, and if it falls
        // in row 5 the pair is 0 and 4, so the two rows differ from each other and from the
        // answer.
        const int first = answerRow == 0 ? 1 : 0;
        const int second = answerRow == 5 ? 4 : 5;
        // Twelve coins go down two a round, so they are used up after six rounds with six on each
        // cell. The last three rounds click with no coins left and must stake nothing.
        for (int coin = 0; coin < 9; ++coin) {
            ClickChart(Qt::LeftButton, X8Cell(first));
            ClickChart(Qt::LeftButton, X8Cell(second));
        }
        QCOMPARE(Coins(), 0);
        Click("answerButton");
        QCOMPARE(line->text(), QStringLiteral("Lost the 12 staked."));
        // Losing the last coin does not end the game yet. The answer stays on view and the way to
        // the menu appears only after Next.
        QVERIFY(!toMenu->isVisible());
        const QImage answered = Chart()->Picture();
        Click("answerButton");
        // With no coins left, Next opens no further question and the game goes idle.
        QCOMPARE(form_->Game().phase(), velmora::screens::Phase::Idle);
        QVERIFY(Chart()->Picture() != answered);  // the banner
        // The summary on the page, under the banner, which keeps its pixels.
        QVERIFY(line->text().isEmpty());
        auto* summary = Control<QWidget>("gameSummary");
        QVERIFY(summary->isVisible());
        // Two questions were answered and the first was won, hence 1 of 2, or 50%.
        QCOMPARE(Control<QLabel>("summaryFigures")->text(),
                 QStringLiteral("2 questions answered, 1 won (50%)\n0 coins left"));
        // Both are direct children of the form, so their rectangles share one coordinate system
        // and can be compared as they are.
        QVERIFY(Chart()->geometry().contains(summary->geometry()));
        QVERIFY(!Control<ImageButton>("answerButton")->isVisible());
        QVERIFY(!Control<ImageButton>("resetButton")->isVisible());
        QVERIFY(toMenu->isVisible());
        // Answer and Reset are hidden now, so a player using the keyboard needs the focus on the
        // button that leads on.
        QVERIFY(toMenu->hasFocus());
        // The toggles redraw nothing now: out of use, by click and by key.
        auto* candles = Control<velmora::controls::ImageToggle>("indicator.candles");
        // Remembered before the click and the key, so that the check does not depend on which way
        // the toggle stands.
        const bool candlesShown = candles->Checked();
        QVERIFY(!candles->isEnabled());
        QTest::mouseClick(candles, Qt::LeftButton);
        // The key goes to the form and not to the disabled toggle, so the form itself must refuse
        // it.
        QTest::keyClick(form_.get(), Qt::Key_1);
        QCOMPARE(candles->Checked(), candlesShown);
        QCOMPARE(form_->Game().phase(), velmora::screens::Phase::Idle);
        QTest::mouseClick(toMenu, Qt::LeftButton);
        QVERIFY(menu_->isVisible());
        QVERIFY(!form_->isVisible());

        // A new game starts with Answer back and the line empty.
        QVERIFY(StartGame());
        QVERIFY(Control<ImageButton>("answerButton")->isVisible());
        QVERIFY(!toMenu->isVisible());
        // The toggles were disabled at Game Over, and the same form must enable them again.
        QVERIFY(candles->isEnabled());
        QVERIFY(line->text().isEmpty());
    }

    // The same game as above, played with keys alone: the same marks.
    void aGamePlayedWithKeysAloneLeavesTheSameMarks() {
        menu_->show();
        QVERIFY(QTest::qWaitForWindowActive(menu_.get()));
        // Return in the menu does what its Start button does.
        QTest::keyClick(menu_.get(), Qt::Key_Return);
        QVERIFY(QTest::qWaitFor(
            [&] { return form_->Game().phase() == velmora::screens::Phase::Question; }, 5000));
        QVERIFY(!menu_->isVisible());
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));

        // The first arrow shows the cursor on the top x8 cell; a coin on every
        // x8 cell, one taken back and placed again.
        Key(Qt::Key_Up);
        Key(Qt::Key_Space);
        // The cursor is already on row 0 with a coin there. Five steps down then reach row 5,
        // which makes six coins in all.
        for (int row = 1; row < 6; ++row) {
            Key(Qt::Key_Down);
            Key(Qt::Key_Space);
        }
        QCOMPARE(Coins(), 4);
        // The cursor is still on row 5, so this coin comes from the last cell, while the mouse
        // game took its coin back from the first.
        Key(Qt::Key_Backspace);
        QCOMPARE(Coins(), 5);
        Key(Qt::Key_Space);
        QCOMPARE(Coins(), 4);
        for (int row = 0; row < 6; ++row) {
            // The coin count alone would not show where the coins lie, so each x8 cell is checked
            // for exactly one.
            QCOMPARE(form_->Game().board().picture().stakes[0][static_cast<std::size_t>(row)], 1);
        }

        const int answered = form_->Game().currentRow().value();
        // Return stands for the Answer button, which turns into Next, so the same key both answers
        // and goes on.
        Key(Qt::Key_Return);
        QCOMPARE(form_->Game().phase(), velmora::screens::Phase::Answer);
        QCOMPARE(Coins(), 12);
        Key(Qt::Key_Return);
        QCOMPARE(form_->Game().phase(), velmora::screens::Phase::Question);
        QCOMPARE(form_->Game().currentRow(), std::optional<int>(1 - answered));

        // Escape takes the same way out as the exit button, including the saving of the marks.
        Key(Qt::Key_Escape);
        QVERIFY(menu_->isVisible());
        QVERIFY(!form_->isVisible());
        std::string expected = kMasterList;
        // The answered stock was won, so its line's first character becomes "O", as in the mouse
        // game.
        expected[answered == 0 ? 0 : kMasterList.find("\n") + 1] = 'O';
        QCOMPARE(dir_.Read("Data/MMst.dat"), expected);
    }

    // Every key of the game screen, pressed while a question is open.
    void eachKeyDoesWhatItsButtonDoes_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("effect");
        // Key, modifiers and effect are fetched as int columns, so the enums need no registration
        // with Qt's type system. They are cast back where they are used.
        const struct {
            const char* name;
            int key;
            int modifiers;
            KeyEffect effect;
        } rows[] = {
            {"Left", Qt::Key_Left, 0, KeyEffect::CursorOnTopX8},
            {"Right", Qt::Key_Right, 0, KeyEffect::CursorOnTopX4},
            {"Up", Qt::Key_Up, 0, KeyEffect::CursorOnTopX8},
            {"Down", Qt::Key_Down, 0, KeyEffect::CursorOnSecondX8},
            {"Space", Qt::Key_Space, 0, KeyEffect::Stakes},
            {"Backspace", Qt::Key_Backspace, 0, KeyEffect::Unstakes},
            {"Return", Qt::Key_Return, 0, KeyEffect::Answers},
            {"Enter", Qt::Key_Enter, Qt::KeypadModifier, KeyEffect::Answers},
            {"R", Qt::Key_R, 0, KeyEffect::ResetsStakes},
            {"1", Qt::Key_1, 0, KeyEffect::Toggle1},
            {"2", Qt::Key_2, 0, KeyEffect::Toggle2},
            {"3", Qt::Key_3, 0, KeyEffect::Toggle3},
            {"4", Qt::Key_4, 0, KeyEffect::Toggle4},
            {"5", Qt::Key_5, 0, KeyEffect::Toggle5},
            {"6", Qt::Key_6, 0, KeyEffect::Toggle6},
            {"7", Qt::Key_7, 0, KeyEffect::Toggle7},
            {"8", Qt::Key_8, 0, KeyEffect::Toggle8},
            {"Ctrl+S", Qt::Key_S, Qt::ControlModifier, KeyEffect::AsksForCsvFile},
            {"F1", Qt::Key_F1, 0, KeyEffect::OpensHelp},
            {"Esc", Qt::Key_Escape, 0, KeyEffect::Exits},
        };
        for (const auto& row : rows) {
            QTest::newRow(row.name) << row.key << row.modifiers << static_cast<int>(row.effect);
        }
    }
    void eachKeyDoesWhatItsButtonDoes() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, effect);
        QVERIFY(StartGame());
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
        // One coin on the top x8 cell by the mouse, so that there is one to
        // take back or reset.
        ClickChart(Qt::LeftButton, X8Cell(0));
        QCOMPARE(Coins(), 9);
        // Taken after the coin was placed and before the key, so later differences in toggles or
        // picture come from the key.
        const auto toggles = Toggles();
        const QImage before = Chart()->Picture();

        QString csvDialog;
        QTimer closeDialog;
        // The file dialog opened by Ctrl+S keeps keyClick from returning, so it has to be closed
        // from inside its own event loop. For the other keys the timer finds no file dialog and
        // does nothing.
        connect(&closeDialog, &QTimer::timeout, this, [&] {
            if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
                // value(0) gives an empty string if nothing is selected, and the check for ".csv"
                // below would then fail.
                csvDialog = dialog->selectedFiles().value(0);
                dialog->reject();
            }
        });
        closeDialog.start(20);
        QTest::keyClick(form_.get(), static_cast<Qt::Key>(key),
                        static_cast<Qt::KeyboardModifiers>(modifiers));
        // The timer's handler refers to local variables and its work is done once the key has been
        // handled.
        closeDialog.stop();

        const auto keyEffect = static_cast<KeyEffect>(effect);
        // Read straight after the first key, before the cursor cases press a second one.
        const auto phase = form_->Game().phase();
        switch (keyEffect) {
            case KeyEffect::CursorOnTopX8:
            case KeyEffect::CursorOnTopX4:
            case KeyEffect::CursorOnSecondX8: {
                // The first key shows the cursor; the second moves it.
                QCOMPARE(RedAt(X8Cell(0)), true);
                // Left and Up find the cursor at the edge and leave it on the top x8 cell. Right
                // moves it one column, to the x4 cell at (471, 21), and Down moves it one row, to
                // (455, 55).
                QTest::keyClick(form_.get(), static_cast<Qt::Key>(key));
                const QPoint cell = keyEffect == KeyEffect::CursorOnTopX8   ? X8Cell(0)
                                    : keyEffect == KeyEffect::CursorOnTopX4 ? QPoint(471, 21)
                                                                            : X8Cell(1);
                QVERIFY(RedAt(cell));
                QCOMPARE(Coins(), 9);
                break;
            }
            case KeyEffect::Stakes:
                QCOMPARE(Coins(), 8);
                // The mouse placed one coin here and Space added another to the same cell: 10 - 2
                // = 8 coins remain.
                QCOMPARE(form_->Game().board().picture().stakes[0][0], 2);
                QVERIFY(RedAt(X8Cell(0)));
                break;
            case KeyEffect::Unstakes:
                // The first Backspace already takes the coin back, without an arrow key before it
                // to show the cursor.
                QCOMPARE(Coins(), 10);
                QCOMPARE(form_->Game().board().picture().stakes[0][0], 0);
                break;
            case KeyEffect::Answers:
                QCOMPARE(phase, velmora::screens::Phase::Answer);
                break;
            case KeyEffect::ResetsStakes:
                QCOMPARE(Coins(), 10);
                QCOMPARE(form_->Game().board().StakeSum(), 0);
                break;
            case KeyEffect::Toggle1:
            case KeyEffect::Toggle2:
            case KeyEffect::Toggle3:
            case KeyEffect::Toggle4:
            case KeyEffect::Toggle5:
            case KeyEffect::Toggle6:
            case KeyEffect::Toggle7:
            case KeyEffect::Toggle8: {
                // Key 4, for example, gives Toggle4 - Toggle1 = 3, and entry 3 of Toggles() is
                // Ichimoku.
                const auto index = static_cast<std::size_t>(effect - int(KeyEffect::Toggle1));
                auto expected = toggles;
                expected[index] = !expected[index];
                // The whole array is compared, so a key that also changed another toggle would
                // fail.
                QCOMPARE(Toggles(), expected);
                QVERIFY(Chart()->Picture() != before);
                // The rules draw what the toggles show, and the choice is kept.
                const auto kept = velmora::app::ProgramSettings().Toggles();
                QCOMPARE(form_->Game().toggles(), kept);
                break;
            }
            case KeyEffect::AsksForCsvFile:
                QVERIFY(csvDialog.endsWith(QStringLiteral(".csv")));
                break;
            case KeyEffect::OpensHelp:
                // The made-up program path has no help page beside it, so help shows up as a
                // message box that is a child of the form. It does not block the key press, and it
                // is still there to be counted.
                QCOMPARE(form_->findChildren<QMessageBox*>().size(), 1);
                break;
            case KeyEffect::Exits:
                QVERIFY(!form_->isVisible());
                QVERIFY(menu_->isVisible());
                break;
        }
        // Only answering and leaving may end the question. The other keys must leave it open
        // whatever else they do.
        if (keyEffect != KeyEffect::Answers && keyEffect != KeyEffect::Exits) {
            QCOMPARE(phase, velmora::screens::Phase::Question);
        }
    }

    // A key does nothing where its button or the board would do nothing.
    void boardKeysDoNothingOnceTheAnswerIsShown() {
        QVERIFY(StartGame());
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
        // One coin is staked so that Backspace and R would have something to take back if they
        // still worked.
        ClickChart(Qt::LeftButton, X8Cell(0));
        Key(Qt::Key_Return);
        QCOMPARE(form_->Game().phase(), velmora::screens::Phase::Answer);
        const QImage answered = Chart()->Picture();
        const int coins = Coins();
        for (const Qt::Key key : {Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right,
                                  Qt::Key_Space, Qt::Key_Backspace, Qt::Key_R}) {
            Key(key);
            // Comparing the whole picture also catches a cursor frame that appears without moving
            // a coin.
            QCOMPARE(Chart()->Picture(), answered);
            QCOMPARE(Coins(), coins);
        }
        QCOMPARE(form_->Game().phase(), velmora::screens::Phase::Answer);
    }

    void returnDoesNothingInAChartViewWhereAnswerIsHidden() {
        EditorStandIn editor;
        Navigator navigator;
        navigator.Place(ScreenId::Editor,
                        {.screen = [&editor]() -> WindowShell* { return &editor; }, .ready = {}});
        form_->SetNavigator(navigator);
        form_->PrepareChartView(1);
        form_->show();
        QVERIFY(QTest::qWaitFor([&] { return form_->Game().shownWeeks() == 140; }, 5000));
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
        Key(Qt::Key_Return);
        QVERIFY(form_->isVisible());
        // Return must not start a game or leave the view merely because its button is hidden.
        QCOMPARE(form_->Game().phase(), velmora::screens::Phase::ChartView);
        Key(Qt::Key_Escape);
        QVERIFY(!form_->isVisible());
        QVERIFY(editor.isVisible());
    }

    // Without keys, the chart is exactly the rules' chart: no cursor frame.
    void theMouseAloneSeesTheRulesChartUnchanged() {
        QVERIFY(StartGame());
        ClickChart(Qt::LeftButton, X8Cell(2));
        // The right side is built afresh from the rules' bitmap, so a frame or other mark added by
        // the form would show as a difference.
        QCOMPARE(Chart()->Picture(), velmora::app::ChartImage(form_->Game().chartBitmap()));
    }

    // At every zoom a click lands on the cell under the pointer.
    void aClickStakesOnTheCellUnderItAtEveryZoom_data() {
        QTest::addColumn<int>("zoom");
        QTest::newRow("150%") << 150;
        QTest::newRow("200%") << 200;
        QTest::newRow("300%") << 300;
    }
    void aClickStakesOnTheCellUnderItAtEveryZoom() {
        QFETCH(int, zoom);
        // Set before the game starts, so the chart is shown and clicked at the new size from the
        // beginning.
        form_->SetZoom(zoom);
        const double scale = zoom / 100.0;
        // Half pixels round up: at 150% the width 543 becomes 814.5 and then 815, and the height
        // 443 becomes 664.5 and then 665.
        QCOMPARE(form_->size(), QSize(qRound(543 * scale), qRound(443 * scale)));
        QVERIFY(StartGame());
        QCOMPARE(Chart()->size(), QSize(qRound(510 * scale), qRound(360 * scale)));
        // Cells by their picture pixels: the x8 rows' first and last pixel
        // rows, x4's middle row, x2's lower row.
        const struct {
            // Each entry gives a picture pixel and the column and row it must stake. For (480,
            // 100), x lies in the x4 column and (100 - 20) / 60 is 1, its middle row.
            QPoint pixel;
            int column;
            int row;
        } cells[] = {{{451, 21}, 0, 0},
                     {{469, 49}, 0, 0},
                     {{451, 50 + 1}, 0, 1},
                     {{480, 100}, 1, 1},
                     {{509, 199}, 2, 1}};
        int staked = 0;
        for (const auto& cell : cells) {
            // The middle of that picture pixel on the screen.
            const QPoint at(int((cell.pixel.x() + 0.5) * scale),
                            int((cell.pixel.y() + 0.5) * scale));
            ClickChart(Qt::LeftButton, at);
            ++staked;
            // Checked for more than zero and not for one, because the first two entries hit the
            // same cell.
            QCOMPARE(form_->Game().board().picture().stakes[static_cast<std::size_t>(cell.column)]
                                                           [static_cast<std::size_t>(cell.row)] > 0,
                     true);
            // The sum grows by one with each click, so none was lost and none counted twice.
            QCOMPARE(form_->Game().board().StakeSum(), staked);
        }
        // The cell's first and last pixel rows both staked on it, so it holds two coins.
        QCOMPARE(form_->Game().board().picture().stakes[0][0], 2);
        // The picture is the chart, pixel for pixel, scaled up.
        const QImage shown = Chart()->grab().toImage();
        const QImage picture = Chart()->Picture();
        // Only at whole factors does a picture pixel cover a whole number of screen pixels, so
        // 150% is left out here.
        if (zoom % 100 == 0) {
            const int factor = zoom / 100;
            for (const QPoint p : {QPoint(0, 0), QPoint(455, 25), QPoint(200, 150)}) {
                // Each picture pixel must fill a square block of its own colour. At 300% the pixel
                // (455, 25) covers x 1365 to 1367 and y 75 to 77.
                for (int dy = 0; dy < factor; ++dy) {
                    for (int dx = 0; dx < factor; ++dx) {
                        QCOMPARE(shown.pixel(p.x() * factor + dx, p.y() * factor + dy),
                                 picture.pixel(p));
                    }
                }
            }
        }
    }

    void theTogglesAreRememberedForTheNextStart() {
        // One toggle is switched on and another off, so that both directions are seen to be kept.
        QTest::mouseClick(Control<ImageToggle>("indicator.volumeRatio"), Qt::LeftButton);
        QTest::mouseClick(Control<ImageToggle>("indicator.candles"), Qt::LeftButton);
        // The old form is gone before the new one is built, so the new one can know the choice
        // only from the settings, which stay in place within the case.
        form_.reset();
        form_ = std::make_unique<GameForm>(*menu_, help_, dir_.path() / "Data");
        QVERIFY(Control<ImageToggle>("indicator.volumeRatio")->Checked());
        QVERIFY(!Control<ImageToggle>("indicator.candles")->Checked());
        QCOMPARE(Control<ImageToggle>("indicator.volumeRatio")->Picture(),
                 LoadResourceBitmap("HVR"));
        // Starts from the default toggles and changes just the two that were clicked, so the
        // comparison also covers the six left alone.
        auto expected = velmora::market::IndicatorToggles{};
        expected.Set(velmora::market::IndicatorIndex("volumeRatio"), true);
        expected.Set(velmora::market::kCandles, false);
        QCOMPARE(form_->Game().toggles(), expected);
    }

    // Screen readers hear "Answer, button" and "Ichimoku, toggle, on"; the
    // tooltips name the keys.
    void imageControlsHaveNamesRolesStatesAndKeysInTheirTooltips() {
        auto* answer = Control<ImageButton>("answerButton");
        QAccessibleInterface* button = QAccessible::queryAccessibleInterface(answer);
        QVERIFY(button != nullptr);
        QCOMPARE(button->text(QAccessible::Name), QStringLiteral("Answer"));
        QCOMPARE(button->role(), QAccessible::Button);
        QVERIFY(!button->text(QAccessible::Description).isEmpty());
        QCOMPARE(answer->toolTip(), QStringLiteral("Answer (Return)"));

        auto* ichimoku = Control<ImageToggle>("indicator.ichimoku");
        QAccessibleInterface* toggle = QAccessible::queryAccessibleInterface(ichimoku);
        QCOMPARE(toggle->text(QAccessible::Name), QStringLiteral("Ichimoku"));
        // The role is the same as that of a plain button; the checkable state is what marks it as
        // a toggle.
        QCOMPARE(toggle->role(), QAccessible::Button);
        QVERIFY(toggle->state().checkable);
        QVERIFY(toggle->state().checked);
        QCOMPARE(toggle->text(QAccessible::Value), QStringLiteral("on"));
        QCOMPARE(ichimoku->toolTip(), QStringLiteral("Ichimoku (4)"));
        // Assistive tools can press it.
        toggle->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        // The action went through the accessible interface, yet the control itself has changed,
        // and its state and value text follow.
        QVERIFY(!ichimoku->Checked());
        QVERIFY(!toggle->state().checked);
        QCOMPARE(toggle->text(QAccessible::Value), QStringLiteral("off"));

        // Every image control of the screen has a name and a description.
        for (ImageControl* control : form_->findChildren<ImageControl*>()) {
            QVERIFY2(!control->accessibleName().isEmpty(), qPrintable(control->objectName()));
            QVERIFY2(!control->accessibleDescription().isEmpty(),
                     qPrintable(control->objectName()));
        }

        // After the answer the button is Next.
        QVERIFY(StartGame());
        Click("answerButton");
        // The interface fetched before the game is asked again, so the name has to follow the
        // button's present meaning and not be fixed at the start.
        QCOMPARE(button->text(QAccessible::Name), QStringLiteral("Next"));
    }

    void anAnswerThroughTheWidgetsIsKeptInTheHistory() {
        using velmora::history::HistoryDatabase;
        // The folder outlives each case, and so does its history.
        const auto file = HistoryDatabase::FileIn(dir_.path() / "Data");
        // Cases that ran earlier may have left answers in the same file, so the test counts from
        // here. The database object is a temporary and is gone at the end of the line.
        const std::size_t before = HistoryDatabase(file).Answers().size();
        QVERIFY(StartGame());
        for (int row = 0; row < 6; ++row) {
            ClickChart(Qt::LeftButton, X8Cell(row));
        }
        // Noted while the question is open, to be compared with the stored answer.
        const std::string code = form_->Game().stock().code;
        Click("answerButton");
        QCOMPARE(Coins(), 12);
        // Written behind the screen, soon after.
        QTRY_COMPARE(HistoryDatabase(file).Answers().size(), before + 1);
        const auto answers = HistoryDatabase(file).Answers();
        // The new answer is the last in the list.
        QCOMPARE(answers.back().code, code);
        QCOMPARE(answers.back().mode, velmora::history::Mode::Classic);
        QCOMPARE(answers.back().payout, 8.0);
        // Stored after the payout: 10 - 6 + 8 = 12.
        QCOMPARE(answers.back().coinsAfter, 12.0);
        QCOMPARE(velmora::history::StakeSum(answers.back()), 6);
    }

    void anExitThatCannotSaveOffersRetryLeaveAndStay_data() {
        // The object name of the box's button to press; with it goes whether the form is left
        // afterwards. Retry is only checked for being offered.
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("left");
        QTest::newRow("stay") << QStringLiteral("stay") << false;
        QTest::newRow("leave without saving") << QStringLiteral("leave") << true;
    }
    void anExitThatCannotSaveOffersRetryLeaveAndStay() {
        QFETCH(QString, button);
        QFETCH(bool, left);
        QVERIFY(StartGame());
        Click("answerButton");  // marks the stock "X" in memory
        // A link where the save lock belongs: the save fails, for root too.
        const auto lock = dir_.path() / "Data" / ".velmora-save.lock";
        // A lock file may remain from an earlier save, and a link cannot be created where a file
        // already stands.
        std::filesystem::remove(lock);
        std::filesystem::create_symlink(dir_.path() / "elsewhere", lock);
        QStringList buttons;
        QString text;
        // Queued before Exit is clicked, since that click returns only once the question is
        // answered.
        QTimer::singleShot(0, this, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr) {
                return;
            }
            text = box->text();
            for (QAbstractButton* b : box->buttons()) {
                buttons << b->text();
            }
            // Found by object name, so the choice does not hang on the button's wording or its
            // place in the box.
            box->findChild<QAbstractButton*>(button)->click();
        });
        Click("exitButton");
        // The data folder is shared, so the link must go before another case tries to save.
        std::filesystem::remove(lock);
        buttons.sort();  // the platform lays the roles out in its own order
        QCOMPARE(buttons, (QStringList{QStringLiteral("Leave without saving the marks"),
                                       QStringLiteral("Retry"), QStringLiteral("Stay")}));
        QVERIFY2(text.contains(QStringLiteral("The marks could not be saved.")), qPrintable(text));
        // Leaving shows the menu and hides the form, and staying does the opposite. In both cases
        // the list keeps its old bytes, as checked below.
        QCOMPARE(menu_->isVisible(), left);
        QCOMPARE(form_->isVisible(), !left);
        QCOMPARE(dir_.Read("Data/MMst.dat"), kMasterList);
    }

    void closingTheWindowIsTheExit() {
        QVERIFY(StartGame());
        const int answered = form_->Game().currentRow().value();
        Click("answerButton");  // no stake: the stock is marked "X"
        // Closing the window has to save the marks and show the menu, just as the exit button
        // does.
        form_->close();
        QVERIFY(!form_->isVisible());
        QVERIFY(menu_->isVisible());
        std::string expected = kMasterList;
        // The position is worked out as for "O", but the answer was given without a stake, so the
        // mark is "X".
        expected[answered == 0 ? 0 : kMasterList.find("\n") + 1] = 'X';
        QCOMPARE(dir_.Read("Data/MMst.dat"), expected);
    }

    void theQuestionMarkOpensTheMenusHelpFile() {
        QTest::mouseClick(Control<velmora::controls::ClickLabel>("helpMark"), Qt::LeftButton);
        // The help page is not beside the menu's made-up program path: the
        // message names the file the menu set.
        const QList<QMessageBox*> boxes = form_->findChildren<QMessageBox*>();
        // The box does not block the click, so it can be counted and read afterwards. It is a
        // child of the form and goes with it in cleanup.
        QCOMPARE(boxes.size(), 1);
        // The page's path is the program's path with ".html" added, so the menu's setting has
        // reached this form through the shared viewer.
        QVERIFY(boxes[0]->text().contains(QStringLiteral("/opt/velmora/bin/velmora.html")));
    }

    void theCsvCommandProposesTheStocksNameAndSavesTheShownWeeks_data() {
        // The interface language decides the filters' wording, while the chosen filter decides the
        // header and its encoding. All four combinations are run to show that the two are
        // independent.
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("expectedFilters");
        // The filter chosen in the dialog; the first is the default.
        QTest::addColumn<int>("choice");
        QTest::addColumn<QByteArray>("header");
        const QStringList japanese{"CSV(*.CSV)", "CSV UTF-8・英語の見出し(*.CSV)", "すべて(*.*)"};
        const QStringList english{"CSV (*.CSV)", "CSV, UTF-8 with English headers (*.CSV)",
                                  "All files (*)"};
        // 日付,始,高,安,終,出来,調整係数 in Shift-JIS.
        const QByteArray shiftJis(
            "\x93\xfa\x95\x74,\x8e\x6e,\x8d\x82,\x88\xc0,\x8f\x49,\x8f\x6f\x97\x88,"
            "\x92\xb2\x90\xae\x8c\x57\x90\x94\r\n");
        const QByteArray utf8("Date,Open,High,Low,Close,Volume,Adjustment factor\r\n");
        // Choice 0 expects the Japanese header in Shift-JIS and choice 1 the English one in UTF-8,
        // whichever language the dialog speaks.
        QTest::newRow("Japanese") << QStringLiteral("ja") << japanese << 0 << shiftJis;
        QTest::newRow("Japanese, UTF-8") << QStringLiteral("ja") << japanese << 1 << utf8;
        QTest::newRow("English") << QStringLiteral("en") << english << 0 << shiftJis;
        QTest::newRow("English, UTF-8") << QStringLiteral("en") << english << 1 << utf8;
    }
    void theCsvCommandProposesTheStocksNameAndSavesTheShownWeeks() {
        QFETCH(QString, language);
        QFETCH(QStringList, expectedFilters);
        QFETCH(int, choice);
        QFETCH(QByteArray, header);
        velmora::app::UseLanguage(language);
        // A failed check returns from the case early, and the guard still switches back, so the
        // cases after it find English texts.
        const auto speakEnglishAgain =
            qScopeGuard([] { velmora::app::UseLanguage(QStringLiteral("en")); });
        QVERIFY(StartGame());
        const std::string code = form_->Game().stock().code;
        // A file of its own per row: an existing one would ask to be overwritten.
        const std::string file =
            "weeks-" + language.toStdString() + "-" + std::to_string(choice) + ".csv";
        const QString target = QString::fromStdString((dir_.path() / file).string());
        QString proposed;
        QStringList filters;
        QTimer answer;
        // A repeating timer, since the dialog may not be up at the first tick. It runs inside the
        // dialog's event loop while the click on the CSV button is waiting.
        connect(&answer, &QTimer::timeout, this, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr) {
                return;
            }
            // Stopped at the first sight of the dialog, so that a later tick cannot handle it a
            // second time while it closes.
            answer.stop();
            // Read before another name is typed in, as this is the form's own proposal. Only the
            // file name counts, not the folder.
            proposed = QFileInfo(dialog->selectedFiles().value(0)).fileName();
            filters = dialog->nameFilters();
            dialog->selectNameFilter(filters.value(choice));
            // Type the name as a player would: selectFile() can be undone by the
            // folder view the dialog is still filling in the background.
            auto* nameEdit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            if (nameEdit == nullptr) {
                // Without closing the dialog the click below would not return. QFAIL leaves only
                // this handler, not the test case around it.
                dialog->reject();
                QFAIL("the save dialog has no file name field");
            }
            nameEdit->setText(target);
            // QFileDialog makes accept() protected while QDialog has it public. The call is
            // virtual, so the file dialog's own version still runs.
            static_cast<QDialog*>(dialog)->accept();  // through the public slot
        });
        answer.start(20);
        Click("csvButton");
        // The proposal is the stock's code followed by "T.csv", so 1001 gives 1001T.csv.
        QCOMPARE(proposed, QString::fromStdString(code) + QStringLiteral("T.csv"));
        QCOMPARE(filters, expectedFilters);
        // The header and the 140 weeks of the open question.
        const std::string saved = dir_.Read(file);
        // One line end for the header and one for each of the 140 weeks: 141.
        QCOMPARE(static_cast<int>(std::count(saved.begin(), saved.end(), '\n')), 141);
        // Compared as raw bytes, line end included, so a wrong encoding fails even where the text
        // would look the same.
        QVERIFY(saved.starts_with(header.toStdString()));
        QCOMPARE(QApplication::overrideCursor(), nullptr);
    }
};

// Creates the QApplication and runs each private slot as a case. The moc file is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(GameFormTest)
#include "game_form_test.moc"
