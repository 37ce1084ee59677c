// The three screens wired as the program wires them, on a copy of the sample
// data: menu, Edit, marks set on two rows, a chart view of a third and back,
// Exit, and the master list file as it is left on disk.

#include <QListView>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <memory>
#include <optional>

#include "app/forms/help_viewer.h"
#include "app/startup/program_screens.h"
#include "controls/digit_counter.h"
#include "controls/image_button.h"
#include "screens/game_screen.h"
#include "temp_dir.h"

using velmora::app::ProgramScreens;
using velmora::controls::ImageButton;
using velmora::testing::TempDir;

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

// The file with the first byte of each of the given lines replaced by mark.
std::string WithMarks(std::string file, std::initializer_list<int> lines, char mark) {
    std::vector<std::size_t> starts{0};
    for (std::size_t at = file.find("\r\n"); at != std::string::npos;
         at = file.find("\r\n", at + 2)) {
        starts.push_back(at + 2);
    }
    for (int line : lines) {
        file[starts.at(static_cast<std::size_t>(line))] = mark;
    }
    return file;
}

}  // namespace

class EditorFlowTest : public QObject {
    Q_OBJECT

  private:
    std::unique_ptr<TempDir> dir_;
    velmora::app::HelpViewer help_;
    std::unique_ptr<ProgramScreens> screens_;

    std::string MasterFile() { return dir_->Read("Data/MMst.dat"); }
    QListView* List() { return Control<QListView>(screens_->Editor(), "stockList"); }
    QString Row(int row) { return List()->model()->index(row, 0).data().toString(); }
    void ClickRow(int row, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        const QModelIndex index = List()->model()->index(row, 0);
        QTest::mouseClick(List()->viewport(), Qt::LeftButton, modifiers,
                          List()->visualRect(index).center());
    }

  private slots:
    void init() {
        dir_ = std::make_unique<TempDir>();
        std::filesystem::create_directories(dir_->path() / "Data");
        for (const auto& entry : std::filesystem::directory_iterator(kSampleData)) {
            std::filesystem::copy_file(entry.path(),
                                       dir_->path() / "Data" / entry.path().filename(),
                                       std::filesystem::copy_options::none);
        }
        screens_ = std::make_unique<ProgramScreens>(
            help_, QStringLiteral("/opt/velmora/bin/velmora"), dir_->path() / "Data");
        screens_->Menu().show();
        QVERIFY(QTest::qWaitForWindowExposed(&screens_->Menu()));
    }
    void cleanup() {
        screens_.reset();
        dir_.reset();
    }

    void editSetChartAndExitWriteTheTwoMarks() {
        const std::string original = MasterFile();
        auto& menu = screens_->Menu();
        auto& editor = screens_->Editor();
        auto& game = screens_->Game();

        Click(menu, "editButton");
        QVERIFY(editor.isVisible());
        QVERIFY(!menu.isVisible());
        // The rows come with the start timer, a second after the editor shows.
        QCOMPARE(List()->model()->rowCount(), 0);
        QTRY_COMPARE(List()->model()->rowCount(), 23);
        QCOMPARE(Row(2), QStringLiteral("-0003\t1873\t月影建設\t\t\t\t建設業\t\t東証プライム"));

        ClickRow(2);
        ClickRow(5, Qt::ControlModifier);
        Click(editor, "setButton");
        QVERIFY(Row(2).startsWith(QStringLiteral("O0003")));
        QVERIFY(Row(5).startsWith(QStringLiteral("O0006")));

        ClickRow(3);
        Click(editor, "chartButton");
        QVERIFY(game.isVisible());
        QVERIFY(!editor.isVisible());
        QCOMPARE(game.Game().phase(), velmora::screens::Phase::ChartView);
        QCOMPARE(game.Game().currentRow(), std::optional<int>(3));
        // The view reads the file, where row 3 is still open: ten weeks hidden.
        QTRY_COMPARE(game.Game().shownWeeks(), 140);
        QVERIFY(!Control<ImageButton>(game, "answerButton")->isVisible());
        QVERIFY(!Control<ImageButton>(game, "resetButton")->isVisible());
        QVERIFY(!Control<velmora::controls::DigitCounter>(game, "coinCounter")->isVisible());
        QCOMPARE(MasterFile(), original);

        // Back in the editor as it was left: same rows, marks and selection.
        Click(game, "exitButton");
        QVERIFY(editor.isVisible());
        QVERIFY(!game.isVisible());
        QVERIFY(!Control<QTimer>(editor, "startTimer")->isActive());
        QCOMPARE(List()->model()->rowCount(), 23);
        QVERIFY(Row(2).startsWith(QStringLiteral("O0003")));
        QVERIFY(Row(5).startsWith(QStringLiteral("O0006")));
        QCOMPARE(editor.SelectedRows(), std::vector<int>{3});
        QCOMPARE(MasterFile(), original);

        Click(editor, "exitButton");
        QVERIFY(menu.isVisible());
        QVERIFY(!editor.isVisible());
        QCOMPARE(MasterFile(), WithMarks(original, {2, 5}, 'O'));
    }

    // The program shows the menu before it makes the other screens: Start and
    // Edit pressed first make them on demand, and they find each other.
    void startAndEditMakeTheirScreensOnDemand() {
        auto& menu = screens_->Menu();
        Click(menu, "startButton");
        QVERIFY(!menu.isVisible());
        auto& game = screens_->Game();
        QVERIFY(game.isVisible());
        QTRY_COMPARE(game.Game().phase(), velmora::screens::Phase::Question);
        Click(game, "exitButton");
        QVERIFY(menu.isVisible());

        Click(menu, "editButton");
        auto& editor = screens_->Editor();
        QVERIFY(editor.isVisible());
        QTRY_COMPARE(List()->model()->rowCount(), 23);
        ClickRow(0);
        Click(editor, "chartButton");
        QVERIFY(game.isVisible());
        QCOMPARE(game.Game().phase(), velmora::screens::Phase::ChartView);
    }
};

QTEST_MAIN(EditorFlowTest)
#include "editor_flow_test.moc"
