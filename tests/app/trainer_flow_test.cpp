// The trainer wired as the program wires it, on a copy of the sample data:
// menu, Train, rounds of ten through the real widgets, the history database
// they leave, a code played again, and back to the menu.

#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <filesystem>
#include <memory>
#include <set>

#include "app/help_viewer.h"
#include "app/program_screens.h"
#include "controls/image_button.h"
#include "controls/image_control.h"
#include "history/history_database.h"
#include "screens/trainer_screen.h"
#include "temp_dir.h"

using velmora::app::ProgramScreens;
using velmora::controls::ImageButton;
using velmora::testing::TempDir;
using velmora::trainer::TrainerPhase;
using Window = std::tuple<std::string, std::string, int>;

namespace {

const std::filesystem::path kSampleData = VELMORA_SAMPLE_DATA;

// Gives the named widget of type T anywhere below the screen. A missing name or a different type
// stops the program through qFatal, so callers may use the result without a null check.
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

// A board cell on the chart image: column 0 (x8), 1 (x4) or 2 (x2), row from the top.
QPoint Cell(int column, int row) {
    constexpr int kRowHeight[] = {30, 60, 90};
    return {441 + 23 * column + 5, 20 + kRowHeight[column] * row + 5};
}

}  // namespace

// Qt Test calls init before each test slot and cleanup after it, so every test begins at the
// trainer's Start phase with fresh screens and its own copy of the data. The tests act through
// mouse clicks and key presses, then check the result through the rules object, the visible labels
// and the stored answers.
class TrainerFlowTest : public QObject {
    Q_OBJECT

  private:
    std::unique_ptr<TempDir> dir_;
    velmora::app::HelpViewer help_;
    // Built with a reference to help_ and a path under dir_, so it is declared after both and is
    // destroyed before them.
    std::unique_ptr<ProgramScreens> screens_;

    const velmora::trainer::TrainerScreen& Rules() { return screens_->Trainer().Trainer(); }
    std::vector<Window> RoundWindows() { return Rules().RoundWindowList(); }
    // Opens the database file anew on each call, so a test sees what reached the disk and not what
    // the screens hold in memory.
    std::vector<velmora::history::AnswerRecord> Answers() {
        return velmora::history::HistoryDatabase(
                   velmora::history::HistoryDatabase::FileIn(dir_->path() / "Data"))
            .Answers();
    }
    // Places one coin per left click, so 2 coins on a cell are two clicks at the same point of the
    // chart image.
    void Stake(QPoint cell, int coins) {
        auto* chart = Control<velmora::controls::ImageControl>(screens_->Trainer(), "imgChart");
        for (int i = 0; i < coins; ++i) {
            QTest::mouseClick(chart, Qt::LeftButton, Qt::NoModifier, cell);
        }
    }
    QString Status() { return Control<QLabel>(screens_->Trainer(), "labStatus")->text(); }

    // Stakes 2 coins on an x8 band and 1 on the lower x2 half of every
    // question, answers each and moves on.
    void PlayRound() {
        auto& trainer = screens_->Trainer();
        for (int q = 0; q < 10; ++q) {
            QCOMPARE(Rules().phase(), TrainerPhase::Question);
            QCOMPARE(Rules().questionNumber(), q + 1);
            // The x8 column has six rows, so the row wraps: questions 7 to 10 (q = 6 to 9) use
            // rows 0 to 3 again.
            Stake(Cell(0, q % 6), 2);
            Stake(Cell(2, 1), 1);
            QVERIFY(Status().contains(QStringLiteral("Coins to place: 7 of 10")));
            QCOMPARE(trainer.windowTitle(), QStringLiteral("Velmora Trainer"));
            Click(trainer, "btnOk");
            QCOMPARE(Rules().phase(), q < 9 ? TrainerPhase::Answer : TrainerPhase::RoundOver);
            // The first click on btnOk answers and the second moves to the next question. After
            // the tenth answer a further click would start a new round, so it is left to the
            // caller.
            if (q < 9) {
                Click(trainer, "btnOk");
            }
        }
    }

  private slots:
    void init() {
        dir_ = std::make_unique<TempDir>();
        std::filesystem::create_directories(dir_->path() / "Data");
        // The files are copied because the trainer writes its history into the same Data
        // directory, and the sample must stay unchanged for the other tests.
        for (const auto& entry : std::filesystem::directory_iterator(kSampleData)) {
            std::filesystem::copy_file(entry.path(),
                                       dir_->path() / "Data" / entry.path().filename());
        }
        screens_ = std::make_unique<ProgramScreens>(
            help_, QStringLiteral("/opt/velmora/bin/velmora"), dir_->path() / "Data");
        screens_->Menu().show();
        QVERIFY(QTest::qWaitForWindowExposed(&screens_->Menu()));
        Click(screens_->Menu(), "btnTrain");
        QVERIFY(screens_->Trainer().isVisible());
        QVERIFY(!screens_->Menu().isVisible());
        QCOMPARE(Rules().phase(), TrainerPhase::Start);
    }
    void cleanup() {
        // The screens go first, while the directory they were given still has its owner.
        screens_.reset();
        dir_.reset();
    }

