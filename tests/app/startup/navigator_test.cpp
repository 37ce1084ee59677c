// Which screen shows after which: the moves the program has, the ones it
// refuses, and where leaving each screen goes back to.

#include <QTest>
#include <map>
#include <memory>

#include "app/shell/window_shell.h"
#include "app/startup/navigator.h"

using velmora::app::Navigator;
using velmora::app::ScreenId;
using velmora::app::WindowShell;

// Drives a Navigator over six small counting windows and checks which of them are visible after a
// move. Before each test, init places a window for each screen id with two callbacks: one hands
// out the window, the other records the row it was readied for. Open has to ready, start and show
// the target and hide the screen it came from, while ShowReturnOf only shows the screen to go back
// to. The metatype lets ScreenId travel through the QTest data tables.
Q_DECLARE_METATYPE(ScreenId)

namespace {

// A screen that counts its start-ups and the rows it was readied for.
class CountingScreen : public WindowShell {
  public:
    CountingScreen() : WindowShell(QSize(120, 80)) {}
    int startUps = 0;
    QList<int> readiedRows;

  protected:
    void AfterShaping() override { ++startUps; }
};

constexpr ScreenId kAll[] = {ScreenId::Menu,   ScreenId::Game,    ScreenId::ChartView,
                             ScreenId::Editor, ScreenId::Trainer, ScreenId::Statistics};

}  // namespace

class NavigatorTest : public QObject {
    Q_OBJECT

  private:
    // Declared before navigator_ and so destroyed after it, because the navigator's callbacks
    // point at these windows.
    std::map<ScreenId, std::unique_ptr<CountingScreen>> screens_;
    Navigator navigator_;

    // Throws std::out_of_range for an id without a window, so a new ScreenId used here has to be
    // in kAll too.
    CountingScreen& At(ScreenId id) { return *screens_.at(id); }

  private slots:
    void init() {
        screens_.clear();
        // A new navigator drops the callbacks of the test before, whose windows are gone by now.
        navigator_ = Navigator();
        for (const ScreenId id : kAll) {
            screens_[id] = std::make_unique<CountingScreen>();
            CountingScreen* screen = screens_[id].get();
            navigator_.Place(id, {.screen = [screen]() -> WindowShell* { return screen; },
                                  .ready = [screen](int row) { screen->readiedRows.append(row); }});
        }
    }

    // The chart view opens from the editor but not from the menu. Statistics to menu is refused
    // because going back is the work of ShowReturnOf, not of Open.
    void opensOnlyTheMovesTheProgramHas_data() {
        QTest::addColumn<ScreenId>("from");
        QTest::addColumn<ScreenId>("to");
        QTest::addColumn<bool>("opens");
        QTest::newRow("menu to game") << ScreenId::Menu << ScreenId::Game << true;
        QTest::newRow("menu to trainer") << ScreenId::Menu << ScreenId::Trainer << true;
        QTest::newRow("menu to editor") << ScreenId::Menu << ScreenId::Editor << true;
        QTest::newRow("menu to statistics") << ScreenId::Menu << ScreenId::Statistics << true;
        QTest::newRow("editor to chart view") << ScreenId::Editor << ScreenId::ChartView << true;
        QTest::newRow("menu to chart view") << ScreenId::Menu << ScreenId::ChartView << false;
        QTest::newRow("game to editor") << ScreenId::Game << ScreenId::Editor << false;
        QTest::newRow("trainer to game") << ScreenId::Trainer << ScreenId::Game << false;
        QTest::newRow("statistics to menu") << ScreenId::Statistics << ScreenId::Menu << false;
    }
    void opensOnlyTheMovesTheProgramHas() {
        QFETCH(ScreenId, from);
        QFETCH(ScreenId, to);
        QFETCH(bool, opens);
        At(from).show();
        // The 4 is just a row that has to reach the ready callback unchanged. A refused move must
        // leave both screens as they were, with nothing readied or started.
        QCOMPARE(navigator_.Open(from, to, 4), opens);
        QCOMPARE(At(to).isVisible(), opens);
        QCOMPARE(At(from).isVisible(), !opens);
        // Readied once, with the row, and started up anew when opened.
        QCOMPARE(At(to).readiedRows, opens ? QList<int>{4} : QList<int>{});
        QCOMPARE(At(to).startUps, opens ? 1 : 0);
    }

    void reopeningStartsTheScreenUpAgain() {
        At(ScreenId::Menu).show();
        QVERIFY(navigator_.Open(ScreenId::Menu, ScreenId::Editor));
        navigator_.ShowReturnOf(ScreenId::Editor);
        // ShowReturnOf leaves the editor on screen, so it is hidden by hand; otherwise the second
        // Open would meet a window already showing.
        At(ScreenId::Editor).hide();
        QVERIFY(navigator_.Open(ScreenId::Menu, ScreenId::Editor));
        QCOMPARE(At(ScreenId::Editor).startUps, 2);
    }

    void aScreenTheProgramHasNotMadeIsNotOpened() {
        // Takes the place of the trainer set in init. Its null window has to make Open return
        // false before the menu is hidden.
        navigator_.Place(ScreenId::Trainer, {.screen = [] { return nullptr; }, .ready = {}});
        At(ScreenId::Menu).show();
        QVERIFY(!navigator_.Open(ScreenId::Menu, ScreenId::Trainer));
        QVERIFY(At(ScreenId::Menu).isVisible());
    }

    // Only the chart view goes back to the editor; the other four go back to the menu, which has
    // no row itself.
    void leavingShowsWhereTheScreenGoesBackTo_data() {
        QTest::addColumn<ScreenId>("from");
        QTest::addColumn<ScreenId>("back");
        QTest::newRow("game") << ScreenId::Game << ScreenId::Menu;
        QTest::newRow("chart view") << ScreenId::ChartView << ScreenId::Editor;
        QTest::newRow("editor") << ScreenId::Editor << ScreenId::Menu;
        QTest::newRow("trainer") << ScreenId::Trainer << ScreenId::Menu;
        QTest::newRow("statistics") << ScreenId::Statistics << ScreenId::Menu;
    }
    void leavingShowsWhereTheScreenGoesBackTo() {
        QFETCH(ScreenId, from);
        QFETCH(ScreenId, back);
        // Shown before, as it was when the screen was opened from it.
        At(back).show();
        At(back).hide();
        At(from).show();
        navigator_.ShowReturnOf(from);
        QVERIFY(At(back).isVisible());
        // Going back does not start the screen up again, and the one left
        // hides itself when its rules let it go.
        QCOMPARE(At(back).startUps, 1);
        QVERIFY(At(from).isVisible());
    }
};

QTEST_MAIN(NavigatorTest)
#include "navigator_test.moc"
