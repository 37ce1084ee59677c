// The seven-digit counter: the picture is seven 23 x 25 blocks of the digit
// bitmaps, redrawn only when the count changes.

#include <QTest>
#include <memory>

#include "controls/digit_counter.h"
#include "controls/fake_bitmaps.h"
#include "platform/errors.h"

using velmora::controls::DigitCounter;
using velmora::testing::FakeBitmaps;
using velmora::testing::Solid;

namespace {

// A distinct colour per digit and set of digits, so a block tells which
// bitmap it came from.
QColor DigitColour(int set, int digit) {
    // Digit 3 of set 1 gives (70, 150, 7). Red runs from 10 to 190 over the ten digits and green
    // is 50 or 150 for the two sets, so no two bitmaps share a colour.
    return QColor(20 * digit + 10, 100 * set + 50, 7);
}

// The digits the picture shows, read back from the colour of each block, or
// -1 for a block of no known digit.
QList<int> ShownDigits(const QImage& picture, int set) {
    QList<int> digits;
    for (int i = 0; i < DigitCounter::kDigits; ++i) {
        // Samples the middle of the block; for block 2 that is x = 2 * 23 + 11 = 57.
        const QRgb pixel = picture.pixel(DigitCounter::kDigitWidth * i + 11, 12);
        int found = -1;
        for (int d = 0; d < 10; ++d) {
            // The set is part of the colour, so a digit from the other set also reads as -1.
            // Comparing the digits therefore checks the prefix in use as well.
            if (pixel == DigitColour(set, d).rgb()) {
                found = d;
            }
        }
        digits.append(found);
    }
    return digits;
}

// Turns "0000010" into the list 0, 0, 0, 0, 0, 1, 0. The text must hold decimal digits only, as
// nothing here checks it.
QList<int> Digits(const char* text) {
    QList<int> digits;
    for (const char* c = text; *c != '\0'; ++c) {
        digits.append(*c - '0');
    }
    return digits;
}

}  // namespace

class DigitCounterTest : public QObject {
    Q_OBJECT

  private:
    // Declared before window_ and so destroyed after it: the loader given to the counter points
    // back to this object.
    FakeBitmaps bitmaps_;
    std::unique_ptr<QWidget> window_;
    // Owned by window_ as its child, so it is valid only from init() to cleanup().
    DigitCounter* counter_ = nullptr;

  private slots:
    void init() {
        // A fresh object also empties the list of loads, which the prefix test compares in full.
        bitmaps_ = FakeBitmaps();
        for (int d = 0; d < 10; ++d) {
            bitmaps_.Add(QStringLiteral("H%1").arg(d), Solid({23, 25}, DigitColour(0, d)));
            bitmaps_.Add(QStringLiteral("G%1").arg(d), Solid({23, 25}, DigitColour(1, d)));
        }
        window_ = std::make_unique<QWidget>();
        counter_ = new DigitCounter(window_.get(), bitmaps_.Loader());
    }
    void cleanup() { window_.reset(); }

    void startsAtZeroAndLoadsTheTenDigitsOfItsPrefix() {
        QCOMPARE(counter_->Count(), 0);
        counter_->SetDigitPrefix(QStringLiteral("H"));
        QCOMPARE(bitmaps_.Loads(),
                 (QStringList{"H0", "H1", "H2", "H3", "H4", "H5", "H6", "H7", "H8", "H9"}));
        // Writing the prefix draws nothing yet.
        QVERIFY(counter_->Picture().isNull());
    }

