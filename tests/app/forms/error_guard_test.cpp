// The forms' guard: an error escaping a bound handler is shown in a message
// box, the handler ends where it failed, and the program carries on. The
// hourglass is gone by then, and nothing unwinds into Qt.

#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <memory>

#include "app/forms/busy_cursor.h"
#include "app/forms/form_events.h"
#include "app/startup/velmora_application.h"
#include "controls/click_label.h"
#include "platform/errors.h"

using velmora::app::Bind;
using velmora::app::BusyCursor;
using velmora::app::RunHandler;
using velmora::app::VelmoraApplication;
using velmora::controls::ClickLabel;

namespace {

// A label whose click handler runs a step, fails, and would run another.
class FailingLabel {
  public:
    // Read at click time, so a test can set, change or clear it after the handler is bound. When
    // it is empty the handler runs through to "after".
    std::function<void()> failure;
    QStringList steps;
    ClickLabel label{QStringLiteral("Fail"), nullptr};

    FailingLabel() {
        // The handler reaches failure and steps through this. Because label is declared last it is
        // destroyed first, while both members still exist.
        Bind(&label, &ClickLabel::clicked, &label, [this] {
            steps.append(QStringLiteral("before"));
            if (failure) {
                failure();
            }
            steps.append(QStringLiteral("after"));
        });
    }
    void Click() { QTest::mouseClick(&label, Qt::LeftButton); }
};

// A guarded handler never lets an exception out.
static_assert(noexcept(RunHandler([] { throw 1; })));

}  // namespace

class ErrorGuardTest : public QObject {
    Q_OBJECT

  private:
    QStringList shownErrors_;
    bool cursorBusyWhileShown_ = false;

    // Closes the error box as soon as it is up, noting what it said.
    void DismissNextErrorBox() {
        // Call this before the failing event: the click does not return until the box is closed,
        // so only a timer queued earlier can run inside the box's own event loop.
        QTimer::singleShot(0, this, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr) {
                DismissNextErrorBox();  // not up yet
                return;
            }
            shownErrors_.append(box->text());
            // Sampled while the box is still up. Once the handler has ended, the cursor would say
            // nothing about that moment.
            cursorBusyWhileShown_ = QApplication::overrideCursor() != nullptr;
            box->accept();
        });
    }

  private slots:
    // Qt Test calls this before each case. One test object serves them all, so notes from an
    // earlier box must not be counted again.
    void init() {
        shownErrors_.clear();
        cursorBusyWhileShown_ = false;
    }

    void anErrorIsShownAndEndsOnlyItsHandler() {
        FailingLabel widget;
        widget.failure = [] {
            throw velmora::platform::FileOpenError("Cannot open the file",
                                                   {.file = "Data/MMst.dat"});
        };
        DismissNextErrorBox();
        widget.Click();
        QCOMPARE(widget.steps, QStringList{QStringLiteral("before")});
        QCOMPARE(shownErrors_.size(), 1);
        QVERIFY(shownErrors_[0].contains(QStringLiteral("Cannot open the file")));
        QVERIFY(shownErrors_[0].contains(QStringLiteral("Data/MMst.dat")));

        // The next event is handled as usual.
        widget.failure = nullptr;
        widget.Click();
        // One "before" from the failed click, then "before" and "after" from the second: 1 + 2 =
        // 3.
        QCOMPARE(widget.steps.size(), 3);
        QCOMPARE(shownErrors_.size(), 1);
    }

    void theHourglassIsGoneWhenTheErrorIsShown() {
        FailingLabel widget;
        widget.failure = [] {
            // The throw below unwinds this local before the guard can show its box, which is how
            // the hourglass comes to be gone in time.
            BusyCursor busy;
            QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
            throw std::runtime_error("drawing failed");
        };
        DismissNextErrorBox();
        widget.Click();
        QCOMPARE(shownErrors_, QStringList{QStringLiteral("drawing failed")});
        QVERIFY(!cursorBusyWhileShown_);
        QVERIFY(QApplication::overrideCursor() == nullptr);
    }

    void timerHandlersAreGuardedToo() {
        bool ran = false;
        QTimer timer;
        timer.setSingleShot(true);
        // Here the context is the test object and not a widget, and the sender is a timer.
        Bind(&timer, &QTimer::timeout, this, [&ran] {
            ran = true;
            throw velmora::platform::ConversionError("Not a number", {.text = "12x"});
        });
        DismissNextErrorBox();
        timer.start(0);
        // Spins the event loop, so both the timer and the queued dismissal get to run; the
        // dismissal queues itself again if it comes before the box.
        QTRY_COMPARE(shownErrors_.size(), 1);
        QVERIFY(ran);
        QVERIFY(shownErrors_[0].contains(QStringLiteral("12x")));
    }

    void somethingThatIsNoStandardErrorStillGetsAMessage() {
        FailingLabel widget;
        // An int carries no what() text, so the box has to fall back on a fixed sentence.
        widget.failure = [] { throw 42; };
        DismissNextErrorBox();
        widget.Click();
        QCOMPARE(shownErrors_, QStringList{QStringLiteral("An unexpected error occurred.")});
    }

    void nestedBusyCursorsRestoreTheDefaultAtTheEnd() {
        {
            BusyCursor outer;
            {
                BusyCursor inner;
                QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
            }
            // The inner cursor has ended but the outer one still lives, so the hourglass must stay
            // until the outer block closes.
            QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
        }
        QVERIFY(QApplication::overrideCursor() == nullptr);
    }
};

int main(int argc, char** argv) {
    // The cases run under the program's own application class, not the plain QApplication that
    // QTEST_MAIN would create. It comes before the test object because widgets need an
    // application.
    VelmoraApplication app(argc, argv);
    ErrorGuardTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "error_guard_test.moc"