    void aRoundOfTenKeepsTenAnswersWithTheirStakes() {
        Click(screens_->Trainer(), "btnRound");
        const std::vector<Window> windows = RoundWindows();
        QCOMPARE(windows.size(), std::size_t{10});
        PlayRound();

        const auto answers = Answers();
        QCOMPARE(answers.size(), std::size_t{10});
        for (std::size_t q = 0; q < answers.size(); ++q) {
            const auto& a = answers[q];
            QCOMPARE(a.mode, velmora::history::Mode::Trainer);
            // The tie must keep the order of Window's fields: code, market, end line. Comparing by
            // index also proves that answers are stored in the order the questions were asked.
            QCOMPARE(std::tie(a.code, a.market, a.windowEndLine), windows[q]);
            QCOMPARE(a.cells.size(), std::size_t{11});
            // Cells are numbered column by column: 0 to 5 are x8, 6 to 8 are x4, 9 and 10 are x2.
            // The seventh question (q = 6) therefore has its 2 coins in cell 0, and index 10 is
            // the lower x2 half.
            QCOMPARE(a.cells[q % 6].stake, 2);
            QCOMPARE(a.cells[10].stake, 1);
            QCOMPARE(velmora::history::StakeSum(a), 3);
            QCOMPARE(a.challengeCode, Rules().code());
        }
    }

    void aSecondRoundNeverRepeatsAWindow() {
        Click(screens_->Trainer(), "btnRound");
        const std::vector<Window> first = RoundWindows();
        PlayRound();
        Click(screens_->Trainer(), "btnOk");  // the round is over: a new one
        QCOMPARE(Rules().phase(), TrainerPhase::Question);
        const std::vector<Window> second = RoundWindows();
        QCOMPARE(second.size(), std::size_t{10});
        std::set<Window> all(first.begin(), first.end());
        all.insert(second.begin(), second.end());
        // The set drops duplicates, so 20 entries mean no window occurs twice, either within a
        // round or across the two.
        QCOMPARE(all.size(), std::size_t{20});
    }

    void playACodeReplaysTheSameWindows() {
        Click(screens_->Trainer(), "btnRound");
        const std::vector<Window> first = RoundWindows();
        const std::string code = Rules().code();
        PlayRound();

        auto* edit = Control<QLineEdit>(screens_->Trainer(), "edCode");
        // Typed in lower case to show that letter case does not matter: the code read back below
        // must equal the original spelling.
        QTest::keyClicks(edit, QString::fromStdString(code).toLower());
        Click(screens_->Trainer(), "btnCode");
        QCOMPARE(Rules().phase(), TrainerPhase::Question);
        QCOMPARE(Rules().code(), code);
        // The windows were all used in the round just played, yet a code must bring them back in
        // the same order.
        QCOMPARE(RoundWindows(), first);
        QCOMPARE(Rules().questionNumber(), 1);
    }

    void aCodeOfOtherPriceFilesIsRefusedWithAMessage() {
        auto* edit = Control<QLineEdit>(screens_->Trainer(), "edCode");
        // The sample data's fingerprint does not end in these bits.
        QTest::keyClicks(edit, QStringLiteral("0000000000"));
        Click(screens_->Trainer(), "btnCode");
        QCOMPARE(Rules().phase(), TrainerPhase::Start);
        // The box is looked up after the click has returned, so this relies on the message staying
        // open without blocking the caller.
        auto* box = screens_->Trainer().findChild<QMessageBox*>(QStringLiteral("trainerMessage"));
        QVERIFY(box != nullptr);
        QVERIFY(box->text().contains(QStringLiteral("other price files")));
        box->close();
    }

    void todaysChallengeAndExit() {
        Click(screens_->Trainer(), "btnToday");
        QCOMPARE(Rules().phase(), TrainerPhase::Question);
        const std::vector<Window> today = RoundWindows();
        // Pressed again in the middle of a round, the button must give the same ten windows. The
        // exit below also leaves from an unfinished round.
        Click(screens_->Trainer(), "btnToday");
        QCOMPARE(RoundWindows(), today);
        Click(screens_->Trainer(), "btnExit");
        QVERIFY(!screens_->Trainer().isVisible());
        QVERIFY(screens_->Menu().isVisible());
    }
};

// The main function made here creates the application object that widgets need. The moc file is
// included below because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TrainerFlowTest)
#include "trainer_flow_test.moc"
