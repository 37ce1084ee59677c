// Every window of the program inside the screen's available area at every
// zoom the menu offers, on an offscreen screen of the size given as the first
// argument ("1280x800"): the screens, the help window and a message box.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QScreen>
#include <QTest>
#include <algorithm>
#include <filesystem>
#include <memory>

#include "app/forms/help_viewer.h"
#include "app/forms/notice.h"
#include "app/shell/window_shell.h"
#include "app/shell/zoom_steps.h"
#include "app/startup/program_screens.h"
#include "app/startup/program_settings.h"
#include "temp_dir.h"

using velmora::app::HelpViewer;
using velmora::app::ProgramScreens;
using velmora::app::StatisticsForm;

namespace {

const std::filesystem::path kSampleData = VELMORA_SAMPLE_DATA;
QSize screenSize;

// Whole inside the available area, or why not.
QString Outside(const QWidget& window, const QRect& area) {
    const QRect frame = window.frameGeometry();
    return area.contains(frame) ? QString()
                                : QStringLiteral("%1 at %2,%3 %4x%5 leaves %6x%7")
                                      .arg(window.metaObject()->className())
                                      .arg(frame.x())
                                      .arg(frame.y())
                                      .arg(frame.width())
                                      .arg(frame.height())
                                      .arg(area.width())
                                      .arg(area.height());
}

}  // namespace

class WindowFitTest : public QObject {
    Q_OBJECT

  private:
    std::unique_ptr<velmora::testing::TempDir> dir_;
    HelpViewer help_;
    std::unique_ptr<ProgramScreens> screens_;

    double desktopPointSize_ = 0;

    QString HelpFile() const {
        return QString::fromStdString((dir_->path() / "help.html").string());
    }

    // The screens as the program makes them, with a help page to show.
    void MakeScreens() {
        screens_ = std::make_unique<ProgramScreens>(help_, QStringLiteral("velmora"),
                                                    dir_->path() / "Data");
        help_.SetHelpFile(HelpFile());
        screens_->CreateRemaining();
    }

    QRect Area() const { return QGuiApplication::primaryScreen()->availableGeometry(); }

  private slots:
    void initTestCase() { desktopPointSize_ = QApplication::font().pointSizeF(); }
    void init() {
        QCOMPARE(QGuiApplication::primaryScreen()->size(), screenSize);
        dir_ = std::make_unique<velmora::testing::TempDir>();
        std::filesystem::copy(kSampleData, dir_->path() / "Data");
        QFile page(HelpFile());
        QVERIFY(page.open(QIODevice::WriteOnly));
        page.write(QByteArray("<h1>Help</h1>").repeated(100));
    }
    void cleanup() {
        screens_.reset();
        dir_.reset();
    }

    void theLargestZoomOfferedIsTheLargestAtWhichEveryWindowFits() {
        // A zoom saved on a larger screen is lowered here.
        velmora::app::ProgramSettings().SetZoom(300);
        MakeScreens();
        const int largest = screens_->LargestZoom();
        QCOMPARE(screens_->Zoom(), largest);
        // Which zooms a screen of this size holds, worked out from the game
        // (543 x 443), the largest of the windows of a fixed size (menu, game,
        // stock list); the trainer, the statistics and the help fit themselves
        // to the screen and limit nothing.
        QVERIFY(screens_->Trainer().FitsScreen());
        const struct {
            QSize screen;
            int largest;
        } expected[] = {
            {{1280, 800}, 175}, {{1280, 1024}, 200}, {{1600, 1200}, 250}, {{1920, 1080}, 200}};
        for (const auto& e : expected) {
            if (e.screen == screenSize) {
                QCOMPARE(largest, e.largest);
            }
        }
        // The least a player of these screens is promised.
        if (screenSize == QSize(1600, 1200)) {
            QVERIFY(largest >= 200);
        } else if (screenSize == QSize(1280, 800)) {
            QVERIFY(largest >= 125);
        }
        // One step more, and a window of a fixed size would leave the screen.
        const int next = velmora::app::ZoomIn(largest);
        if (next != largest) {
            bool leaves = false;
            for (const velmora::app::WindowShell* screen :
                 std::initializer_list<const velmora::app::WindowShell*>{
                     &screens_->Menu(), &screens_->Game(), &screens_->Editor()}) {
                leaves = leaves ||
                         velmora::app::ZoomedLength(screen->LayoutSize().width(), next, 1) >
                             Area().width() ||
                         velmora::app::ZoomedLength(screen->LayoutSize().height(), next, 1) >
                             Area().height();
            }
            QVERIFY(leaves);
        }
        // The menu's Ctrl++ stops there.
        QWidget& menu = screens_->Menu();
        menu.show();
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        QTest::keyClick(&menu, Qt::Key_Plus, Qt::ControlModifier);
        QCOMPARE(screens_->Zoom(), largest);
        QCOMPARE(screens_->Menu().Zoom(), largest);
    }

