// The menu: its layout, and where Start, Edit, Exit and "？" lead.

#include <QMessageBox>
#include <QSignalSpy>
#include <QTest>
#include <memory>

#include "app/forms/game_form_port.h"
#include "app/forms/help_viewer.h"
#include "app/forms/menu_form.h"
#include "app/screen_buttons.h"
#include "app/shell/rounded_region.h"
#include "controls/click_label.h"
#include "controls/image_button.h"
#include "controls/image_control.h"

using velmora::app::GameFormPort;
using velmora::app::HelpViewer;
using velmora::app::MenuForm;
using velmora::app::WindowShell;
using velmora::controls::ClickLabel;
using velmora::controls::ImageButton;
using velmora::controls::ImageControl;

namespace {

// A screen the menu opens; it notes how often it was opened for a game before
// each of its start-ups.
class OpenedScreen : public WindowShell, public GameFormPort {
  public:
    // The double is both the window and the port to it: Shell() returns the object itself, so a
    // menu given only the port can still show this window.
    OpenedScreen() : WindowShell(QSize(200, 100)) {}
    WindowShell& Shell() override { return *this; }
    void OpenForGame() override { ++gameOpenings_; }

    int startUps = 0;
    // Gets one entry per start-up, holding the count of OpenForGame calls made by then. Two rounds
    // in the right order give {1, 2}; shaping before OpenForGame would give {0, 1}.
    QList<int> gameOpeningsAtShaping;

  protected:
    void AfterShaping() override {
        ++startUps;
        gameOpeningsAtShaping.append(gameOpenings_);
    }

  private:
    int gameOpenings_ = 0;
};

}  // namespace

// Qt Test runs init and cleanup around each test and each data row, so every one gets a new menu.
// The help viewer is shared by all of them, and is declared before the menu that is given it so
// that it is destroyed after it.
class MenuFormTest : public QObject {
    Q_OBJECT

  private:
    HelpViewer help_;
    std::unique_ptr<MenuForm> menu_;

    // Finds a control by both type and object name. A miss ends the whole run through qFatal, so
    // callers can use the result without a null check.
    template <typename T>
    T* Control(const char* name) {
        T* control = menu_->findChild<T*>(QString::fromLatin1(name));
        if (control == nullptr) {
            qFatal("no control %s", name);
        }
        return control;
    }
    void Click(const char* button) {
        QTest::mouseClick(Control<ImageButton>(button), Qt::LeftButton);
    }
    QStringList NoticeTexts() {
        QStringList texts;
        for (QMessageBox* box : menu_->findChildren<QMessageBox*>()) {
            texts.append(box->text());
        }
        return texts;
    }

  private slots:
    void init() {
        // The program path is made up, and the help file's name is derived from it.
        menu_ = std::make_unique<MenuForm>(help_, QStringLiteral("/opt/velmora/bin/velmora"));
        menu_->show();
        // Waits for the window to be on screen, since the tests go on to click its controls and
        // check what is visible.
        QVERIFY(QTest::qWaitForWindowExposed(menu_.get()));
    }
    // Destroying the menu also destroys the message boxes parented to it, so NoticeTexts starts
    // empty in the next test.
    void cleanup() { menu_.reset(); }

    void controlsSitWhereTheLayoutPutsThem() {
        QCOMPARE(menu_->size(), QSize(328, 358));
        QCOMPARE(menu_->mask(), velmora::app::RoundedRegion(QSize(328, 358)));
        // Image buttons take the size of their bitmaps.
        QCOMPARE(Control<ImageButton>("startButton")->geometry(), QRect(120, 104, 85, 41));
        QCOMPARE(Control<ImageButton>("editButton")->geometry(), QRect(128, 176, 68, 44));
        QCOMPARE(Control<ImageButton>("exitButton")->geometry(), QRect(128, 256, 68, 44));
        QCOMPARE(Control<ImageControl>("Image1")->geometry(), QRect(32, 8, 272, 83));
        QCOMPARE(Control<ClickLabel>("helpMark")->geometry(), QRect(264, 304, 25, 24));
        QVERIFY(Control<ClickLabel>("helpMark")->isVisible());
        QCOMPARE(Control<ClickLabel>("helpMark")->text(), QStringLiteral("？"));
    }

