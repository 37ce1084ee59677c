// The trainer wired as the program wires it, on a copy of the sample data:
// menu, Train, rounds of ten through the real widgets, the history database
// they leave, a code played again, and back to the menu.

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <set>

#include "app/forms/help_viewer.h"
#include "app/forms/trainer_chart_view.h"
#include "app/startup/program_screens.h"
#include "app/startup/program_settings.h"
#include "controls/image_button.h"
#include "controls/image_control.h"
#include "controls/image_toggle.h"
#include "history/history_database.h"
#include "history/statistics.h"
#include "screens/held_build.h"
#include "screens/trainer_screen.h"
#include "temp_dir.h"
#include "trainer/pool_cache.h"

using velmora::app::ProgramScreens;
using velmora::controls::ImageButton;
using velmora::screens::TrainerPhase;
using velmora::testing::HeldBuild;
using velmora::testing::TempDir;
using Window = std::tuple<std::string, std::string, int>;

namespace {

const std::filesystem::path kSampleData = VELMORA_SAMPLE_DATA;

template <typename T>
T* Control(QWidget& screen, const char* name) {
    T* control = screen.findChild<T*>(QString::fromLatin1(name));
    if (control == nullptr) {
        qFatal("no control %s", name);
    }
    return control;
}

void Click(QWidget& screen, const char* button) {
    QTest::mouseClick(Control<ImageButton>(screen, button), Qt::LeftButton);
}

}  // namespace

class TrainerFlowTest : public QObject {
    Q_OBJECT

  private:
    std::unique_ptr<TempDir> dir_;
    velmora::app::HelpViewer help_;
    std::unique_ptr<ProgramScreens> screens_;
    // The answer to "leave this round?", and how often it was asked.
    bool leaveAnswer_ = true;
    int asked_ = 0;

    const velmora::screens::TrainerScreen& Rules() { return screens_->Trainer().Trainer(); }
    std::vector<Window> RoundWindows() { return Rules().RoundWindowList(); }
    std::vector<velmora::history::AnswerRecord> Answers() {
        return velmora::history::HistoryDatabase(
                   velmora::history::HistoryDatabase::FileIn(dir_->path() / "Data"))
            .Answers();
    }
    velmora::app::TrainerChartView* Chart() {
        return Control<velmora::app::TrainerChartView>(screens_->Trainer(), "chartImage");
    }
    void Stake(QPoint cell, int coins) {
        auto* chart = Chart();
        for (int i = 0; i < coins; ++i) {
            QTest::mouseClick(chart, Qt::LeftButton, Qt::NoModifier, cell);
        }
    }
    // A board cell on the chart image, in the middle of where it is drawn:
    // column 0 (x8), 1 (x4) or 2 (x2), row from the top.
    QPoint Cell(int column, int row) {
        return Chart()->CellCentre(
            {velmora::market::kBoardColumns[static_cast<std::size_t>(column)], row});
    }
    QString Status() { return Control<QLabel>(screens_->Trainer(), "statusLine")->text(); }
    // The price files are read on a thread of their own: a round starts
    // once they are.
    void AwaitPool() { QTRY_VERIFY_WITH_TIMEOUT(Rules().phase() != TrainerPhase::Reading, 10000); }

    // Stakes 2 coins on an x8 band and 1 on the lower x2 half of every
    // question, answers each and moves on.
    void PlayRound() {
        auto& trainer = screens_->Trainer();
        for (int q = 0; q < 10; ++q) {
            QCOMPARE(Rules().phase(), TrainerPhase::Question);
            QCOMPARE(Rules().questionNumber(), q + 1);
            Stake(Cell(0, q % 6), 2);
            Stake(Cell(2, 1), 1);
            QVERIFY(Status().contains(QStringLiteral("Coins to place: 7 of 10")));
            QCOMPARE(trainer.windowTitle(), QStringLiteral("Trainer — Velmora"));
            Click(trainer, "answerButton");
            QCOMPARE(Rules().phase(), q < 9 ? TrainerPhase::Answer : TrainerPhase::RoundOver);
            if (q < 9) {
                Click(trainer, "answerButton");
            }
        }
        // The round's end leaves one New round button: the answer button goes.
        QVERIFY(!Control<ImageButton>(trainer, "answerButton")->isVisible());
        QVERIFY(Control<ImageButton>(trainer, "roundButton")->isVisible());
    }

    void Key(Qt::Key key, int times = 1) {
        for (int i = 0; i < times; ++i) {
            QTest::keyClick(&screens_->Trainer(), key);
        }
    }

