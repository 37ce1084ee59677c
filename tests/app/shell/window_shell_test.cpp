// The window shell on a real (offscreen) window: shaping at the first
// activation only, and dragging by the background with the cursor.

#include <QCursor>
#include <QTest>
#include <memory>

#include "app/settings_folder.h"
#include "app/shell/rounded_region.h"
#include "app/shell/window_shell.h"
#include "app/startup/program_settings.h"
#include "controls/image_control.h"

using velmora::app::RoundedRegion;
using velmora::app::WindowShell;
using velmora::controls::ImageControl;

namespace {

// A screen that counts its start-ups.
class CountingScreen : public WindowShell {
  public:
    // The control covers x 100 to 159 and y 10 to 49 of the client area. The tests pick their
    // points against this rectangle: (20, 100) is bare background, (120, 20) is on the control.
    // Moving the control means choosing those points again.
    CountingScreen() : WindowShell(QSize(200, 150)) {
        control = new ImageControl(this);
        control->setGeometry(100, 10, 60, 40);
    }
    int startUps = 0;
    ImageControl* control;

  protected:
    // Counting in this hook lets a test tell a show that shaped the window from one that did not.
    void AfterShaping() override { ++startUps; }
};

}  // namespace

class WindowShellTest : public QObject {
    Q_OBJECT

  private:
    // Declared before the screen, so the settings outlive it when the members are destroyed;
    // cleanup() keeps the same order.
    std::unique_ptr<velmora::testing::SettingsFolder> settings_;
    std::unique_ptr<CountingScreen> screen_;

    // Puts the pointer at a point of the screen's client area.
    void PointAt(QPoint local) {
        // QCursor works in global coordinates, so the client point is mapped first. Processing
        // events lets the shell react to the move before the caller checks its position.
        QCursor::setPos(screen_->mapToGlobal(local));
        QCoreApplication::processEvents();
    }
    // Moves the pointer by the given distance, as the player's hand would.
    void MovePointerBy(int dx, int dy) {
        // The distance is added to the cursor's global position, so successive moves add up even
        // while the window travels under the pointer.
        QCursor::setPos(QCursor::pos() + QPoint(dx, dy));
        QCoreApplication::processEvents();
    }
    void Press(Qt::MouseButton button) {
        // The event goes to the native window, not to a widget, so Qt itself finds the child under
        // the pointer. That is what lets one helper press either the background or the control.
        QTest::mousePress(screen_->windowHandle(), button, {},
                          screen_->mapFromGlobal(QCursor::pos()));
    }
    void Release(Qt::MouseButton button) {
        QTest::mouseRelease(screen_->windowHandle(), button, {},
                            screen_->mapFromGlobal(QCursor::pos()));
    }

  private slots:
    void init() {
        settings_ = std::make_unique<velmora::testing::SettingsFolder>();
        screen_ = std::make_unique<CountingScreen>();
        screen_->show();
        QVERIFY(QTest::qWaitForWindowExposed(screen_.get()));
    }
    void cleanup() {
        // A failed check returns from the test at once, possibly in mid-drag. The release ends
        // that drag before the screen is destroyed.
        if (screen_ && screen_->Dragging()) {
            Release(Qt::LeftButton);
        }
        screen_.reset();
        settings_.reset();
    }

    void isABorderlessToolWindowWithoutTaskbarButton() {
        const Qt::WindowFlags flags = screen_->windowFlags();
        QVERIFY(flags.testFlag(Qt::FramelessWindowHint));
        // The window type is a value spread over several bits, so it is masked and compared whole.
        // testFlag(Qt::Tool) would also accept Qt::SplashScreen, whose bits include those of
        // Qt::Tool.
        QCOMPARE(flags & Qt::WindowType_Mask, Qt::Tool);
        QCOMPARE(screen_->size(), QSize(200, 150));
    }

