// What every picture-like control shares: presses belong to the control, not
// to the screen behind it; transparency; and the clickable text label.

#include <QSignalSpy>
#include <QTest>
#include <memory>
#include <utility>

#include "controls/click_label.h"
#include "controls/digit_counter.h"
#include "controls/fake_bitmaps.h"
#include "controls/image_button.h"
#include "controls/image_control.h"
#include "controls/image_toggle.h"

using velmora::controls::ClickLabel;
using velmora::controls::DigitCounter;
using velmora::controls::ImageButton;
using velmora::controls::ImageControl;
using velmora::controls::ImageToggle;
using velmora::testing::FakeBitmaps;
using velmora::testing::Solid;

namespace {

// A screen stand-in that counts the presses that reach it.
class PressCounter : public QWidget {
  public:
    // Starts at zero for each screen a test builds.
    int presses = 0;

  protected:
    // The base class is not called: QWidget's own handler ignores the event, while here it stays
    // accepted and is counted once.
    void mousePressEvent(QMouseEvent*) override { ++presses; }
};

// Black with one white pixel in the middle, like our bitmaps on their background.
QImage BlackWithWhiteDot() {
    // An odd side gives the bitmap an exact middle pixel, (4, 4), with four black pixels on every
    // side of it.
    QImage image = Solid({9, 9}, Qt::black);
    image.setPixelColor(4, 4, Qt::white);
    return image;
}

}  // namespace

// The slots share no members. Controls made with new are children of a local screen, which deletes
// them when the slot returns, so nothing carries over from one test to the next.
class ImageControlTest : public QObject {
    Q_OBJECT

  private slots:
    void theLoadingControlsStartEmptyAtTheirDefaultSize() {
        FakeBitmaps bitmaps;
        QWidget screen;
        // bitmaps is declared before screen, so it is destroyed after the controls that took
        // loaders from it.
        const std::pair<const char*, ImageControl*> controls[] = {
            {"image button", new ImageButton(&screen, bitmaps.Loader())},
            {"image toggle", new ImageToggle(&screen, bitmaps.Loader())},
            {"digit counter", new DigitCounter(&screen, bitmaps.Loader())},
        };
        for (const auto& [name, control] : controls) {
            // The name tells which control failed, since the loop runs the same checks on three
            // types.
            QVERIFY2(control->Picture().isNull(), name);
            QCOMPARE(control->size(), QSize(75, 25));
            QVERIFY2(control->AutoSize(), name);
        }
        // Building a control must not ask its loader for anything; the check comes after all three
        // have been built.
        QVERIFY(bitmaps.Loads().isEmpty());
    }