    // PlayRound's stakes by keys: the cursor from the top x8 cell.
    void PlayRoundByKeys() {
        for (int q = 0; q < 10; ++q) {
            QCOMPARE(Rules().phase(), TrainerPhase::Question);
            Key(Qt::Key_Up);  // shows the cursor, or stays at the top
            Key(Qt::Key_Left, 2);
            Key(Qt::Key_Up, 6);
            Key(Qt::Key_Down, q % 6);
            Key(Qt::Key_Space, 3);
            Key(Qt::Key_Backspace);
            Key(Qt::Key_Right, 2);
            Key(Qt::Key_Down, 3);
            Key(Qt::Key_Space);
            QVERIFY(Status().contains(QStringLiteral("Coins to place: 7 of 10")));
            Key(Qt::Key_Return);
            QCOMPARE(Rules().phase(), q < 9 ? TrainerPhase::Answer : TrainerPhase::RoundOver);
            if (q < 9) {
                Key(Qt::Key_Return);
            }
        }
    }

  private slots:
    void init() {
        dir_ = std::make_unique<TempDir>();
        std::filesystem::create_directories(dir_->path() / "Data");
        for (const auto& entry : std::filesystem::directory_iterator(kSampleData)) {
            std::filesystem::copy_file(entry.path(),
                                       dir_->path() / "Data" / entry.path().filename());
        }
        screens_ = std::make_unique<ProgramScreens>(
            help_, QStringLiteral("/opt/velmora/bin/velmora"), dir_->path() / "Data");
        screens_->Menu().show();
        QVERIFY(QTest::qWaitForWindowExposed(&screens_->Menu()));
        Click(screens_->Menu(), "trainButton");
        QVERIFY(screens_->Trainer().isVisible());
        QVERIFY(!screens_->Menu().isVisible());
        QCOMPARE(Rules().phase(), TrainerPhase::Start);
        leaveAnswer_ = true;
        asked_ = 0;
        screens_->Trainer().SetLeaveConfirmation([this](std::function<void()> leave) {
            ++asked_;
            if (leaveAnswer_) {
                leave();
            }
        });
    }
    void cleanup() {
        screens_.reset();
        dir_.reset();
    }

    void aRoundOfTenKeepsTenAnswersWithTheirStakes() {
        Click(screens_->Trainer(), "roundButton");
        AwaitPool();
        const std::vector<Window> windows = RoundWindows();
        QCOMPARE(windows.size(), std::size_t{10});
        PlayRound();

        // Answers are written behind the screen: wait until all are stored.
        QTRY_COMPARE_WITH_TIMEOUT(Answers().size(), std::size_t{10}, 10000);
        const auto answers = Answers();
        for (std::size_t q = 0; q < answers.size(); ++q) {
            const auto& a = answers[q];
            QCOMPARE(a.mode, velmora::history::Mode::Trainer);
            QCOMPARE(std::tie(a.code, a.market, a.windowEndLine), windows[q]);
            QCOMPARE(a.cells.size(), std::size_t{11});
            QCOMPARE(a.cells[q % 6].stake, 2);
            QCOMPARE(a.cells[10].stake, 1);
            QCOMPARE(velmora::history::StakeSum(a), 3);
            QCOMPARE(a.challengeCode, Rules().code());
        }
    }

