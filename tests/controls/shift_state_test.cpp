// The shift state built from modifier keys and mouse buttons.

#include <QTest>

#include "controls/shift_state.h"

using namespace velmora::controls;

// The rows cover each input alone, everything together and inputs without a flag, so both a
// missing flag and a wrongly added one show up.
class ShiftStateTest : public QObject {
    Q_OBJECT

  private slots:
    // QTest calls the slot with the _data suffix first, then runs the slot of the same name once
    // per row.
    void flagsFollowKeysAndButtons_data() {
        // The type streamed into a row must match its column exactly, which is why single
        // enumerators are wrapped in the flags type below.
        QTest::addColumn<Qt::KeyboardModifiers>("keys");
        QTest::addColumn<Qt::MouseButtons>("buttons");
        QTest::addColumn<int>("expected");
        QTest::newRow("nothing") << Qt::KeyboardModifiers() << Qt::MouseButtons() << 0;
        QTest::newRow("shift") << Qt::KeyboardModifiers(Qt::ShiftModifier) << Qt::MouseButtons()
                               << int(ssShift);
        QTest::newRow("alt") << Qt::KeyboardModifiers(Qt::AltModifier) << Qt::MouseButtons()
                             << int(ssAlt);
        QTest::newRow("ctrl") << Qt::KeyboardModifiers(Qt::ControlModifier) << Qt::MouseButtons()
                              << int(ssCtrl);
        QTest::newRow("left") << Qt::KeyboardModifiers() << Qt::MouseButtons(Qt::LeftButton)
                              << int(ssLeft);
        QTest::newRow("right") << Qt::KeyboardModifiers() << Qt::MouseButtons(Qt::RightButton)
                               << int(ssRight);
        QTest::newRow("middle") << Qt::KeyboardModifiers() << Qt::MouseButtons(Qt::MiddleButton)
                                << int(ssMiddle);
        // Combining enumerators with | already gives the flags type, so no wrapping is needed
        // here.
        QTest::newRow("all at once") << (Qt::ShiftModifier | Qt::AltModifier | Qt::ControlModifier)
                                     << (Qt::LeftButton | Qt::RightButton | Qt::MiddleButton)
                                     << int(ssShift | ssAlt | ssCtrl | ssLeft | ssRight | ssMiddle);
        // Inputs without a counterpart must be dropped, not turned into stray bits, so the result
        // is 0.
        QTest::newRow("meta and extra buttons have no flag")
            << Qt::KeyboardModifiers(Qt::MetaModifier | Qt::KeypadModifier)
            << Qt::MouseButtons(Qt::BackButton | Qt::ForwardButton) << 0;
    }
    void flagsFollowKeysAndButtons() {
        QFETCH(Qt::KeyboardModifiers, keys);
        QFETCH(Qt::MouseButtons, buttons);
        QFETCH(int, expected);
        // The whole number is compared, so an extra flag fails as surely as a missing one.
        QCOMPARE(ShiftStateFrom(keys, buttons).toInt(), expected);
    }
};

QTEST_MAIN(ShiftStateTest)
#include "shift_state_test.moc"