    void atEveryOfferedZoomEveryWindowLiesOnTheScreen() {
        MakeScreens();
        QWidget* screens[] = {&screens_->Menu(), &screens_->Game(), &screens_->Editor(),
                              &screens_->Trainer(), &screens_->Statistics()};
        int checked = 0;
        for (const int zoom : velmora::app::kZoomSteps) {
            if (zoom > screens_->LargestZoom()) {
                break;
            }
            screens_->SetZoom(zoom);
            QCOMPARE(screens_->Zoom(), zoom);
            for (QWidget* screen : screens) {
                screen->show();
                QVERIFY(QTest::qWaitForWindowExposed(screen));
                // The statistics' Exit grows with its screen and stays whole inside it.
                if (screen == &screens_->Statistics()) {
                    auto* exit = screen->findChild<QWidget*>(QStringLiteral("exitButton"));
                    QVERIFY(exit != nullptr);
                    QVERIFY(screen->rect().contains(exit->geometry()));
                    QCOMPARE(exit->width(), velmora::app::ZoomedLength(68, zoom, 1));
                }
                const QString outside = Outside(*screen, Area());
                QVERIFY2(outside.isEmpty(),
                         qPrintable(QStringLiteral("%1 at %2%").arg(outside).arg(zoom)));
                screen->hide();
                ++checked;
            }
            // The statistics take the screen's area at most and scroll the rest;
            // their text still grows with the zoom.
            QVERIFY(screens_->Statistics().width() <= Area().width());
            auto* title = screens_->Statistics().findChild<QWidget*>(QStringLiteral("title"));
            QVERIFY(title != nullptr);
            QCOMPARE(title->font().pixelSize(), velmora::app::ZoomedLength(22, zoom, 1));
            // The help window is the same size however it is opened.
            help_.ShowContents(&screens_->Menu());
            QWidget* help = help_.Window();
            QVERIFY(help != nullptr);
            QVERIFY(QTest::qWaitForWindowExposed(help));
            QVERIFY2(Outside(*help, Area()).isEmpty(), qPrintable(Outside(*help, Area())));
            const QSize fromMenu = help->size();
            help->close();
            // F1 on the statistics screen opens the same window.
            screens_->Statistics().show();
            QVERIFY(QTest::qWaitForWindowActive(&screens_->Statistics()));
            QTest::keyClick(&screens_->Statistics(), Qt::Key_F1);
            QVERIFY(help->isVisible());
            QCOMPARE(help->size(), fromMenu);
            screens_->Statistics().hide();
            // Its frame and title bar lie on the screen too.
            const QSize helpFrame = help->frameGeometry().size() - help->size();
            QCOMPARE(help->width(),
                     std::min(Area().width() - helpFrame.width(),
                              velmora::app::ZoomedLength(HelpViewer::kWindowSize.width(), zoom,
                                                         help->devicePixelRatioF())));
            // Esc closes it.
            QVERIFY(QTest::qWaitForWindowActive(help));
            QTest::keyClick(help, Qt::Key_Escape);
            QVERIFY(!help->isVisible());

            // A message box, with its text grown with the zoom.
            velmora::app::ShowNotice(&screens_->Menu(), QStringLiteral("A notice of some length."));
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box != nullptr);
            QVERIFY(QTest::qWaitForWindowExposed(box));
            QVERIFY2(Outside(*box, Area()).isEmpty(), qPrintable(Outside(*box, Area())));
            QCOMPARE(box->font().pointSizeF(), desktopPointSize_ * zoom / 100);
            box->close();
            ++checked;
        }
        QVERIFY(checked >= 6);
    }

    void aSavedPlaceAtTheScreensEdgeOrBeyondIsMovedWhollyOnIt() {
        MakeScreens();
        const QRect area = Area();
        QStringList names;
        for (const velmora::app::WindowShell* screen :
             std::initializer_list<const velmora::app::WindowShell*>{
                 &screens_->Menu(), &screens_->Game(), &screens_->Editor(), &screens_->Trainer(),
                 &screens_->Statistics()}) {
            names.append(screen->PlaceName());
        }
        // Saved corners a few pixels inside the bottom right, at the top left,
        // and far off every screen.
        const QPoint saved[] = {{area.right() - 4, area.bottom() - 4}, {0, 0}, {-5000, 9000}};
        for (const QPoint& at : saved) {
            for (const QString& name : names) {
                velmora::app::ProgramSettings().SetWindowPosition(name, at);
            }
            // The trainer, a normal window, keeps its whole geometry: left there.
            QWidget& trainer = screens_->Trainer();
            trainer.show();
            QVERIFY(QTest::qWaitForWindowExposed(&trainer));
            trainer.move(at);
            trainer.hide();
            // Placed at their first showing: screens made afresh.
            screens_.reset();
            MakeScreens();
            QWidget* fresh[] = {&screens_->Menu(), &screens_->Game(), &screens_->Editor(),
                                &screens_->Trainer(), &screens_->Statistics()};
            for (QWidget* screen : fresh) {
                screen->show();
                QVERIFY(QTest::qWaitForWindowExposed(screen));
                const QString outside = Outside(*screen, area);
                QVERIFY2(
                    outside.isEmpty(),
                    qPrintable(
                        QStringLiteral("%1 saved at %2,%3").arg(outside).arg(at.x()).arg(at.y())));
                screen->hide();
            }
        }
    }

    void theHelpClosesWithCtrlW() {
        help_.SetHelpFile(HelpFile());
        help_.ShowContents(nullptr);
        QWidget* help = help_.Window();
        QVERIFY(QTest::qWaitForWindowActive(help));
        QTest::keyClick(help, Qt::Key_W, Qt::ControlModifier);
        QVERIFY(!help->isVisible());
    }
};

int main(int argc, char** argv) {
    // The offscreen platform takes its screens from a file named in its options.
    const QStringList size = QString::fromLocal8Bit(argc > 1 ? argv[1] : "1280x800").split(u'x');
    screenSize = QSize(size.value(0).toInt(), size.value(1).toInt());
    velmora::testing::TempDir config;
    const auto file = config.path() / "screens.json";
    QFile json(QString::fromStdString(file.string()));
    if (!json.open(QIODevice::WriteOnly)) {
        return 2;
    }
    json.write(QStringLiteral("{\"screens\": [{\"name\": \"test\", \"x\": 0, \"y\": 0, "
                              "\"width\": %1, \"height\": %2, \"dpi\": 96, \"dpr\": 1}]}")
                   .arg(screenSize.width())
                   .arg(screenSize.height())
                   .toUtf8());
    json.close();
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + file.string().c_str());
    int qtArgc = 1;
    QApplication application(qtArgc, argv);
    WindowFitTest test;
    QStringList arguments{QString::fromLocal8Bit(argv[0])};
    for (int i = 2; i < argc; ++i) {
        arguments.append(QString::fromLocal8Bit(argv[i]));
    }
    return QTest::qExec(&test, arguments);
}

#include "window_fit_test.moc"
