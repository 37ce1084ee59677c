#pragma once

#include <filesystem>
#include <functional>
#include <optional>

#include "app/forms/indicator_bar.h"
#include "app/forms/trainer_form_port.h"
#include "app/shell/window_shell.h"
#include "app/startup/navigator.h"
#include "history/background_answer_log.h"
#include "screens/pool_build_runner.h"
#include "screens/trainer_screen.h"
#include "screens/trainer_window.h"

class QCloseEvent;
class QFrame;
class QStackedWidget;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace velmora::controls {
class ClickLabel;
class ImageControl;
class ImageButton;
}  // namespace velmora::controls

namespace velmora::app {

class HelpViewer;
class TrainerChartView;

// The trainer screen: the blind chart with its fair board, the indicator
// toggles, Answer/Next, Reset, Exit, and the round buttons: a new round,
// today's challenge, or a code typed in, and the round's code to copy. A
// normal window the player resizes; the chart fills it. The rules live in
// screens::TrainerScreen; this form owns the widgets, forwards their events and
// shows what the rules tell it.
class TrainerForm final : public WindowShell,
                          public TrainerFormPort,
                          private screens::TrainerWindow {
    Q_OBJECT

  public:
    TrainerForm(WindowShell& menu, HelpViewer& help, std::filesystem::path dataDir);
    ~TrainerForm() override;

    WindowShell& Shell() override { return *this; }
    // Where leaving goes back to and the round summary's Statistics leads.
    void SetNavigator(Navigator& navigator) { navigator_ = &navigator; }
    void OpenTrainer() override;

    const screens::TrainerScreen& Trainer() const { return trainer_; }
    TrainerChartView& Chart() { return *chart_; }
    // Puts the current round's code on the clipboard; false without a round.
    bool CopyCode();
    // Answers of this session are not kept.
    void KeepNothing() { trainer_.KeepNothing(); }

    // Asks whether to drop the round in progress and calls leave when the
    // player agrees; by default a question box that does not block.
    using LeaveConfirmation = std::function<void(std::function<void()> leave)>;
    void SetLeaveConfirmation(LeaveConfirmation confirm) { confirmLeave_ = std::move(confirm); }

    // What reads the price files for a round; a test gives one it can hold.
    void SetPoolSource(screens::TrainerScreen::PoolSource source) {
        trainer_.SetPoolSource(std::move(source));
    }

    // The statistics screen, which a round's summary leads to.
    void SetStatisticsScreen(std::function<WindowShell*()> provider) {
        statisticsScreen_ = std::move(provider);
    }

  protected:
    void Retranslate() override;
    void ScaleChanged(double scale) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void CreateControls();
    void ConnectEvents();
    void BindKeyTable();
    market::IndicatorToggles CheckedToggles() const;
    // Gives the keys back to the screen: a typed code never keeps them.
    void TakeKeysBack();

    void ShowChart(const chart::TrainerScene& scene) override;
    void PlayTypedCode();
    void ShowStatus(const std::string& text) override;
    void SetAnswerButton(screens::AnswerButton button) override;
    void ShowMessage(const std::string& text) override;
    void ShowMenu() override;
    void HideScreen() override;
    void ShowRoundSummary(const screens::RoundSummary& summary) override;
    void HideRoundSummary() override;
    void ShowBusy(bool busy) override;
    void CreateRoundSummary();
    // Shows the chart or the round's summary in the chart's place.
    void SwitchChartStack(QWidget* page);
    QString BandText(const screens::StakedBand& band) const;
    // Runs action at once when no round is in progress, else once the player
    // agrees to drop it.
    void LeaveRoundThen(std::function<void()> action);
    void AskToLeaveRound(std::function<void()> leave);
    void OpenStatistics();

    WindowShell& menu_;
    Navigator* navigator_ = nullptr;
    HelpViewer& help_;
    trainer::SystemTrainerClock clock_;
    history::BackgroundAnswerLog answerLog_;
    // The price files are read on a thread of its own, so the window keeps
    // painting; before trainer_, which stops it on the way out.
    screens::ThreadPoolBuildRunner poolBuilds_;
    screens::TrainerScreen trainer_;

    // Owned by the screen as their parent.
    TrainerChartView* chart_ = nullptr;
    QStackedWidget* chartStack_ = nullptr;
    controls::ImageButton* copyButton_ = nullptr;
    controls::ImageButton* resetButton_ = nullptr;
    controls::ImageButton* answerButton_ = nullptr;
    controls::ImageButton* exitButton_ = nullptr;
    controls::ImageButton* roundButton_ = nullptr;
    controls::ImageButton* todayButton_ = nullptr;
    controls::ImageButton* codeButton_ = nullptr;
    QLineEdit* codeEdit_ = nullptr;
    controls::ClickLabel* helpMark_ = nullptr;
    QLabel* status_ = nullptr;
    std::optional<IndicatorBar> indicators_;
    std::function<WindowShell*()> statisticsScreen_ = [] { return nullptr; };
    LeaveConfirmation confirmLeave_;

    // The end of a round, over the chart: a row per question, the round's
    // return against chance's band, the way to the statistics and to the
    // round again.
    QFrame* summaryPanel_ = nullptr;
    QLabel* summaryTitle_ = nullptr;
    QTableWidget* summaryTable_ = nullptr;
    QLabel* summaryVerdict_ = nullptr;
    QPushButton* statisticsButton_ = nullptr;
    QPushButton* replayButton_ = nullptr;
    QPushButton* summaryCopy_ = nullptr;
    // Practice toward weak themes, and the review of a round's misses.
    controls::ImageButton* practiceButton_ = nullptr;
    QPushButton* reviewButton_ = nullptr;
    QPushButton* summaryPracticeButton_ = nullptr;
    std::optional<screens::RoundSummary> summary_;
};

}  // namespace velmora::app