    void composesSevenDigitsWithLeadingZeros_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<QList<int>>("digits");
        QTest::newRow("one") << 1 << Digits("0000001");
        QTest::newRow("ten") << 10 << Digits("0000010");
        QTest::newRow("mixed") << 1234567 << Digits("1234567");
        // The largest count that seven digits can hold.
        QTest::newRow("largest") << 9999999 << Digits("9999999");
    }
    void composesSevenDigitsWithLeadingZeros() {
        QFETCH(int, count);
        QFETCH(QList<int>, digits);
        counter_->SetDigitPrefix(QStringLiteral("H"));
        counter_->SetCount(count);
        // Seven blocks of 23 pixels make 161, and the widget takes the size of its picture.
        QCOMPARE(counter_->Picture().size(), QSize(161, 25));
        QCOMPARE(counter_->size(), QSize(161, 25));
        QCOMPARE(ShownDigits(counter_->Picture(), 0), digits);
    }

    void zeroIsDrawnWhenTheCountChangesBackToIt() {
        counter_->SetDigitPrefix(QStringLiteral("H"));
        // The counter starts at 0, so it has to leave 0 first for the next call to be a change.
        counter_->SetCount(5);
        counter_->SetCount(0);
        QCOMPARE(ShownDigits(counter_->Picture(), 0), Digits("0000000"));
    }

    void theSameCountDoesNotRedrawAndNewDigitsWaitForAChange() {
        counter_->SetDigitPrefix(QStringLiteral("H"));
        counter_->SetCount(10);
        counter_->SetDigitPrefix(QStringLiteral("G"));
        QCOMPARE(ShownDigits(counter_->Picture(), 0), Digits("0000010"));
        // The prefix is already G, but the count is still 10, so the picture keeps the H digits
        // until 11 arrives.
        counter_->SetCount(10);
        QCOMPARE(ShownDigits(counter_->Picture(), 0), Digits("0000010"));
        counter_->SetCount(11);
        QCOMPARE(ShownDigits(counter_->Picture(), 1), Digits("0000011"));
    }

    void withoutPrefixOrWhenDisabledTheCountIsKeptButNotDrawn() {
        counter_->SetCount(42);
        QCOMPARE(counter_->Count(), 42);
        QVERIFY(counter_->Picture().isNull());

        counter_->SetDigitPrefix(QStringLiteral("H"));
        counter_->setEnabled(false);
        // The bitmaps are loaded by now, so only the disabled state can keep the picture null.
        counter_->SetCount(43);
        QCOMPARE(counter_->Count(), 43);
        QVERIFY(counter_->Picture().isNull());
    }

    void narrowDigitBitmapsLeaveTheRestOfTheirBlockBlack() {
        for (int d = 0; d < 10; ++d) {
            // Four columns narrower and one row taller than a block: columns 19 to 22 stay
            // uncovered, and the extra row must not make the picture higher than 25.
            bitmaps_.Add(QStringLiteral("N%1").arg(d), Solid({19, 26}, Qt::white));
        }
        counter_->SetDigitPrefix(QStringLiteral("N"));
        counter_->SetCount(1);
        const QImage& picture = counter_->Picture();
        QCOMPARE(picture.size(), QSize(161, 25));
        // The last column the bitmap covers, on the last row of the block. The next two checks lie
        // in the uncovered columns, and x 23 is where the second block starts.
        QCOMPARE(picture.pixelColor(18, 24), QColor(Qt::white));
        QCOMPARE(picture.pixelColor(19, 0), QColor(Qt::black));
        QCOMPARE(picture.pixelColor(22, 12), QColor(Qt::black));
        QCOMPARE(picture.pixelColor(23, 0), QColor(Qt::white));
    }

    void countsWithoutASevenDigitFormAreRefused_data() {
        QTest::addColumn<int>("count");
        QTest::newRow("negative") << -1;
        // One more than the largest count that fits.
        QTest::newRow("eight digits") << 10000000;
        QTest::newRow("lowest int") << std::numeric_limits<int>::min();
    }
    void countsWithoutASevenDigitFormAreRefused() {
        QFETCH(int, count);
        counter_->SetDigitPrefix(QStringLiteral("H"));
        // A valid count first, so the checks after the throw can tell that neither the count nor
        // the picture was touched.
        counter_->SetCount(7);
        QVERIFY_THROWS_EXCEPTION(velmora::platform::RangeError, counter_->SetCount(count));
        QCOMPARE(counter_->Count(), 7);
        QCOMPARE(ShownDigits(counter_->Picture(), 0), Digits("0000007"));
    }
};

QTEST_MAIN(DigitCounterTest)
#include "digit_counter_test.moc"
