// Two real programs on one data folder, on an X server (xvfb-run): the second
// start brings the first one's window to the front and ends with status 0
// well within three seconds.

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <filesystem>

#include "temp_dir.h"

using velmora::testing::TempDir;

namespace {

const std::filesystem::path kSampleData = VELMORA_SAMPLE_DATA;

// The colour at a point of the whole screen, as the X server shows it.
QColor ScreenColour(QPoint at) {
    QScreen* screen = QGuiApplication::primaryScreen();
    return screen->grabWindow(0, at.x(), at.y(), 1, 1).toImage().pixelColor(0, 0);
}

}  // namespace

class SecondStartTest : public QObject {
    Q_OBJECT

  private:
    TempDir dir_;

    QProcess* Start(QObject* parent) {
        auto* program = new QProcess(parent);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"),
                           QString::fromStdString((dir_.path() / "config").string()));
        program->setProcessEnvironment(environment);
        program->start(QString::fromStdString((dir_.path() / "velmora").string()), {});
        return program;
    }

  private slots:
    void initTestCase() {
        if (QGuiApplication::platformName() != QStringLiteral("xcb")) {
            QSKIP("needs an X server");
        }
        // The program plays on the Data folder beside it.
        std::filesystem::copy_file(VELMORA_PROGRAM, dir_.path() / "velmora");
        std::filesystem::create_directories(dir_.path() / "Data");
        for (const auto& entry : std::filesystem::directory_iterator(kSampleData)) {
            std::filesystem::copy_file(entry.path(),
                                       dir_.path() / "Data" / entry.path().filename());
        }
    }

    void theSecondStartRaisesTheFirstWindowAndEnds() {
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        // A point on the menu's black background: the menu is centred, 328 x
        // 358, and its left part holds no control.
        const QPoint menuBackground = screen.center() + QPoint(-150, 100);

        // A window over the whole screen, which the first program opens over.
        QWidget cover(nullptr, Qt::Window | Qt::FramelessWindowHint);
        cover.setAutoFillBackground(true);
        QPalette green = cover.palette();
        green.setColor(QPalette::Window, Qt::green);
        cover.setPalette(green);
        cover.setGeometry(screen);
        cover.show();
        QTRY_COMPARE_WITH_TIMEOUT(ScreenColour(menuBackground), QColor(Qt::green), 5000);

        QObject owner;
        QProcess* first = Start(&owner);
        QVERIFY(first->waitForStarted(5000));
        QTRY_COMPARE_WITH_TIMEOUT(ScreenColour(menuBackground), QColor(Qt::black), 10000);

        // The cover goes over the menu.
        cover.raise();
        QTRY_COMPARE_WITH_TIMEOUT(ScreenColour(menuBackground), QColor(Qt::green), 5000);

        QElapsedTimer clock;
        clock.start();
        QProcess* second = Start(&owner);
        QVERIFY(second->waitForFinished(3000));
        QVERIFY(clock.elapsed() < 3000);
        QCOMPARE(second->exitStatus(), QProcess::NormalExit);
        QCOMPARE(second->exitCode(), 0);

        // The first program's menu is in front of the cover again.
        QTRY_COMPARE_WITH_TIMEOUT(ScreenColour(menuBackground), QColor(Qt::black), 2000);
        QCOMPARE(first->state(), QProcess::Running);

        first->terminate();
        QVERIFY(first->waitForFinished(5000));
    }
};

QTEST_MAIN(SecondStartTest)

#include "second_start_test.moc"
