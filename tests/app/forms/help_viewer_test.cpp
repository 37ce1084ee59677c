// The help window shows our help page, or says plainly where it looked.

#include <QLabel>
#include <QMessageBox>
#include <QScrollBar>
#include <QTest>
#include <QTextBrowser>

#include "app/forms/help_viewer.h"
#include "app/startup/language.h"
#include "temp_dir.h"

using velmora::app::HelpViewer;
using velmora::testing::TempDir;

namespace {

// The message boxes open over parent, newest last.
QList<QMessageBox*> Notices(QWidget& parent) {
    // Boxes are found by parentage at any depth, so a message counts only if it was created with
    // the given widget among its QObject ancestors.
    return parent.findChildren<QMessageBox*>();
}

}  // namespace

// Each test builds its own folder, screen and viewer, so the language in use is the one setting
// they share.
class HelpViewerTest : public QObject {
    Q_OBJECT

  private slots:
    void aMissingHelpFileIsNamedInAMessage() {
        TempDir dir;
        QWidget screen;
        HelpViewer help;
        // Nothing is written into the folder, so this path lies in a real directory but has no
        // file behind it.
        const QString missing = QString::fromStdString((dir.path() / "velmora.html").string());
        help.SetHelpFile(missing);
        help.ShowContents(&screen);
        const QList<QMessageBox*> notices = Notices(screen);
        // A failed QCOMPARE returns from the test, so notices[0] below is read only when there is
        // exactly one box.
        QCOMPARE(notices.size(), 1);
        QVERIFY(notices[0]->text().contains(missing));
        QVERIFY(notices[0]->text().contains(QStringLiteral("not found")));
        QVERIFY(help.Window() == nullptr);
    }

    void theHelpPageOpensAtItsTopEachTime() {
        TempDir dir;
        QString page = QStringLiteral("<h1>How to play</h1>");
        // Two hundred paragraphs make the page taller than its view; a short page would leave the
        // scroll bar's maximum at 0.
        for (int i = 0; i < 200; ++i) {
            page += QStringLiteral("<p>line %1</p>").arg(i);
        }
        const auto file = dir.Write("velmora.html", page.toStdString());
        QWidget screen;
        HelpViewer help;
        help.SetHelpFile(QString::fromStdString(file.string()));
        help.ShowContents(&screen);
        QVERIFY(Notices(screen).isEmpty());
        QVERIFY(help.Window() != nullptr);
        QVERIFY(help.Window()->isVisible());
        auto* browser = help.Window()->findChild<QTextBrowser*>();
        QVERIFY(browser != nullptr);
        QVERIFY(browser->toPlainText().startsWith(QStringLiteral("How to play")));

        // Scrolled down and opened again from another screen: the same window,
        // back at the top.
        browser->verticalScrollBar()->setValue(browser->verticalScrollBar()->maximum());
        // Guards the last check: on a page that never scrolled, a final value of 0 would prove
        // nothing.
        QVERIFY(browser->verticalScrollBar()->value() > 0);
        QWidget otherScreen;
        QWidget* first = help.Window();
        help.ShowContents(&otherScreen);
        // This comes before the browser is read again, because that pointer belongs to the first
        // window and holds only if the window was kept.
        QCOMPARE(help.Window(), first);
        QCOMPARE(browser->verticalScrollBar()->value(), 0);
    }

    void theWindowNamesTheDataFolderInUse() {
        TempDir dir;
        const auto file = dir.Write("velmora.html", "<p>Help</p>");
        QWidget screen;
        HelpViewer help;
        help.SetHelpFile(QString::fromStdString(file.string()));
        // Set before the first opening, so the window has to pick up a folder it was told of
        // before it was shown.
        help.SetDataFolder(QStringLiteral("/home/p/.local/share/velmora/Data (your own)"));
        help.ShowContents(&screen);
        auto* line = help.Window()->findChild<QLabel*>(QStringLiteral("dataFolderLine"));
        QVERIFY(line != nullptr);
        QCOMPARE(line->text(), QStringLiteral("Data folder in use: "
                                              "/home/p/.local/share/velmora/Data (your own)"));
        // Named again, the line follows.
        help.SetDataFolder(QStringLiteral("/tmp/other"));
        // ShowContents is not called again, so SetDataFolder itself must have updated the label by
        // the time it returns.
        QCOMPARE(line->text(), QStringLiteral("Data folder in use: /tmp/other"));
    }

    // An open help window follows the player's switch of language; a closed
    // one opens in the language in use.
    void anOpenHelpWindowFollowsALanguageSwitch() {
        TempDir dir;
        const auto english = dir.Write("velmora.html", "<h1>How to play</h1>");
        // Only the English path goes to SetHelpFile; the viewer has to find this page by itself,
        // in the same folder, with ".ja" before the extension.
        dir.Write("velmora.ja.html", "<h1>遊び方</h1>");
        QWidget screen;
        HelpViewer help;
        help.SetHelpFile(QString::fromStdString(english.string()));
        // Fixes the starting language, so that the first step, to "ja", is a real change.
        velmora::app::UseLanguage(QStringLiteral("en"));
        help.ShowContents(&screen);
        auto* browser = help.Window()->findChild<QTextBrowser*>();
        const struct {
            const char* language;
            QString heading;
        } steps[] = {{"ja", QStringLiteral("遊び方")}, {"en", QStringLiteral("How to play")}};
        for (const auto& step : steps) {
            velmora::app::UseLanguage(QString::fromLatin1(step.language));
            // Retries while events are processed, so the page may change a little after
            // UseLanguage returns.
            QTRY_COMPARE(browser->toPlainText().trimmed(), step.heading);
        }
        help.Window()->close();
        // Switched while the window is closed. The comparison after reopening does not wait, so
        // the right page must be loaded when ShowContents returns, and the same browser must have
        // survived the close.
        velmora::app::UseLanguage(QStringLiteral("ja"));
        help.ShowContents(&screen);
        QCOMPARE(browser->toPlainText().trimmed(), QStringLiteral("遊び方"));
        velmora::app::UseLanguage(QStringLiteral("en"));
    }
};

QTEST_MAIN(HelpViewerTest)
#include "help_viewer_test.moc"