    // The end of a round sums it up over the chart, row by row as kept in
    // the history, and leads to the round again and to the statistics.
    void aRoundEndsWithItsSummaryAndItsWaysOn() {
        auto& trainer = screens_->Trainer();
        Click(trainer, "roundButton");
        AwaitPool();
        const std::vector<Window> windows = RoundWindows();
        const std::string code = Rules().code();
        auto* panel = Control<QWidget>(trainer, "roundSummary");
        QVERIFY(!panel->isVisible());
        PlayRound();
        QVERIFY(panel->isVisible());
        auto* table = Control<QTableWidget>(trainer, "roundTable");
        QTRY_COMPARE_WITH_TIMEOUT(Answers().size(), std::size_t{10}, 10000);
        const auto answers = Answers();
        QCOMPARE(table->rowCount(), 10);
        velmora::history::ReturnFigures figures;
        // Every row names its stock, the two bands staked with their coins,
        // the move and what the stakes paid and earned.
        for (int q = 0; q < 10; ++q) {
            const auto& a = answers[static_cast<std::size_t>(q)];
            figures.Add(a);
            QVERIFY(table->item(q, 1)->text().startsWith(QString::fromStdString(a.code) + " "));
            const QStringList bands = table->item(q, 2)->text().split(QStringLiteral("; "));
            QCOMPARE(bands.size(), 2);
            QVERIFY2(bands[0].endsWith(QStringLiteral(": 2")) || bands[0].endsWith(": 2 ✓"),
                     qPrintable(bands[0]));
            QVERIFY2(bands[1].contains(QStringLiteral(" to 0%: 1")), qPrintable(bands[1]));
            QCOMPARE(table->item(q, 4)->text(), QString::number(a.payout, 'f', 1));
            const double move = (a.answerClose / a.shownClose - 1) * 100;
            QVERIFY(table->item(q, 3)->text().startsWith(move > 0.05    ? QStringLiteral("+")
                                                         : move < -0.05 ? QStringLiteral("−")
                                                                        : QStringLiteral("0")));
            const double result = a.payout - 3;
            QCOMPARE(table->item(q, 5)->text(), (result > 0   ? QStringLiteral("+")
                                                 : result < 0 ? QStringLiteral("−")
                                                              : QString()) +
                                                    QString::number(std::abs(result), 'f', 1));
        }
        // All ten rows show without scrolling.
        QVERIFY(table->visualItemRect(table->item(9, 0)).bottom() <= table->viewport()->height());
        QVERIFY(
            Control<QLabel>(trainer, "roundTitle")->text().contains(QString::fromStdString(code)));
        QTest::mouseClick(Control<QPushButton>(trainer, "summaryCopyButton"), Qt::LeftButton);
        QCOMPARE(QGuiApplication::clipboard()->text(), QString::fromStdString(code));
        const QString verdict = Control<QLabel>(trainer, "roundVerdict")->text();
        QVERIFY2(verdict.contains(
                     QString::fromStdString(velmora::history::FixedTwo(*figures.returnPerCoin))),
                 qPrintable(verdict));
        QVERIFY(verdict.contains(
            QString::fromStdString(velmora::history::FixedTwo(figures.band->low))));

        QTest::mouseClick(Control<QPushButton>(trainer, "replayButton"), Qt::LeftButton);
        AwaitPool();
        QCOMPARE(Rules().phase(), TrainerPhase::Question);
        QCOMPARE(Rules().code(), code);
        QCOMPARE(RoundWindows(), windows);
        QVERIFY(!panel->isVisible());

        PlayRound();
        QVERIFY(panel->isVisible());
        QTest::mouseClick(Control<QPushButton>(trainer, "statisticsButton"), Qt::LeftButton);
        QVERIFY(screens_->Statistics().isVisible());
        QVERIFY(!trainer.isVisible());
        QVERIFY(!screens_->Menu().isVisible());
    }

    void aSecondRoundNeverRepeatsAWindow() {
        Click(screens_->Trainer(), "roundButton");
        AwaitPool();
        const std::vector<Window> first = RoundWindows();
        PlayRound();
        Click(screens_->Trainer(), "roundButton");  // the round is over: a new one
        AwaitPool();
        QCOMPARE(Rules().phase(), TrainerPhase::Question);
        const std::vector<Window> second = RoundWindows();
        QCOMPARE(second.size(), std::size_t{10});
        std::set<Window> all(first.begin(), first.end());
        all.insert(second.begin(), second.end());
        QCOMPARE(all.size(), std::size_t{20});
    }

    void playACodeReplaysTheSameWindows() {
        Click(screens_->Trainer(), "roundButton");
        AwaitPool();
        const std::vector<Window> first = RoundWindows();
        const std::string code = Rules().code();
        PlayRound();

        auto* edit = Control<QLineEdit>(screens_->Trainer(), "codeField");
        QTest::keyClicks(edit, QString::fromStdString(code).toLower());
        Click(screens_->Trainer(), "codeButton");
        AwaitPool();
        QCOMPARE(Rules().phase(), TrainerPhase::Question);
        QCOMPARE(Rules().code(), code);
        QCOMPARE(RoundWindows(), first);
        QCOMPARE(Rules().questionNumber(), 1);
    }

    void aCodeOfOtherPriceFilesIsRefusedWithAMessage() {
        auto* edit = Control<QLineEdit>(screens_->Trainer(), "codeField");
        // The sample data's fingerprint does not end in these bits.
        QTest::keyClicks(edit, QStringLiteral("0000000000"));
        Click(screens_->Trainer(), "codeButton");
        AwaitPool();
        QCOMPARE(Rules().phase(), TrainerPhase::Start);
        auto* box = screens_->Trainer().findChild<QMessageBox*>(QStringLiteral("trainerMessage"));
        QVERIFY(box != nullptr);
        QVERIFY(box->text().contains(QStringLiteral("other price files")));
        box->close();
    }