    // Supplies the rows for the test of the same name without "_data". The stem is listed apart
    // from the object name because one does not always follow from the other: statisticsButton
    // goes with STATS.
    void buttonsShowTheirNormalImagesAndHighlightWithTheSameOne_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("stem");
        QTest::newRow("Start") << QStringLiteral("startButton") << QStringLiteral("START");
        QTest::newRow("Edit") << QStringLiteral("editButton") << QStringLiteral("EDIT");
        QTest::newRow("Exit") << QStringLiteral("exitButton") << QStringLiteral("EXIT");
        QTest::newRow("Train") << QStringLiteral("trainButton") << QStringLiteral("TRAIN");
        QTest::newRow("Stats") << QStringLiteral("statisticsButton") << QStringLiteral("STATS");
    }
    void buttonsShowTheirNormalImagesAndHighlightWithTheSameOne() {
        QFETCH(QString, button);
        QFETCH(QString, stem);
        // The highlights wait until the program has painted the menu.
        auto& control = *Control<ImageButton>(button.toLatin1().constData());
        // Has to be checked before LoadHoverImages, which fills in the highlight.
        QVERIFY(control.HoverImage().isEmpty());
        menu_->LoadHoverImages();
        velmora::testing::VerifyScreenButtonImages(control, stem);
    }

    void theHelpFileSitsBesideTheProgram() {
        // The viewer was given no path here: building the menu in init set it, turning the program
        // path "/opt/velmora/bin/velmora" into the same path with ".html" added.
        QCOMPARE(help_.HelpFile(), QStringLiteral("/opt/velmora/bin/velmora.html"));
    }

    void startOpensTheGameForANewGameAndHidesTheMenu() {
        OpenedScreen game;
        menu_->SetGameScreen(&game);
        Click("startButton");
        QVERIFY(game.isVisible());
        QVERIFY(!menu_->isVisible());
        // OpenForGame raises the count to 1 before the window is shaped, so the single start-up
        // records 1.
        QCOMPARE(game.gameOpeningsAtShaping, QList<int>{1});

        // Back to the menu and Start again: the game screen is shaped anew, and
        // the menu's own activation does nothing.
        menu_->show();
        game.hide();
        // init has already shown this menu once, so showing it again must not call for another
        // shaping.
        QVERIFY(!menu_->NeedsShaping());
        Click("startButton");
        // The game screen was only hidden, not destroyed, yet the second Start shapes it again,
        // taking startUps from 1 to 2.
        QCOMPARE(game.startUps, 2);
        QCOMPARE(game.gameOpeningsAtShaping, (QList<int>{1, 2}));
        QVERIFY(!menu_->isVisible());
        QVERIFY(NoticeTexts().isEmpty());
    }

    void editOpensTheEditorAndHidesTheMenu() {
        OpenedScreen editor;
        menu_->SetEditScreen(&editor);
        Click("editButton");
        QVERIFY(editor.isVisible());
        // The editor needs no OpenForGame call, so only the start-up is counted.
        QCOMPARE(editor.startUps, 1);
        QVERIFY(!menu_->isVisible());
    }

    void exitClosesTheMenuAndEndsTheProgramOnce() {
        // The spy must exist before the click, as it records only signals emitted after its
        // creation. A count of 1 also rules out a second Closed from the same exit.
        QSignalSpy closed(menu_.get(), &MenuForm::Closed);
        Click("exitButton");
        QCOMPARE(closed.count(), 1);
        QVERIFY(!menu_->isVisible());
    }

    void theQuestionMarkOpensTheHelp() {
        // The message must not block: the test can read its text only once mouseClick has
        // returned.
        QTest::mouseClick(Control<ClickLabel>("helpMark"), Qt::LeftButton);
        // The help page is not beside this made-up program path: the message names it.
        const QStringList texts = NoticeTexts();
        QCOMPARE(texts.size(), 1);
        QVERIFY(texts[0].contains(QStringLiteral("/opt/velmora/bin/velmora.html")));
    }
};

// Supplies a main that creates the application object the widgets need. The .moc include after it
// is required because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(MenuFormTest)
#include "menu_form_test.moc"
