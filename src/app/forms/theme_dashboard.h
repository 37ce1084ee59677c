#pragma once

#include <QWidget>
#include <cstddef>
#include <filesystem>
#include <utility>
#include <vector>

#include "history/theme_scores.h"

class QComboBox;
class QLabel;
class QTableWidget;

namespace velmora::app {

// The board's themes as the dashboard's two lists show them, each at most
// kThemeRowsShown long: read best, half the themes (rounded up), the best
// ranked that are not weak, strongest first; read worst, the rest, weak
// first, then by their interval's top. A weak theme is never among the best.
inline constexpr std::size_t kThemeRowsShown = 8;
struct ThemeLists {
    std::vector<history::ThemeScore> best;
    std::vector<history::ThemeScore> worst;
};
ThemeLists SplitThemes(const history::ThemeBoard& board);

// The statistics' theme dashboard: the player's score per chart theme with
// its interval and its number of trainer answers, the themes read best and
// those read worst, over the last 7, 30 or 90 days or all. The figures come
// from history::ScoreThemes; this panel reads the history when it is shown.
class ThemeDashboard final : public QWidget {
    Q_OBJECT

  public:
    ThemeDashboard(QWidget* parent, std::filesystem::path dataDir);

    // Words every text again in the player's language.
    void Retranslate();
    // Reads the history again and shows it.
    void Reload();
    // Sizes the texts for the screen's scale (1 at 100%): the screen zooms
    // only its own controls, not those on this tab.
    void SetScale(double scale);
    // The period's drop-down, the tab's one control, for the screen's Tab order.
    QWidget* PeriodChoice() const;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void Fill(QTableWidget* table, const std::vector<history::ThemeScore>& rows);

    std::filesystem::path dataDir_;
    QLabel* caption_ = nullptr;
    QComboBox* period_ = nullptr;
    QLabel* overall_ = nullptr;
    QLabel* strongCaption_ = nullptr;
    QLabel* weakCaption_ = nullptr;
    QTableWidget* strongest_ = nullptr;
    QTableWidget* weakest_ = nullptr;
    QLabel* rule_ = nullptr;
    // Each text with its size at 100%, in pixels.
    std::vector<std::pair<QWidget*, int>> sizes_;
};

}  // namespace velmora::app