    // A mistyped code is refused while the round goes on; nothing asks to
    // leave it.
    void aMistypedCodeIsRefusedBeforeTheRoundIsLeft() {
        auto& trainer = screens_->Trainer();
        Click(trainer, "roundButton");
        AwaitPool();
        const std::string code = Rules().code();
        Stake(Cell(0, 2), 2);
        auto* edit = Control<QLineEdit>(trainer, "codeField");
        QTest::keyClicks(edit, QStringLiteral("HELLO12345"));
        Click(trainer, "codeButton");
        QCOMPARE(asked_, 0);
        QCOMPARE(Rules().phase(), TrainerPhase::Question);
        QCOMPARE(Rules().code(), code);
        QCOMPARE(Rules().questionNumber(), 1);
        QCOMPARE(Rules().coinsInHand(), 8);
        auto* box = trainer.findChild<QMessageBox*>(QStringLiteral("trainerMessage"));
        QVERIFY(box != nullptr);
        QVERIFY2(box->text().contains(QStringLiteral("not a round code")), qPrintable(box->text()));
        box->close();
    }

    // Ctrl+C copies the round's code; in the code field it copies what is
    // selected there, and a pasted code plays.
    void theRoundsCodeIsCopiedAndAPastedCodePlays() {
        auto& trainer = screens_->Trainer();
        QVERIFY(QTest::qWaitForWindowActive(&trainer));
        Click(trainer, "roundButton");
        AwaitPool();
        const QString code = QString::fromStdString(Rules().code());
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(&trainer, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), code);
        QVERIFY(Status().contains(code));

