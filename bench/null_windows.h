#pragma once

#include "screens/editor_window.h"
#include "screens/game_window.h"

namespace velmora::bench {

// Windows that show nothing, so a benchmark times the rules and the drawing.
class NullGameWindow final : public screens::GameWindow {
  public:
    void ShowChart(const draw::Bitmap&) override {}
    void SetCoinCounter(std::int32_t) override {}
    void ShowAnswerAction(screens::AnswerAction) override {}
    void SetGameControlsVisible(bool) override {}
    // Starts no timer, so the benchmark has to call the screen's StartDelayElapsed() itself after
    // opening it.
    void DeferStart() override {}
    void ShowMenu() override {}
    void ShowEditor() override {}
    void HideScreen() override {}
    void ShowBusy(bool) override {}
    // An empty optional gives the caller no file to write to.
    std::optional<game::CsvTarget> AskCsvFileName(const std::string&) override {
        return std::nullopt;
    }
    master::SaveFailureChoice AskAfterFailedSave(const std::string&) override {
        return master::SaveFailureChoice::Leave;
    }
    void ShowMessage(const std::string&) override {}
    void ShowAnswerResult(std::int32_t, std::int32_t) override {}
    void ClearAnswerResult() override {}
    void ShowGameSummary(const screens::GameTally&) override {}
};

class NullEditorWindow final : public screens::EditorWindow {
  public:
    // Nothing is scheduled here either: a benchmark calls StartDelayElapsed() by hand after
    // Activated().
    void DeferStart() override {}
    void SetRows(std::span<const std::string>) override {}
    // Empty whatever SetRows() was given, since the rows are not kept.
    std::vector<int> SelectedRows() const override { return {}; }
    void ShowBusy(bool) override {}
    void ShowMenu() override {}
    void OpenChartView(int) override {}
    void HideScreen() override {}
    screens::SaveChoice AskSaveChanges() override { return screens::SaveChoice::Stay; }
    master::SaveFailureChoice AskAfterFailedSave(const std::string&) override {
        return master::SaveFailureChoice::Leave;
    }
    void ShowMessage(const std::string&) override {}
};

}  // namespace velmora::bench