    void firstShowShapesItOnceAndCentresIt() {
        QCOMPARE(screen_->startUps, 1);
        QVERIFY(!screen_->NeedsShaping());
        QCOMPARE(screen_->mask(), RoundedRegion(QSize(200, 150)));
        // Centring uses the full screen geometry, not the available one. On a screen of 800 by 600
        // the expected position is (300, 225).
        const QRect area = screen_->screen()->geometry();
        QCOMPARE(screen_->pos(), QPoint((area.width() - 200) / 2, (area.height() - 150) / 2));
    }

    void showingAgainWithoutNeedsShapingDoesNothing() {
        screen_->hide();
        // The new place is off-centre, so a second centring would show up in the position check
        // below.
        screen_->move(30, 40);
        screen_->show();
        QVERIFY(QTest::qWaitForWindowExposed(screen_.get()));
        screen_->activateWindow();
        QCoreApplication::processEvents();
        QCOMPARE(screen_->startUps, 1);
        QCOMPARE(screen_->pos(), QPoint(30, 40));

        // Asked again, it shapes again but stays where it was left.
        screen_->hide();
        screen_->SetNeedsShaping(true);
        screen_->show();
        // Read straight after show() with no events processed, so the shaping and its hook have to
        // run within the show itself.
        QCOMPARE(screen_->startUps, 2);
        QVERIFY(!screen_->NeedsShaping());
        QCOMPARE(screen_->pos(), QPoint(30, 40));
        QCOMPARE(screen_->mask(), RoundedRegion(QSize(200, 150)));
    }

    void aLeftDragMovesTheWindowAsFarAsTheCursorWent() {
        const QPoint start = screen_->pos();
        PointAt(QPoint(20, 100));
        Press(Qt::LeftButton);
        QVERIFY(screen_->Dragging());
        // The drag origin is kept in global coordinates, the same as the cursor's, not relative to
        // the window.
        QCOMPARE(screen_->DragOrigin().x, QCursor::pos().x());
        QCOMPARE(screen_->DragOrigin().y, QCursor::pos().y());

        MovePointerBy(30, -10);
        QCOMPARE(screen_->pos(), start + QPoint(30, -10));
        MovePointerBy(-5, 25);
        // The two moves add up from the start: 30 - 5 = 25 across and -10 + 25 = 15 down.
        QCOMPARE(screen_->pos(), start + QPoint(25, 15));
        Release(Qt::LeftButton);
        QVERIFY(!screen_->Dragging());
        QCOMPARE(screen_->pos(), start + QPoint(25, 15));

        // Without a drag the pointer moves alone.
        MovePointerBy(40, 40);
        QCOMPARE(screen_->pos(), start + QPoint(25, 15));
    }

    void theDragKeepsGoingAcrossTheScreensControls() {
        const QPoint start = screen_->pos();
        PointAt(QPoint(20, 20));
        Press(Qt::LeftButton);
        // The control lies 80 to 140 pixels to the right; pass over it.
        MovePointerBy(90, 5);
        // The move first puts the pointer at client point (110, 25), inside the control, before
        // the window follows. The drag has to go on receiving moves there.
        QCOMPARE(screen_->pos(), start + QPoint(90, 5));
        MovePointerBy(20, 0);
        QCOMPARE(screen_->pos(), start + QPoint(110, 5));
        Release(Qt::LeftButton);
        QVERIFY(!screen_->Dragging());
    }

    void otherButtonsStartNoDragButEndOne() {
        const QPoint start = screen_->pos();
        PointAt(QPoint(20, 100));
        Press(Qt::RightButton);
        QVERIFY(!screen_->Dragging());
        MovePointerBy(10, 10);
        Release(Qt::RightButton);
        QCOMPARE(screen_->pos(), start);

        // The pointer now rests at (30, 110), still on the background, so this left press starts a
        // drag without placing it again.
        Press(Qt::LeftButton);
        Press(Qt::RightButton);
        QVERIFY(screen_->Dragging());
        MovePointerBy(7, 3);
        // Releasing the right button ends the drag although the left one is still down; the later
        // move therefore leaves the window at (7, 3) from its start.
        Release(Qt::RightButton);
        QVERIFY(!screen_->Dragging());
        QCOMPARE(screen_->pos(), start + QPoint(7, 3));
        MovePointerBy(10, 10);
        Release(Qt::LeftButton);
        QCOMPARE(screen_->pos(), start + QPoint(7, 3));
    }