        PlayRound();
        Click(trainer, "answerButton");  // another round
        AwaitPool();
        QVERIFY(QString::fromStdString(Rules().code()) != code);
        auto* edit = Control<QLineEdit>(trainer, "codeField");
        QTest::mouseClick(edit, Qt::LeftButton);
        QVERIFY(edit->hasFocus());
        // Pasted as it is often shared: in groups, with a line break.
        QGuiApplication::clipboard()->setText(code.left(5) + QStringLiteral("-") + code.mid(5) +
                                              QStringLiteral("\n"));
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), edit->text());
        QTest::keyClick(edit, Qt::Key_Return);
        QCOMPARE(asked_, 1);
        AwaitPool();
        QCOMPARE(QString::fromStdString(Rules().code()), code);
        QCOMPARE(Rules().questionNumber(), 1);
    }

    // A normal window: asked for 1400 x 1000 it takes it, its chart fills
    // it and is laid out for that size; it maximizes, and its size is kept
    // for the next start.
    void theWindowResizesAndItsChartFillsIt() {
        auto& trainer = screens_->Trainer();
        Click(trainer, "roundButton");
        AwaitPool();
        QVERIFY(trainer.minimumSize() != trainer.maximumSize());
        // It opened at most of the screen, wholly on it; a screen smaller
        // than its smallest size gets that.
        const QRect area = trainer.screen()->availableGeometry();
        if (area.width() >= trainer.minimumWidth() && area.height() >= trainer.minimumHeight()) {
            QVERIFY(trainer.width() >= area.width() * 6 / 10);
            QVERIFY(area.contains(trainer.frameGeometry()));
        } else {
            QCOMPARE(trainer.width(), trainer.minimumWidth());
            QVERIFY(area.contains(trainer.frameGeometry().topLeft()));
        }
        trainer.resize(1400, 1000);
        QTRY_COMPARE(trainer.size(), QSize(1400, 1000));
        auto* chart = Chart();
        QTRY_VERIFY(chart->width() > 1300 && chart->height() > 750);
        const QPoint topCell = Cell(0, 0);  // painted for this size
        const velmora::chart::PaintedChartLayout& layout = chart->Layout();
        QVERIFY(layout.hasChart);
        const double boardRight = layout.cells[10].right;
        QVERIFY2(boardRight > chart->width() - 40 && boardRight <= chart->width(),
                 qPrintable(QString::number(boardRight)));
        QVERIFY(layout.chartBottom > chart->height() - 60);
        QVERIFY(layout.slotWidth * 61 > 0.6 * chart->width());
        Stake(topCell, 1);
        QCOMPARE(Rules().stakes()[0], 1);

        trainer.showMaximized();
        QTRY_VERIFY(trainer.windowState() & Qt::WindowMaximized);
        trainer.showNormal();
        trainer.resize(1300, 900);
        QTRY_COMPARE(trainer.size(), QSize(1300, 900));
        leaveAnswer_ = true;
        Click(trainer, "exitButton");
        QVERIFY(!trainer.isVisible());
        const auto kept =
            velmora::app::ProgramSettings().WindowGeometry(QStringLiteral("TrainerForm"));
        QVERIFY(kept.has_value());
        QWidget probe;
        QVERIFY(probe.restoreGeometry(*kept));
        QCOMPARE(probe.size(), QSize(1300, 900));
    }

    void aRoundByKeysLeavesTheStakesOfTheSameRoundByMouse() {
        QVERIFY(QTest::qWaitForWindowActive(&screens_->Trainer()));
        Click(screens_->Trainer(), "roundButton");
        AwaitPool();
        const std::string code = Rules().code();
        PlayRound();

        // C gives the code field the keys; playing the code takes them back.
        auto* edit = Control<QLineEdit>(screens_->Trainer(), "codeField");
        QVERIFY(!edit->hasFocus());
        Key(Qt::Key_C);
        QVERIFY(edit->hasFocus());
        QTest::keyClicks(edit, QString::fromStdString(code));
        Key(Qt::Key_Return);
        AwaitPool();
        QCOMPARE(Rules().code(), code);
        QVERIFY(!edit->hasFocus());
        PlayRoundByKeys();
        QCOMPARE(edit->text(), QString::fromStdString(code));

        // Answers are written behind the screen: wait until all are stored.
        QTRY_COMPARE_WITH_TIMEOUT(Answers().size(), std::size_t{20}, 10000);
        const auto answers = Answers();
        for (std::size_t q = 0; q < 10; ++q) {
            const auto& byMouse = answers[q];
            const auto& byKeys = answers[q + 10];
            QCOMPARE(std::tie(byKeys.market, byKeys.windowEndLine),
                     std::tie(byMouse.market, byMouse.windowEndLine));
            QCOMPARE(byKeys.cells.size(), byMouse.cells.size());
            for (std::size_t c = 0; c < byMouse.cells.size(); ++c) {
                QCOMPARE(byKeys.cells[c].stake, byMouse.cells[c].stake);
            }
        }
    }

    void keysNeverLandInAControlThePlayerDidNotChoose() {
        auto& trainer = screens_->Trainer();
        QVERIFY(QTest::qWaitForWindowActive(&trainer));
        Click(trainer, "roundButton");
        AwaitPool();
        auto* candles = Control<velmora::controls::ImageToggle>(trainer, "indicator.candles");
        const bool candlesOn = candles->Checked();
        Key(Qt::Key_Space);  // a coin on the board, not a press of a control
        QCOMPARE(candles->Checked(), candlesOn);
        QCOMPARE(Rules().coinsInHand(), 9);
        Key(Qt::Key_1);  // the first indicator, as in the game
        QCOMPARE(candles->Checked(), !candlesOn);
        Key(Qt::Key_R);
        QCOMPARE(Rules().coinsInHand(), 10);

        // Back from the menu the code field does not hold the keys: N starts
        // a round instead of typing into it.
        auto* edit = Control<QLineEdit>(trainer, "codeField");
        Key(Qt::Key_C);
        QVERIFY(edit->hasFocus());
        Key(Qt::Key_Escape);
        QVERIFY(!trainer.isVisible());
        Click(screens_->Menu(), "trainButton");
        QVERIFY(QTest::qWaitForWindowActive(&trainer));
        QVERIFY(!edit->hasFocus());
        const std::string before = Rules().code();
        Key(Qt::Key_N);
        AwaitPool();
        QVERIFY(edit->text().isEmpty());
        QVERIFY(Rules().code() != before);
    }

    // Tab reaches the board: its cursor shows on the top x8 cell, and Space
    // there stakes instead of pressing the chart.
    void tabReachesTheBoard() {
        auto& trainer = screens_->Trainer();
        QVERIFY(QTest::qWaitForWindowActive(&trainer));
        Click(trainer, "roundButton");
        AwaitPool();
        auto* chart = Chart();
        for (int step = 0; step < 20 && QApplication::focusWidget() != chart; ++step) {
            Key(Qt::Key_Tab);
        }
        QCOMPARE(QApplication::focusWidget(), chart);
        QCOMPARE(Chart()->Scene().cursor,
                 std::optional<velmora::market::BoardCell>(
                     velmora::market::BoardCell{velmora::market::BoardColumn::X8, 0}));
        QTest::keyClick(chart, Qt::Key_Space);
        QCOMPARE(Rules().stakes()[0], 1);
        QCOMPARE(Rules().coinsInHand(), 9);
    }

    // Tab goes down the screen as it reads: the round's summary takes the
    // chart's place in the order, the button row follows from left to right.
    void tabFollowsTheScreenFromTopToBottom() {
        auto& trainer = screens_->Trainer();
        QVERIFY(QTest::qWaitForWindowActive(&trainer));
        Click(trainer, "roundButton");
        AwaitPool();
        PlayRound();
        Control<QWidget>(trainer, "indicator.stochastics")->setFocus(Qt::TabFocusReason);
        QStringList reached;
        for (int step = 0; step < 13; ++step) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            reached << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(reached,
                 QStringList({"summaryCopyButton", "replayButton", "reviewButton",
                              "summaryPracticeButton", "statisticsButton", "roundButton",
                              "todayButton", "codeButton", "copyCodeButton", "practiceButton",
                              "resetButton", "exitButton", "indicator.candles"}));
    }

    // A button reached by Tab is pressed by Space and by Return, instead of
    // the screen's keys of those names; once it has gone with the summary,
    // the keys are the screen's again.
    void aFocusedButtonIsPressedBySpaceAndReturn_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Space") << int(Qt::Key_Space);
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("Enter") << int(Qt::Key_Enter);
    }
    void aFocusedButtonIsPressedBySpaceAndReturn() {
        QFETCH(int, key);
        auto& trainer = screens_->Trainer();
        QVERIFY(QTest::qWaitForWindowActive(&trainer));
        Click(trainer, "roundButton");
        AwaitPool();
        PlayRound();
        const std::string code = Rules().code();
        auto* replay = Control<QPushButton>(trainer, "replayButton");
        replay->setFocus(Qt::TabFocusReason);
        QTest::keyClick(replay, static_cast<Qt::Key>(key));
        AwaitPool();
        QCOMPARE(Rules().phase(), TrainerPhase::Question);
        QCOMPARE(Rules().code(), code);  // the round again, not a new one
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(Rules().phase(), TrainerPhase::Answer);

        auto* exit = Control<ImageButton>(trainer, "exitButton");
        exit->setFocus(Qt::TabFocusReason);
        QTest::keyClick(exit, static_cast<Qt::Key>(key));
        QCOMPARE(asked_, 1);
        QVERIFY(!trainer.isVisible());
        QVERIFY(screens_->Menu().isVisible());
    }

    // A round started from a button by its keys is played by the board's:
    // the next Space stakes instead of pressing the button again.
    void aRoundStartedByKeysIsPlayedByTheBoardsKeys_data() {
        QTest::addColumn<QString>("button");
        for (const char* button : {"roundButton", "todayButton", "practiceButton"}) {
            QTest::newRow(button) << QString::fromLatin1(button);
        }
    }
    void aRoundStartedByKeysIsPlayedByTheBoardsKeys() {
        QFETCH(QString, button);
        auto& trainer = screens_->Trainer();
        QVERIFY(QTest::qWaitForWindowActive(&trainer));
        auto* start = Control<ImageButton>(trainer, qPrintable(button));
        start->setFocus(Qt::TabFocusReason);
        QTest::keyClick(start, Qt::Key_Space);
        AwaitPool();
        QCOMPARE(Rules().phase(), TrainerPhase::Question);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QCOMPARE(Rules().coinsInHand(), 9);
        QCOMPARE(asked_, 0);
    }

    // The board keeps the keys to the round's end: the summary that takes
    // the chart's place does not take them, so Return starts the next round
    // as the status line says.
    void theRoundsEndLeavesTheKeysWithTheScreen() {
        auto& trainer = screens_->Trainer();
        QVERIFY(QTest::qWaitForWindowActive(&trainer));
        Click(trainer, "roundButton");
        AwaitPool();
        Chart()->setFocus(Qt::TabFocusReason);
        PlayRoundByKeys();
        auto* panel = Control<QWidget>(trainer, "roundSummary");
        QVERIFY(panel->isVisible());
        QVERIFY(!panel->isAncestorOf(QApplication::focusWidget()));
        const std::string code = Rules().code();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        AwaitPool();
        QCOMPARE(Rules().phase(), TrainerPhase::Question);
        QVERIFY(Rules().code() != code);
        QVERIFY(trainer.isVisible());
    }

    // F1 and the red ? open the help from the trainer as from every screen; the
    // help page is missing here, so each says so in a box of its own.
    void helpByKeyAndByMark() {
        QWidget& trainer = screens_->Trainer();
        QVERIFY(QTest::qWaitForWindowActive(&trainer));
        const auto boxes = [&] { return trainer.findChildren<QMessageBox*>().size(); };
        const auto before = boxes();
        Key(Qt::Key_F1);
        QCOMPARE(boxes(), before + 1);
        QTest::mouseClick(Control<QWidget>(trainer, "helpMark"), Qt::LeftButton);
        QCOMPARE(boxes(), before + 2);
        for (QMessageBox* box : trainer.findChildren<QMessageBox*>()) {
            box->close();
        }
    }

    void todaysChallengeAndExit() {
        Click(screens_->Trainer(), "todayButton");
        AwaitPool();
        QCOMPARE(Rules().phase(), TrainerPhase::Question);
        const std::vector<Window> today = RoundWindows();
        Click(screens_->Trainer(), "todayButton");
        AwaitPool();
        QCOMPARE(RoundWindows(), today);
        Click(screens_->Trainer(), "exitButton");
        QVERIFY(!screens_->Trainer().isVisible());
        QVERIFY(screens_->Menu().isVisible());
        QCOMPARE(asked_, 2);
    }

    // Every way out of a round in progress asks first: staying keeps the
    // question and its stakes, leaving does what was asked for.
    void leavingARoundInTheMiddleAsksFirst_data() {
        QTest::addColumn<QString>("way");
        QTest::addColumn<bool>("leave");
        for (const char* way :
             {"New round", "N", "Today", "Practise", "P", "Exit", "Esc", "close"}) {
            for (const bool leave : {false, true}) {
                QTest::newRow(qPrintable(QString::fromLatin1(way) + (leave ? " leave" : " stay")))
                    << QString::fromLatin1(way) << leave;
            }
        }
    }
    void leavingARoundInTheMiddleAsksFirst() {
        QFETCH(QString, way);
        QFETCH(bool, leave);
        auto& trainer = screens_->Trainer();
        QVERIFY(QTest::qWaitForWindowActive(&trainer));
        Click(trainer, "roundButton");
        AwaitPool();
        QCOMPARE(asked_, 0);             // nothing to drop yet
        Click(trainer, "answerButton");  // the first answer
        Click(trainer, "answerButton");
        Stake(Cell(0, 2), 1);
        const std::string code = Rules().code();
        leaveAnswer_ = leave;
        if (way == "New round") {
            Click(trainer, "roundButton");
            AwaitPool();
        } else if (way == "N") {
            Key(Qt::Key_N);
            AwaitPool();
        } else if (way == "Today") {
            Click(trainer, "todayButton");
            AwaitPool();
        } else if (way == "Practise") {
            Click(trainer, "practiceButton");
            AwaitPool();
        } else if (way == "P") {
            Key(Qt::Key_P);
            AwaitPool();
        } else if (way == "Exit") {
            Click(trainer, "exitButton");
        } else if (way == "Esc") {
            Key(Qt::Key_Escape);
        } else {
            trainer.close();
        }
        QCOMPARE(asked_, 1);
        const bool leaves = way == "Exit" || way == "Esc" || way == "close";
        QCOMPARE(trainer.isVisible(), !(leave && leaves));
        QCOMPARE(screens_->Menu().isVisible(), leave && leaves);
        if (!leave) {
            QCOMPARE(Rules().code(), code);
            QCOMPARE(Rules().questionNumber(), 2);
            QCOMPARE(Rules().coinsInHand(), 9);
        } else if (!leaves) {
            QVERIFY(Rules().code() != code);
            QCOMPARE(Rules().questionNumber(), 1);
            QCOMPARE(Rules().coinsInHand(), 10);
            QCOMPARE(Rules().practice(), way == "Practise" || way == "P");
        }
    }

    // At a round's end a practice round starts from the button row, from the
    // summary and by P, as at the start, with nothing to ask.
    void aPracticeRoundStartsFromTheRowTheSummaryAndP_data() {
        QTest::addColumn<QString>("way");
        for (const char* way : {"row", "summary", "P"}) {
            QTest::newRow(way) << QString::fromLatin1(way);
        }
    }
    void aPracticeRoundStartsFromTheRowTheSummaryAndP() {
        QFETCH(QString, way);
        auto& trainer = screens_->Trainer();
        QVERIFY(QTest::qWaitForWindowActive(&trainer));
        Click(trainer, "roundButton");
        AwaitPool();
        PlayRound();
        auto* panel = Control<QWidget>(trainer, "roundSummary");
        QVERIFY(panel->isVisible());
        QVERIFY(!Rules().practice());
        if (way == "row") {
            Click(trainer, "practiceButton");
        } else if (way == "summary") {
            QTest::mouseClick(Control<QPushButton>(trainer, "summaryPracticeButton"),
                              Qt::LeftButton);
        } else {
            Key(Qt::Key_P);
        }
        AwaitPool();
        QCOMPARE(asked_, 0);
        QCOMPARE(Rules().phase(), TrainerPhase::Question);
        QVERIFY(Rules().practice());
        QVERIFY(!panel->isVisible());
    }

    // While the price files are read the window goes on: a timer keeps
    // firing, the page and the status line count the files, the cursor says
    // busy. Exit stops the reading; a reading let go plays its round.
    void theWindowAnswersWhileThePriceFilesAreRead() {
        auto& trainer = screens_->Trainer();
        HeldBuild stopped(3);
        trainer.SetPoolSource(stopped.Source());
        int ticks = 0;
        QTimer timer;
        timer.setInterval(10);
        connect(&timer, &QTimer::timeout, this, [&] { ++ticks; });
        timer.start();

        Click(trainer, "roundButton");
        QCOMPARE(Rules().phase(), TrainerPhase::Reading);
        QTRY_VERIFY(stopped.Held());
        QTRY_VERIFY2(Status().contains(QStringLiteral("Reading the price files: ")),
                     qPrintable(Status()));
        QCOMPARE(trainer.cursor().shape(), Qt::BusyCursor);
        const int before = ticks;
        QTest::qWait(300);
        QVERIFY2(ticks - before >= 10, qPrintable(QString::number(ticks - before)));
        QCOMPARE(Rules().phase(), TrainerPhase::Reading);
        const velmora::chart::TrainerStartPage& page = Chart()->Scene().page;
        QVERIFY(page.reading.has_value());
        QVERIFY(page.read > 0 && page.read < page.toRead);

        Click(trainer, "exitButton");
        QVERIFY(stopped.Stopped());
        QVERIFY(!trainer.isVisible());
        QVERIFY(screens_->Menu().isVisible());
        QCOMPARE(trainer.cursor().shape(), Qt::ArrowCursor);
        QCOMPARE(asked_, 0);

        Click(screens_->Menu(), "trainButton");
        HeldBuild released(3);
        trainer.SetPoolSource(released.Source());
        Click(trainer, "todayButton");
        QTRY_VERIFY(released.Held());
        released.Release();
        AwaitPool();
        QCOMPARE(Rules().phase(), TrainerPhase::Question);
        QCOMPARE(trainer.cursor().shape(), Qt::ArrowCursor);
        QVERIFY(!released.Stopped());
    }

    // The program closed while the files are read ends at once, with a
    // whole cache of the files read so far.
    void closingDuringTheReadingEndsAtOnce() {
        HeldBuild held(3);
        screens_->Trainer().SetPoolSource(held.Source());
        Click(screens_->Trainer(), "roundButton");
        QTRY_VERIFY(held.Held());
        screens_.reset();
        QVERIFY(held.Stopped());
        QCoreApplication::processEvents();  // what the build posted is gone with the screen
        const velmora::testing::TempDir& dir = *dir_;
        const std::string bytes = [&] {
            std::ifstream in(dir.path() / "Data" / velmora::trainer::kPoolCacheName,
                             std::ios::binary);
            return std::string(std::istreambuf_iterator<char>(in), {});
        }();
        const auto cache = velmora::trainer::ParsePoolCache(bytes);
        QVERIFY(cache.has_value());
        QVERIFY(cache->size() >= 3);
    }

    // Unanswered by a test, the question is a box that waits without
    // blocking; its Stay keeps the round, and the keys, and its Leave leaves.
    void theQuestionBoxStaysOrLeaves() {
        auto& trainer = screens_->Trainer();
        QVERIFY(QTest::qWaitForWindowActive(&trainer));
        trainer.SetLeaveConfirmation({});
        Click(trainer, "roundButton");
        AwaitPool();
        const std::string code = Rules().code();
        for (const QMessageBox::StandardButton answer : {QMessageBox::No, QMessageBox::Yes}) {
            Click(trainer, "exitButton");
            auto* box = trainer.findChild<QMessageBox*>(QStringLiteral("leaveRoundQuestion"));
            QVERIFY(box != nullptr);
            QVERIFY(trainer.isVisible());
            QTest::mouseClick(box->button(answer), Qt::LeftButton);
            QTRY_VERIFY(trainer.findChild<QMessageBox*>(QStringLiteral("leaveRoundQuestion")) ==
                        nullptr);
            QCOMPARE(trainer.isVisible(), answer == QMessageBox::No);
            QCOMPARE(Rules().code(), code);
            if (answer == QMessageBox::No) {
                QTRY_COMPARE(QApplication::activeWindow(), &trainer);
            }
        }
        QVERIFY(screens_->Menu().isVisible());
    }
};

QTEST_MAIN(TrainerFlowTest)
#include "trainer_flow_test.moc"
