#pragma once

#include <QFont>
#include <QSize>
#include <QString>
#include <memory>

class QLabel;
class QTextBrowser;
class QWidget;

namespace velmora::app {

// The program's help window and the help file it shows. The menu sets the file
// once; every screen opens the same window, at the same size, through its "？"
// label and F1. Esc and Ctrl+W close it. An open window follows the player's
// switch of language.
class HelpViewer {
  public:
    // The window at 100%.
    static constexpr QSize kWindowSize{640, 600};

    HelpViewer();
    ~HelpViewer();
    HelpViewer(const HelpViewer&) = delete;
    HelpViewer& operator=(const HelpViewer&) = delete;

    const QString& HelpFile() const { return helpFile_; }
    void SetHelpFile(const QString& helpFile) { helpFile_ = helpFile; }

    // The data folder in use, as the window's line above the page names it.
    void SetDataFolder(const QString& description);

    // Shows the help window at the top of the help file. When the file is
    // missing, a message over from names the path instead.
    void ShowContents(QWidget* from);

    // The zoom in percent of device pixels, as the screens have it: the
    // window and its text grow with it.
    void SetZoom(int percent);

    // The help window, or null before it was first shown.
    QWidget* Window() const { return window_.get(); }

  private:
    void ApplyZoom();
    // The help page in the language in use, or the English one.
    QString PageInLanguage() const;
    void LoadPage(const QString& page);
    void LanguageChanged();

    QString helpFile_;
    int zoom_ = 100;
    QFont pageFont_;  // at 100%, the desktop's
    std::unique_ptr<QWidget> window_;
    QString dataFolder_;
    QLabel* dataFolderLine_ = nullptr;  // owned by window_
    QTextBrowser* browser_ = nullptr;   // owned by window_
};

}  // namespace velmora::app
