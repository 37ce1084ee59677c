#pragma once

#include <QCoreApplication>
#include <QString>
#include <filesystem>

class QWidget;

namespace velmora::draw {
class FontEngine;
}

namespace velmora::app {

// What the program asks at start when something is in its way, before the
// menu: each question says what is wrong and offers what can be done.

// The lock file of the data folder is a symbolic link. Offers to remove the
// link (only the link; what it points to stays) and go on. True when the link
// is gone and the start may go on.
bool AskToRemoveLockLink(QWidget* parent, const std::filesystem::path& lockFile);

// Looks for the Japanese gothic face the charts and names are drawn with.
// When there is none, says which package gives it and asks whether to start
// anyway (the stock list and the statistics work, charts cannot be drawn).
// True when the start may go on.
bool AskAboutMissingFonts(QWidget* parent, draw::FontEngine& fonts);

// Texts of this file, under one translation context.
class StartQuestionTexts {
    Q_DECLARE_TR_FUNCTIONS(StartQuestionTexts)
};

}  // namespace velmora::app
