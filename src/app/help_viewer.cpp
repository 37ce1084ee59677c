#include "app/help_viewer.h"

#include <QFileInfo>
#include <QLabel>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "app/notice.h"

namespace velmora::app {

HelpViewer::HelpViewer() = default;
HelpViewer::~HelpViewer() = default;

void HelpViewer::SetDataFolder(const QString& description) {
    dataFolder_ = description;
    if (dataFolderLine_ != nullptr) {
        dataFolderLine_->setText(QStringLiteral("Data folder in use: %1").arg(dataFolder_));
        dataFolderLine_->setVisible(!dataFolder_.isEmpty());
    }
}

void HelpViewer::ShowContents(QWidget* from) {
    if (!QFileInfo(helpFile_).isFile()) {
        ShowNotice(from, QStringLiteral("The help file was not found:\n%1").arg(helpFile_));
        return;
    }
    if (!window_) {
        window_ = std::make_unique<QWidget>();
        window_->setWindowTitle(QStringLiteral("Velmora Help"));
        window_->resize(640, 600);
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
    browser_->setSource(QUrl::fromLocalFile(helpFile_));
    window_->show();
    window_->raise();
    window_->activateWindow();
}

}  // namespace velmora::app
