/*
 * Shows the help page in one window that is built on first use and then kept. ShowContents picks
 * the page for the current language, and SetDataFolder may come before or after the window exists,
 * since the text is stored and applied again.
 */
#include "app/help_viewer.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <filesystem>

#include "app/help_file.h"
#include "app/language.h"
#include "app/notice.h"

namespace velmora::app {
namespace {

constexpr const char* kContext = "HelpViewer";

}  // namespace

HelpViewer::HelpViewer() = default;
HelpViewer::~HelpViewer() = default;

// Until the first ShowContents the label is null and only the text is kept. An empty description
// hides the line.
void HelpViewer::SetDataFolder(const QString& description) {
    dataFolder_ = description;
    if (dataFolderLine_ != nullptr) {
        dataFolderLine_->setText(
            QCoreApplication::translate(kContext, "Data folder in use: %1").arg(dataFolder_));
        dataFolderLine_->setVisible(!dataFolder_.isEmpty());
    }
}

void HelpViewer::ShowContents(QWidget* from) {
    const QString page = QString::fromStdU16String(
        LocalizedHelpFile(std::filesystem::path(helpFile_.toStdU16String()),
                          CurrentLanguage().toStdString())
            .u16string());
    // Checked before the window is built, so a missing page leads to a notice on the caller's
    // screen and leaves an open help window as it was.
    if (!QFileInfo(page).isFile()) {
        ShowNotice(
            from,
            QCoreApplication::translate(kContext, "The help file was not found:\n%1").arg(page));
        return;
    }
    if (!window_) {
        window_ = std::make_unique<QWidget>();
        window_->setWindowTitle(QCoreApplication::translate(kContext, "Velmora Help"));
        window_->resize(640, 600);
        // The window owns the label, browser and layout; the raw pointers stay valid as long as
        // window_ does.
        dataFolderLine_ = new QLabel(window_.get());
        dataFolderLine_->setObjectName(QStringLiteral("labDataFolder"));
        dataFolderLine_->setTextInteractionFlags(Qt::TextSelectableByMouse);
        dataFolderLine_->setContentsMargins(6, 4, 6, 4);
        browser_ = new QTextBrowser(window_.get());
        browser_->setOpenExternalLinks(true);
        auto* layout = new QVBoxLayout(window_.get());
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(dataFolderLine_);
        layout->addWidget(browser_);
        SetDataFolder(dataFolder_);
    }
    // Loaded afresh each time, so the contents page is shown from its top.
    browser_->setSource(QUrl());
    // Title and folder line are translated again because the kept window may date from another
    // language.
    window_->setWindowTitle(QCoreApplication::translate(kContext, "Velmora Help"));
    SetDataFolder(dataFolder_);
    browser_->setSource(QUrl::fromLocalFile(page));
    window_->show();
    window_->raise();
    window_->activateWindow();
}

}  // namespace velmora::app
