// The image button: which bitmap it shows when, which names it loads, and the
// events it raises.

#include <QCursor>
#include <QSignalSpy>
#include <QTest>
#include <memory>

#include "controls/fake_bitmaps.h"
#include "controls/image_button.h"

using velmora::controls::ImageButton;
using velmora::controls::ResourceNotFoundError;
using velmora::testing::FakeBitmaps;
using velmora::testing::Solid;

namespace {

// The position sent with a pointerEntered or pointerLeft signal, in the order the signals came.
struct PointerEvent {
    int x;
    int y;
};

}  // namespace

class ImageButtonTest : public QObject {
    Q_OBJECT

  private:
    // The button's loader refers to this object, so it is declared before window_ and outlives the
    // button.
    FakeBitmaps bitmaps_;
    std::unique_ptr<QWidget> window_;
    // A child of window_, which deletes it in cleanup(); init() makes a new one for each test.
    ImageButton* button_ = nullptr;
    std::vector<PointerEvent> enters_;
    std::vector<PointerEvent> leaves_;

    // The button with its three images named like a screen names them.
    void GiveImages() {
        button_->SetNormalImage(QStringLiteral("CB"));
        button_->SetHoverImage(QStringLiteral("HB"));
        button_->SetPressedImage(QStringLiteral("PB"));
    }
    // Moves the real cursor, so the button gets its events from the window system and not from the
    // test. The point is relative to the button, and the events are processed before the helper
    // returns.
    void PointAtButton(QPoint at = QPoint(5, 5)) {
        QCursor::setPos(button_->mapToGlobal(at));
        QCoreApplication::processEvents();
    }
    void PointAway() {
        // Still inside the 200 x 200 window but well clear of the button, which covers 30 x 20
        // pixels from (10, 10) once it has an image.
        QCursor::setPos(window_->mapToGlobal(QPoint(190, 190)));
        QCoreApplication::processEvents();
    }

  private slots:
    void init() {
        bitmaps_ = FakeBitmaps();
        bitmaps_.Add(QStringLiteral("CB"), Solid({30, 20}, Qt::cyan));
        bitmaps_.Add(QStringLiteral("CB2"), Solid({30, 20}, Qt::blue));
        bitmaps_.Add(QStringLiteral("HB"), Solid({30, 20}, Qt::yellow));
        bitmaps_.Add(QStringLiteral("PB"), Solid({30, 20}, Qt::red));
        window_ = std::make_unique<QWidget>();
        window_->setGeometry(100, 100, 200, 200);
        button_ = new ImageButton(window_.get(), bitmaps_.Loader());
        button_->move(10, 10);
        // Both handlers only record, so a test can check how many events came and where.
        connect(button_, &ImageButton::pointerEntered, this, [this](QPoint at) {
            enters_.push_back({at.x(), at.y()});
        });
        connect(button_, &ImageButton::pointerLeft, this, [this](QPoint at) {
            leaves_.push_back({at.x(), at.y()});
        });
        window_->show();
        // Pointer events can reach the button only once the window is on the screen.
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
        // Every test starts with the pointer beside the button and no event seen.
        PointAway();
        // The same test object runs all the tests, so the lists would otherwise carry events over
        // from the one before.
        enters_.clear();
        leaves_.clear();
    }
    void cleanup() { window_.reset(); }

    void settingTheNormalImageShowsItAtItsOwnSize() {
        button_->SetNormalImage(QStringLiteral("CB"));
        // The picture is the loaded bitmap itself, neither scaled nor framed.
        QCOMPARE(button_->Picture(), bitmaps_.Image(QStringLiteral("CB")));
        QCOMPARE(button_->size(), QSize(30, 20));
        QCOMPARE(bitmaps_.Loads(), QStringList{QStringLiteral("CB")});
    }

    void hotAndClickNamesLoadWithoutShowing() {
        button_->SetHoverImage(QStringLiteral("HB"));
        button_->SetPressedImage(QStringLiteral("PB"));
        // With no normal image set, there is nothing to show yet, although both bitmaps have been
        // loaded.
        QVERIFY(button_->Picture().isNull());
        QCOMPARE(bitmaps_.Loads(), (QStringList{QStringLiteral("HB"), QStringLiteral("PB")}));
        // The same names again load nothing.
        button_->SetHoverImage(QStringLiteral("HB"));
        button_->SetPressedImage(QStringLiteral("PB"));
        QCOMPARE(bitmaps_.Loads().size(), 2);
    }

    void pointerAndClickCycleNormalHighlightedPressedNormal() {
        GiveImages();
        QSignalSpy clicks(button_, &ImageButton::clicked);

        // The entry point is reported in the button's own coordinates, so (4, 6) comes back
        // unchanged.
        PointAtButton(QPoint(4, 6));
        QCOMPARE(button_->Picture(), bitmaps_.Image(QStringLiteral("HB")));
        QCOMPARE(enters_.size(), std::size_t{1});
        QCOMPARE(enters_[0].x, 4);
        QCOMPARE(enters_[0].y, 6);

        // The simulated click goes straight to the button and does not move the cursor, which
        // already rests at this point.
        QTest::mouseClick(button_, Qt::LeftButton, {}, QPoint(4, 6));
        QCOMPARE(clicks.count(), 1);
        QCOMPARE(button_->Picture(), bitmaps_.Image(QStringLiteral("PB")));

        // The pressed image stays while the pointer stays over the button.
        PointAtButton(QPoint(8, 8));
        QCOMPARE(button_->Picture(), bitmaps_.Image(QStringLiteral("PB")));

        PointAway();
        QCOMPARE(button_->Picture(), bitmaps_.Image(QStringLiteral("CB")));
        QCOMPARE(leaves_.size(), std::size_t{1});
        // Moving from (4, 6) to (8, 8) stayed within the button and raised no second enter event.
        QCOMPARE(enters_.size(), std::size_t{1});
    }

