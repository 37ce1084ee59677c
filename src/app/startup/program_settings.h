#pragma once

#include <QPoint>
#include <QSettings>
#include <QString>
#include <optional>

#include "market/indicator_table.h"

namespace velmora::app {

// The player's settings, kept between starts in the desktop's settings file
// (on Linux $XDG_CONFIG_HOME/velmora/velmora.conf): the zoom, the indicator
// toggles, the language, the last mode played and where each screen was dragged to. A file
// that cannot be read, or a value that makes no sense, gives the default:
// settings never stop the program.
class ProgramSettings {
  public:
    ProgramSettings();

    // The zoom in percent, one of kZoomSteps; none when never chosen.
    std::optional<int> Zoom() const;
    void SetZoom(int percent);

    market::IndicatorToggles Toggles() const;
    void SetToggles(const market::IndicatorToggles& toggles);

    // The mode of the last game started: "classic" unless another was played.
    QString LastMode() const;
    void SetLastMode(const QString& mode);

    // The language the player chose on the menu ("ja", "en"); empty when never
    // chosen, so the system's language decides.
    QString Language() const;
    void SetLanguage(const QString& language);

    // Whether the player has imported stocks of their own; until then the
    // editor says that the sample is mostly simulated.
    bool Imported() const;
    void SetImported();

    // The player's last answer to an import question ("market", "decimal",
    // "dateOrder"), offered first the next time; empty when never answered.
    QString ImportAnswer(const QString& question) const;
    void SetImportAnswer(const QString& question, const QString& answer);

    // Where the named screen's window was last left; none when never moved.
    std::optional<QPoint> WindowPosition(const QString& screen) const;
    void SetWindowPosition(const QString& screen, QPoint topLeft);
    // A resizable window's place, size and maximized state, as Qt saves them.
    std::optional<QByteArray> WindowGeometry(const QString& screen) const;
    void SetWindowGeometry(const QString& screen, const QByteArray& geometry);

  private:
    // The stored text of key, or none when the file was unreadable.
    std::optional<QString> Text(const QString& key) const;
    void Write(const QString& key, const QString& text);

    QSettings settings_;
};

}  // namespace velmora::app
