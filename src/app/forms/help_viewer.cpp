#include "app/forms/help_viewer.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>
#include <QScreen>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <utility>

#include "app/forms/key_bindings.h"
#include "app/forms/notice.h"
#include "app/shell/screen_style.h"
#include "app/shell/zoom_steps.h"
#include "app/startup/help_file.h"
#include "app/startup/language.h"

namespace velmora::app {
namespace {

// The help window; it tells its viewer when the player switches language.
class HelpWindow final : public QWidget {
  public:
    explicit HelpWindow(std::function<void()> languageChanged)
        : languageChanged_(std::move(languageChanged)) {}

  protected:
    void changeEvent(QEvent* event) override {
        QWidget::changeEvent(event);
        if (event->type() == QEvent::LanguageChange) {
            languageChanged_();
        }
    }

  private:
    std::function<void()> languageChanged_;
};

}  // namespace

HelpViewer::HelpViewer() : pageFont_(QApplication::font()) {}
HelpViewer::~HelpViewer() = default;

void HelpViewer::SetDataFolder(const QString& description) {
    dataFolder_ = description;
    if (dataFolderLine_ != nullptr) {
        dataFolderLine_->setText(
            QCoreApplication::translate("HelpViewer", "Data folder in use: %1").arg(dataFolder_));
        dataFolderLine_->setVisible(!dataFolder_.isEmpty());
    }
}

void HelpViewer::SetZoom(int percent) {
    zoom_ = percent;
    ApplyZoom();
}

void HelpViewer::ApplyZoom() {
    if (!window_) {
        return;
    }
    const double ratio = window_->devicePixelRatioF();
    QSize size(ZoomedLength(kWindowSize.width(), zoom_, ratio),
               ZoomedLength(kWindowSize.height(), zoom_, ratio));
    // The page scrolls: on a small screen the window takes what there is.
    if (const QScreen* screen = window_->screen()) {
        // The title bar and frame, known once the window was shown, fit too.
        const QSize frame = window_->frameGeometry().size() - window_->size();
        size = size.boundedTo(screen->availableGeometry().size() - frame);
    }
    window_->setFixedSize(size);
    // The page's text in proportion.
    QFont font = pageFont_;
    font.setPointSizeF(font.pointSizeF() * zoom_ / 100.0 / ratio);
    window_->setFont(font);
}

QString HelpViewer::PageInLanguage() const {
    return QString::fromStdU16String(
        LocalizedHelpFile(std::filesystem::path(helpFile_.toStdU16String()),
                          CurrentLanguage().toStdString())
            .u16string());
}

void HelpViewer::LoadPage(const QString& page) {
    // Loaded afresh each time, so the contents page is shown from its top.
    browser_->setSource(QUrl());
    window_->setWindowTitle(look::WindowTitle(QCoreApplication::translate("HelpViewer", "Help")));
    SetDataFolder(dataFolder_);
    browser_->setSource(QUrl::fromLocalFile(page));
}

void HelpViewer::LanguageChanged() {
    // An open help window speaks the language the screens now speak.
    const QString page = PageInLanguage();
    if (window_ && window_->isVisible() && QFileInfo(page).isFile()) {
        LoadPage(page);
    }
}

void HelpViewer::ShowContents(QWidget* from) {
    const QString page = PageInLanguage();
    if (!QFileInfo(page).isFile()) {
        ShowNotice(from,
                   QCoreApplication::translate("HelpViewer", "The help file was not found:\n%1")
                       .arg(page));
        return;
    }
    if (!window_) {
        window_ = std::make_unique<HelpWindow>([this] { LanguageChanged(); });
        window_->setWindowTitle(
            look::WindowTitle(QCoreApplication::translate("HelpViewer", "Help")));
        dataFolderLine_ = new QLabel(window_.get());
        dataFolderLine_->setObjectName(QStringLiteral("dataFolderLine"));
        dataFolderLine_->setTextInteractionFlags(Qt::TextSelectableByMouse);
        dataFolderLine_->setContentsMargins(6, 4, 6, 4);
        browser_ = new QTextBrowser(window_.get());
        browser_->setOpenExternalLinks(true);
        auto* layout = new QVBoxLayout(window_.get());
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(dataFolderLine_);
        layout->addWidget(browser_);
        SetDataFolder(dataFolder_);
        QWidget* window = window_.get();
        BindKeys(window, {{QKeySequence(Qt::Key_Escape), [window] { window->close(); }},
                          {QKeySequence(Qt::CTRL | Qt::Key_W), [window] { window->close(); }}});
    }
    // Sized again at each opening: the same from every screen, F1 or "？".
    ApplyZoom();
    // Centred on the screen it is opened from, where all of it fits.
    if (!window_->isVisible() && from != nullptr && from->screen() != nullptr) {
        const QRect area = from->screen()->availableGeometry();
        window_->move(area.x() + std::max(0, (area.width() - window_->width()) / 2),
                      area.y() + std::max(0, (area.height() - window_->height()) / 2));
    }
    LoadPage(page);
    window_->show();
    // Its frame is known now: on a small screen the window may have to shrink.
    if (QScreen* screen = window_->screen();
        screen != nullptr && !screen->availableGeometry().contains(window_->frameGeometry())) {
        ApplyZoom();
        const QRect area = screen->availableGeometry();
        window_->move(area.topLeft());
    }
    window_->raise();
    window_->activateWindow();
}

}  // namespace velmora::app