    void sameNormalImageAgainKeepsTheHoverAndANewOneShowsAtOnce() {
        GiveImages();
        PointAtButton();
        QCOMPARE(button_->Picture(), bitmaps_.Image(QStringLiteral("HB")));
        const auto loadsBefore = bitmaps_.Loads().size();

        // The same name is not a change: nothing is loaded, and the hover image is not replaced by
        // the normal one.
        button_->SetNormalImage(QStringLiteral("CB"));
        QCOMPARE(bitmaps_.Loads().size(), loadsBefore);
        QCOMPARE(button_->Picture(), bitmaps_.Image(QStringLiteral("HB")));

        // A new name is shown at once, even though the pointer is still over the button.
        button_->SetNormalImage(QStringLiteral("CB2"));
        QCOMPARE(button_->Picture(), bitmaps_.Image(QStringLiteral("CB2")));
    }

    void disabledButtonLoadsButShowsNothingAndIgnoresThePointer() {
        // Disabled before the images are given, so that no picture is left over from an enabled
        // state.
        button_->setEnabled(false);
        GiveImages();
        QVERIFY(button_->Picture().isNull());
        // One load for each of the three names: being disabled stops the showing, not the loading.
        QCOMPARE(bitmaps_.Loads().size(), 3);

        PointAtButton();
        PointAway();
        QVERIFY(button_->Picture().isNull());
        QVERIFY(enters_.empty());
        QVERIFY(leaves_.empty());
    }

    void withoutHotOrClickNameThePictureStaysButEventsAreRaised() {
        button_->SetNormalImage(QStringLiteral("CB"));
        QSignalSpy clicks(button_, &ImageButton::clicked);
        PointAtButton();
        QTest::mouseClick(button_, Qt::LeftButton);
        // With no hover or pressed image to change to, the normal one stays through both the enter
        // and the click.
        QCOMPARE(button_->Picture(), bitmaps_.Image(QStringLiteral("CB")));
        QCOMPARE(enters_.size(), std::size_t{1});
        QCOMPARE(clicks.count(), 1);
    }

    void onlyALeftPressAndReleaseOverTheButtonIsAClick() {
        GiveImages();
        QSignalSpy clicks(button_, &ImageButton::clicked);
        QTest::mouseClick(button_, Qt::RightButton);
        QTest::mouseClick(button_, Qt::MiddleButton);
        QTest::mousePress(button_, Qt::LeftButton, {}, QPoint(3, 3));
        // The button is 30 pixels wide, so a release at x 60 is outside it and the press does not
        // become a click.
        QTest::mouseRelease(button_, Qt::LeftButton, {}, QPoint(60, 3));
        QCOMPARE(clicks.count(), 0);
        QCOMPARE(button_->Picture(), bitmaps_.Image(QStringLiteral("CB")));
    }

    void missingBitmapThrowsAndTheNameIsKept() {
        // Made without the fake loader, so the name is looked up by the button's default one. The
        // window owns this button too.
        auto* real = new ImageButton(window_.get());
        try {
            real->SetNormalImage(QStringLiteral("NOSUCHNAME"));
            QFAIL("no error for a missing bitmap");
        } catch (const ResourceNotFoundError& e) {
            QVERIFY(QByteArray(e.what()).contains("NOSUCHNAME"));
        }
        // The name is stored even though the load failed, while the picture remains null.
        QCOMPARE(real->NormalImage(), QStringLiteral("NOSUCHNAME"));
        QVERIFY(real->Picture().isNull());
    }

    // Tab reaches the button, a click does not take the focus, Space presses
    // it, and while it has the focus a yellow frame shows it.
    void theKeyboardFocusShowsAndSpacePresses() {
        GiveImages();
        window_->show();
        window_->activateWindow();
        // A widget has the keyboard focus only while its window is active, so the focus checks
        // below depend on this wait.
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
        QCOMPARE(button_->focusPolicy(), Qt::TabFocus);
        // Takes the focus off the button, so that hasFocus() after the click tells whether the
        // click brought it back.
        window_->setFocus();
        QSignalSpy clicked(button_, &ImageButton::clicked);
        QTest::mouseClick(button_, Qt::LeftButton);
        QVERIFY(!button_->hasFocus());
        // The click left the red pressed image on show, and without the focus even the corner
        // pixel is red.
        QCOMPARE(button_->grab().toImage().pixelColor(0, 0), QColor(Qt::red));

        button_->setFocus(Qt::TabFocusReason);
        const QImage focused = button_->grab().toImage();
        // Yellow is also the colour of the hover image, so two opposite corners alone would not
        // prove a frame. The red centre shows that the pressed image is still there inside it.
        QCOMPARE(focused.pixelColor(0, 0), QColor(Qt::yellow));
        QCOMPARE(focused.pixelColor(29, 19), QColor(Qt::yellow));
        QCOMPARE(focused.pixelColor(15, 10), QColor(Qt::red));
        QTest::keyClick(button_, Qt::Key_Space);
        // One click from the mouse above and one from Space.
        QCOMPARE(clicked.size(), 2);
        // Other keys are not its own.
        QTest::keyClick(button_, Qt::Key_Return);
        // Space counts only without a modifier, so the total stays at two.
        QTest::keyClick(button_, Qt::Key_Space, Qt::ControlModifier);
        QCOMPARE(clicked.size(), 2);
    }
};

QTEST_MAIN(ImageButtonTest)
#include "image_button_test.moc"