    void aPressOnAControlStartsNoDrag() {
        PointAt(QPoint(120, 20));
        Press(Qt::LeftButton);
        QVERIFY(!screen_->Dragging());
        Release(Qt::LeftButton);
    }

    // Where the player drags a screen, it opens at the next start; a place no
    // screen shows any more is forgotten.
    void aDraggedScreenOpensWhereItWasLeft() {
        PointAt(QPoint(20, 100));
        Press(Qt::LeftButton);
        MovePointerBy(-40, 30);
        Release(Qt::LeftButton);
        const QPoint left = screen_->pos();
        // The settings folder stays the same, which stands for a restart. The assignment builds
        // the new screen before destroying the old one, so both exist for a moment.
        screen_ = std::make_unique<CountingScreen>();
        screen_->show();
        QCOMPARE(screen_->pos(), left);

        velmora::app::ProgramSettings().SetWindowPosition(screen_->PlaceName(),
                                                          QPoint(-5000, -5000));
        screen_ = std::make_unique<CountingScreen>();
        screen_->show();
        const QRect area = screen_->screen()->geometry();
        QCOMPARE(screen_->pos(), QPoint((area.width() - 200) / 2, (area.height() - 150) / 2));
    }

    // At a zoom the screen, its controls' places and its fonts grow; back at
    // 100% everything is where the layout put it.
    void aZoomScalesTheScreenAndItsControls() {
        screen_->setFont(QFont(QStringLiteral("Sans"), -1));
        QFont font = screen_->font();
        // A pixel size gives whole numbers to compare: 15 at 100% becomes 30 at 200%.
        font.setPixelSize(15);
        screen_->setFont(font);
        screen_->SetZoom(200);
        QCOMPARE(screen_->Scale(), 2.0);
        QCOMPARE(screen_->size(), QSize(400, 300));
        QCOMPARE(screen_->control->geometry(), QRect(200, 20, 120, 80));
        QCOMPARE(screen_->control->Scale(), 2.0);
        QCOMPARE(screen_->font().pixelSize(), 30);
        QCOMPARE(screen_->mask(), RoundedRegion(QSize(400, 300)));
        screen_->SetZoom(150);
        // Each zoom is reckoned from the 100% layout, not from the current size: 200 x 1.5 = 300,
        // whereas scaling the present 400 would give 600.
        QCOMPARE(screen_->size(), QSize(300, 225));
        QCOMPARE(screen_->control->geometry(), QRect(150, 15, 90, 60));
        screen_->SetZoom(100);
        QCOMPARE(screen_->size(), QSize(200, 150));
        QCOMPARE(screen_->control->geometry(), QRect(100, 10, 60, 40));
        QCOMPARE(screen_->font().pixelSize(), 15);
        QCOMPARE(screen_->mask(), RoundedRegion(QSize(200, 150)));

        // Grown near the screen's corner, it moves back onto the screen.
        const QRect area = screen_->screen()->availableGeometry();
        // At 200 by 150 the window still fits, ending 51 pixels short of both edges. At 400 by 300
        // it would reach 149 pixels past the right edge and 99 past the bottom.
        screen_->move(area.right() - 250, area.bottom() - 200);
        screen_->SetZoom(200);
        QCOMPARE(screen_->frameGeometry().bottomRight(), area.bottomRight());
    }
};

// Qt Test runs the private slots as tests, apart from init() and cleanup(), which it calls around
// each one. Helpers therefore stay outside that section.
QTEST_MAIN(WindowShellTest)
#include "window_shell_test.moc"
