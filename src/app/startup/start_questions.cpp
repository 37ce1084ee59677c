#include "app/startup/start_questions.h"

#include <QMessageBox>
#include <QPushButton>
#include <cstdio>
#include <string>

#include "draw/font_engine.h"
#include "platform/errors.h"

namespace velmora::app {
namespace {

QString PathText(const std::filesystem::path& path) {
    return QString::fromStdString(path.string());
}

// A question with a button that goes on and one that quits; Esc quits.
bool AskGoOnOrQuit(QWidget* parent, const QString& objectName, const QString& text,
                   const QString& goOn, const QString& quitText) {
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Velmora"), text, QMessageBox::NoButton,
                    parent);
    box.setObjectName(objectName);
    QPushButton* on = box.addButton(goOn, QMessageBox::AcceptRole);
    on->setObjectName(QStringLiteral("goOnButton"));
    QPushButton* quit = box.addButton(quitText, QMessageBox::RejectRole);
    quit->setObjectName(QStringLiteral("quitButton"));
    box.setDefaultButton(quit);
    box.setEscapeButton(quit);
    box.exec();
    return box.clickedButton() == on;
}

}  // namespace

bool AskToRemoveLockLink(QWidget* parent, const std::filesystem::path& lockFile) {
    std::error_code ec;
    const std::filesystem::path target = std::filesystem::read_symlink(lockFile, ec);
    const QString text =
        StartQuestionTexts::tr(
            "The lock file of the data folder is a symbolic link:\n%1\n-> %2\n\n"
            "Velmora never follows a link there, so it cannot tell whether another copy plays "
            "on this folder. Removing the link removes only the link, not the file it points "
            "to.")
            .arg(PathText(lockFile), ec ? QStringLiteral("?") : PathText(target));
    if (!AskGoOnOrQuit(parent, QStringLiteral("lockLinkQuestion"), text,
                       StartQuestionTexts::tr("Remove the link and start"),
                       StartQuestionTexts::tr("Quit"))) {
        return false;
    }
    // Only a link is removed: anything else in its place by now stays.
    const auto status = std::filesystem::symlink_status(lockFile, ec);
    if (!ec && std::filesystem::is_symlink(status) && std::filesystem::remove(lockFile, ec)) {
        return true;
    }
    QMessageBox::critical(
        parent, QStringLiteral("Velmora"),
        StartQuestionTexts::tr("The link could not be removed:\n%1\n\nRemove it yourself and "
                               "start again.")
            .arg(PathText(lockFile)));
    return false;
}

bool AskAboutMissingFonts(QWidget* parent, draw::FontEngine& fonts) {
    try {
        fonts.FileFor("ＭＳ ゴシック");
        return true;
    } catch (const platform::Error& e) {
        // In English whatever the language: without a Japanese font a
        // Japanese text would show as boxes. Also on the standard error, for a
        // machine with no font at all, where no text shows.
        const std::string text =
            "Velmora cannot find the Japanese gothic font it draws its charts and the stock "
            "names with:\n" +
            std::string(e.what()) +
            "\n\nInstall it and start again. Started anyway, the stock list and the statistics "
            "work, but no chart can be drawn.";
        std::fprintf(stderr, "velmora: %s\n", text.c_str());
        return AskGoOnOrQuit(parent, QStringLiteral("missingFontQuestion"),
                             QString::fromStdString(text), QStringLiteral("Start anyway"),
                             QStringLiteral("Quit"));
    }
}

}  // namespace velmora::app
