// The questions asked at start when something is in the way: a symbolic link
// as the data folder's lock file, no Japanese font (this test runs with a
// Fontconfig configuration that holds no font).

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <filesystem>

#include "app/startup/start_questions.h"
#include "draw/font_engine.h"
#include "temp_dir.h"

using velmora::testing::TempDir;

namespace {

// Clicks the button named button of the question named question once it is
// shown, and keeps its text for the test.
void AnswerWhenAsked(const QString& question, const QString& button, QString& text) {
    QTimer::singleShot(0, [question, button, &text] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || box->objectName() != question) {
            AnswerWhenAsked(question, button, text);
            return;
        }
        text = box->text();
        box->findChild<QPushButton*>(button)->click();
    });
}

}  // namespace

class StartQuestionsTest : public QObject {
    Q_OBJECT

  private slots:
    void aLockFileLinkIsRemovedOnlyWhenThePlayerSaysSo() {
        const struct {
            const char* button;
            bool goesOn;
        } cases[] = {{"quitButton", false}, {"goOnButton", true}};
        for (const auto& c : cases) {
            TempDir dir;
            const auto outside = dir.path() / "outside";
            std::filesystem::create_directories(outside);
            const auto target = outside / "kept";
            dir.Write("outside/kept", "not ours");
            const auto lockFile = dir.path() / ".velmora.lock";
            std::filesystem::create_symlink(target, lockFile);
            QString text;
            AnswerWhenAsked(QStringLiteral("lockLinkQuestion"), QString::fromLatin1(c.button),
                            text);
            QCOMPARE(velmora::app::AskToRemoveLockLink(nullptr, lockFile), c.goesOn);
            // It names the link and where it leads, and says what removing does.
            QVERIFY2(text.contains(QString::fromStdString(lockFile.string())), qPrintable(text));
            QVERIFY2(text.contains(QString::fromStdString(target.string())), qPrintable(text));
            QVERIFY2(text.contains(QStringLiteral("removes only the link")), qPrintable(text));
            QCOMPARE(std::filesystem::is_symlink(lockFile), !c.goesOn);
            QCOMPARE(dir.Read("outside/kept"), std::string("not ours"));
        }
    }

    void withoutAJapaneseFontThePlayerIsAskedAndToldWhatToInstall() {
        velmora::draw::FontEngine fonts;
        const struct {
            const char* button;
            bool goesOn;
        } cases[] = {{"quitButton", false}, {"goOnButton", true}};
        for (const auto& c : cases) {
            QString text;
            AnswerWhenAsked(QStringLiteral("missingFontQuestion"), QString::fromLatin1(c.button),
                            text);
            QCOMPARE(velmora::app::AskAboutMissingFonts(nullptr, fonts), c.goesOn);
            QVERIFY2(
                text.contains(QStringLiteral("install the Debian package fonts-ipafont-gothic")),
                qPrintable(text));
            QVERIFY2(text.contains(QStringLiteral("no chart can be drawn")), qPrintable(text));
        }
    }
};

QTEST_MAIN(StartQuestionsTest)

#include "start_questions_test.moc"
