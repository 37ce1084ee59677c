// The image check box: state and image change together, and a click raises
// clicked once, after both have changed.

#include <QSignalSpy>
#include <QTest>
#include <memory>

#include "controls/fake_bitmaps.h"
#include "controls/image_toggle.h"

using velmora::controls::ImageToggle;
using velmora::testing::FakeBitmaps;
using velmora::testing::Solid;

// QTest runs init before each test slot and cleanup after it, so every test starts with a new
// window, an unchecked box and an empty list of loads.
class ImageToggleTest : public QObject {
    Q_OBJECT

  private:
    FakeBitmaps bitmaps_;
    std::unique_ptr<QWidget> window_;
    // Owned by window_ as its Qt child; the pointer dangles from cleanup until the next init sets
    // it.
    ImageToggle* box_ = nullptr;

    QImage Off() const { return bitmaps_.Image(QStringLiteral("COFF")); }
    QImage On() const { return bitmaps_.Image(QStringLiteral("HON")); }
    // The unchecked name is given first, which fixes the order of the recorded loads.
    void GiveImages() {
        box_->SetUncheckedImage(QStringLiteral("COFF"));
        box_->SetCheckedImage(QStringLiteral("HON"));
    }

  private slots:
    void init() {
        // Replacing the fake drops the loads recorded by the previous test, which the tests that
        // check Loads() rely on.
        bitmaps_ = FakeBitmaps();
        bitmaps_.Add(QStringLiteral("COFF"), Solid({40, 16}, Qt::cyan));
        bitmaps_.Add(QStringLiteral("HON"), Solid({40, 16}, Qt::yellow));
        window_ = std::make_unique<QWidget>();
        box_ = new ImageToggle(window_.get(), bitmaps_.Loader());
        window_->show();
        // If this fails in init, QTest skips the test slot itself.
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    }
    // Deletes the box along with the window.
    void cleanup() { window_.reset(); }

    void startsUnchecked() { QVERIFY(!box_->Checked()); }

    void namesShowTheUncheckedImageWhateverTheState() {
        // The state is set before any name is given, so the box is checked while the picture that
        // ends up showing is the unchecked one.
        box_->SetChecked(true);
        GiveImages();
        QCOMPARE(box_->Picture(), Off());
        QCOMPARE(box_->size(), QSize(40, 16));
        // Both names are loaded as they are given, though the second image is not shown.
        QCOMPARE(bitmaps_.Loads(), (QStringList{QStringLiteral("COFF"), QStringLiteral("HON")}));
    }

    void eachClickTogglesAndEmitsClickedOnceAfterTheChange() {
        GiveImages();
        // Recording inside the handler catches a signal sent before the change: it would store the
        // old state or the old image.
        std::vector<std::pair<bool, QImage>> seen;  // state and image inside the handler
        connect(box_, &ImageToggle::clicked, this,
                [&] { seen.emplace_back(box_->Checked(), box_->Picture()); });

        QTest::mouseClick(box_, Qt::LeftButton);
        QCOMPARE(seen.size(), std::size_t{1});
        QCOMPARE(seen[0].first, true);
        QCOMPARE(seen[0].second, On());

        QTest::mouseClick(box_, Qt::LeftButton);
        // One more entry for the second click, so a click never signals twice here.
        QCOMPARE(seen.size(), std::size_t{2});
        QCOMPARE(seen[1].first, false);
        QCOMPARE(seen[1].second, Off());
    }

    void writingCheckedShowsTheStateImage() {
        GiveImages();
        box_->SetChecked(true);
        QCOMPARE(box_->Picture(), On());
        box_->SetChecked(false);
        QCOMPARE(box_->Picture(), Off());
    }

    void writingTheCurrentStateChangesNothing() {
        GiveImages();
        box_->SetChecked(true);
        box_->SetCheckedImage(QStringLiteral("HON"));  // same name: no load
        // Put another picture up; an unchanged state must not replace it.
        box_->SetPicture(Solid({5, 5}, Qt::red));
        // The box is already checked, so the red picture must survive this call.
        box_->SetChecked(true);
        QCOMPARE(box_->Picture(), Solid({5, 5}, Qt::red));
        // One load for each name in GiveImages; neither the repeated name nor the state changes
        // add another.
        QCOMPARE(bitmaps_.Loads().size(), 2);
    }

    void disabledBoxChangesStateButNotImage() {
        GiveImages();
        box_->setEnabled(false);
        box_->SetChecked(true);
        QVERIFY(box_->Checked());
        // Checked state and picture deliberately disagree here: the box is checked but still shows
        // the unchecked image.
        QCOMPARE(box_->Picture(), Off());
    }

    void aMissingNameLeavesThePictureWhenToggled() {
        box_->SetUncheckedImage(QStringLiteral("COFF"));
        QSignalSpy clicks(box_, &ImageToggle::clicked);
        // The click moves to the checked state, for which no image was named, so the old picture
        // stays while the signal still comes once.
        QTest::mouseClick(box_, Qt::LeftButton);
        QVERIFY(box_->Checked());
        QCOMPARE(box_->Picture(), Off());
        QCOMPARE(clicks.count(), 1);
    }
};

QTEST_MAIN(ImageToggleTest)
#include "image_toggle_test.moc"