    void pressesOnControlsDoNotReachTheScreen() {
        PressCounter screen;
        screen.resize(100, 100);
        auto* image = new ImageControl(&screen);
        // The image covers x 0 to 19 and the label x 40 to 59, both within y 0 to 19, which leaves
        // (80, 80) as bare background.
        image->setGeometry(0, 0, 20, 20);
        auto* label = new ClickLabel(QStringLiteral("？"), &screen);
        label->setGeometry(40, 0, 20, 20);
        // The casts give the braced list a single element type, which a range-for over two
        // different pointer types needs.
        for (QWidget* control : {static_cast<QWidget*>(image), static_cast<QWidget*>(label)}) {
            for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
                QTest::mouseClick(control, button);
            }
        }
        // Qt passes a press that a child ignores on to its parent, so a control that left them
        // unaccepted would raise this count, up to 6 for two controls and three buttons.
        QCOMPARE(screen.presses, 0);
        // The bare background still gets them.
        QTest::mousePress(&screen, Qt::LeftButton, {}, QPoint(80, 80));
        // This also shows that the counter works, so the zero above means the controls kept their
        // presses.
        QCOMPARE(screen.presses, 1);
    }

    void pressReportsButtonAndPosition() {
        ImageControl image;
        image.resize(50, 50);
        std::vector<std::pair<Qt::MouseButton, QPoint>> downs;
        // Sender and receiver live in the same thread, so the lambda runs directly and downs is
        // filled before mousePress returns.
        connect(&image, &ImageControl::pressed, this,
                [&](Qt::MouseButton b, QPoint at) { downs.emplace_back(b, at); });
        QTest::mousePress(&image, Qt::RightButton, Qt::ShiftModifier, QPoint(7, 9));
        QTest::mouseRelease(&image, Qt::RightButton, Qt::ShiftModifier, QPoint(7, 9));
        // One entry after a press and a release means that the release reports nothing.
        QCOMPARE(downs.size(), std::size_t{1});
        QCOMPARE(downs[0].first, Qt::RightButton);
        QCOMPARE(downs[0].second, QPoint(7, 9));
    }

    void transparentControlsLetTheBackgroundShowThroughTheirKeyColour() {
        QWidget screen;
        screen.resize(40, 20);
        // palette() gives a const reference, so a copy is changed and then set back.
        QPalette red = screen.palette();
        red.setColor(QPalette::Window, Qt::red);
        screen.setPalette(red);
        screen.setAutoFillBackground(true);
        auto* plain = new ImageControl(&screen);
        plain->move(0, 0);
        auto* transparent = new ImageControl(&screen);
        transparent->move(20, 0);
        for (ImageControl* image : {plain, transparent}) {
            // With auto size on, each control takes the picture's 9 by 9 size, so the plain one
            // covers x 0 to 8 and the transparent one x 20 to 28.
            image->SetAutoSize(true);
            image->SetPicture(BlackWithWhiteDot());
        }
        // Transparency is switched on after the picture is set, so it has to take effect on a
        // picture already there.
        transparent->SetTransparent(true);
        QCOMPARE(transparent->size(), QSize(9, 9));

        // grab() renders the screen with its children into one image without showing a window.
        const QImage shot = screen.grab().toImage();
        QCOMPARE(shot.pixelColor(0, 0), QColor(Qt::black));
        QCOMPARE(shot.pixelColor(4, 4), QColor(Qt::white));
        // The second control starts at x 20, so this is its black corner, now red, and (24, 4) is
        // its white dot at 20 + 4.
        QCOMPARE(shot.pixelColor(20, 0), QColor(Qt::red));
        QCOMPARE(shot.pixelColor(24, 4), QColor(Qt::white));
        // The picture itself stays as it was given.
        QCOMPARE(transparent->Picture(), BlackWithWhiteDot());
    }

    void labelClickNeedsALeftPressAndReleaseOverIt() {
        QWidget screen;
        auto* label = new ClickLabel(QStringLiteral("Start"), &screen);
        label->setGeometry(0, 0, 40, 17);
        QSignalSpy clicks(label, &ClickLabel::clicked);
        // A complete click with the wrong button must not count.
        QTest::mouseClick(label, Qt::RightButton);
        QTest::mousePress(label, Qt::LeftButton, {}, QPoint(5, 5));
        // The label is 17 pixels high, so y 30 lies below it, although the release is still
        // delivered to the label.
        QTest::mouseRelease(label, Qt::LeftButton, {}, QPoint(5, 30));
        QCOMPARE(clicks.count(), 0);
        // Without a position QTest clicks the middle of the widget, so press and release both land
        // on the label.
        QTest::mouseClick(label, Qt::LeftButton);
        QCOMPARE(clicks.count(), 1);
    }

    // At a zoom the picture grows with the control and presses are told in
    // picture pixels, so a point of the picture means the same at every zoom.
    void aScaledControlShowsItsPictureLargerAndReportsPicturePixels_data() {
        QTest::addColumn<double>("scale");
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<QPoint>("pixel");
        // (A null point would mean the middle to QTest.)
        QTest::newRow("2x, top-left") << 2.0 << QPoint(1, 1) << QPoint(0, 0);
        // Positions are divided by the scale and rounded down: 9 / 2 = 4.5 gives pixel 4.
        QTest::newRow("2x, second half of pixel 4") << 2.0 << QPoint(9, 9) << QPoint(4, 4);
        QTest::newRow("2x, pixel 5") << 2.0 << QPoint(10, 11) << QPoint(5, 5);
        // 14 / 3 = 4.67 gives 4, and 26, the last row of a control 27 pixels high, gives 8, the
        // last row of the picture.
        QTest::newRow("3x") << 3.0 << QPoint(14, 26) << QPoint(4, 8);
        // 7 / 1.5 = 4.67 gives 4 and 8 / 1.5 = 5.33 gives 5.
        QTest::newRow("1.5x") << 1.5 << QPoint(7, 8) << QPoint(4, 5);
    }
    void aScaledControlShowsItsPictureLargerAndReportsPicturePixels() {
        QFETCH(double, scale);
        QFETCH(QPoint, at);
        QFETCH(QPoint, pixel);
        ImageControl image;
        image.SetAutoSize(true);
        image.SetPicture(BlackWithWhiteDot());
        image.SetScale(scale);
        // The sides come to 18 at 2x and 27 at 3x; at 1.5x, 13.5 rounds up to 14.
        QCOMPARE(image.size(), QSize(qRound(9 * scale), qRound(9 * scale)));
        QSignalSpy pressed(&image, &ImageControl::pressed);
        QTest::mousePress(&image, Qt::RightButton, {}, at);
        QCOMPARE(pressed.size(), 1);
        // The position is the signal's second argument, after the button.
        QCOMPARE(pressed[0][1].toPoint(), pixel);
    }

    void integerScalesKeepEveryPixelSharp() {
        ImageControl image;
        image.SetAutoSize(true);
        image.SetPicture(BlackWithWhiteDot());
        image.SetScale(3);
        const QImage shown = image.grab().toImage();
        for (int y = 0; y < 27; ++y) {
            for (int x = 0; x < 27; ++x) {
                // Integer division maps a screen pixel to its picture pixel, so the dot is the
                // block from 12 to 14 in both directions.
                const bool dot = x / 3 == 4 && y / 3 == 4;
                // Smoothing would leave grey along the block's edges, which matches neither
                // colour.
                QCOMPARE(shown.pixelColor(x, y), dot ? QColor(Qt::white) : QColor(Qt::black));
            }
        }
    }
};

QTEST_MAIN(ImageControlTest)
#include "image_control_test.moc"
