/*
 * Answers the editor's questions from fields a test sets beforehand and stores its other calls in
 * fields the test reads afterwards. events keeps the order of menu, chart, hide, ask and
 * failed-save calls; the remaining calls have fields of their own.
 */
#pragma once

#include <span>
#include <string>
#include <vector>

#include "screens/editor_window.h"

namespace velmora::testing {

// Records what the stock list editor asks of its window.
class FakeEditorWindow : public screens::EditorWindow {
  public:
    // Starts no timer: a test plays the end of the delay by calling StartDelayElapsed itself.
    void DeferStart() override { ++deferredStarts; }
    void SetRows(std::span<const std::string> rows) override {
        // The span does not own its strings, so they are copied.
        shownRows.assign(rows.begin(), rows.end());
    }
    std::vector<int> SelectedRows() const override { return selected; }
    void ShowBusy(bool on) override {
        busy = on;
        busyChanges.push_back(on);
    }
    void ShowMenu() override { events.push_back("menu"); }
    void OpenChartView(int row) override { events.push_back("chart " + std::to_string(row)); }
    void HideScreen() override { events.push_back("hide"); }
    screens::SaveChoice AskSaveChanges() override {
        events.push_back("ask");
        return answer;
    }
    master::SaveFailureChoice AskAfterFailedSave(const std::string& message) override {
        events.push_back("save failed");
        failedSaveMessages.push_back(message);
        // An empty script answers Stay, which ends a run of retries: {Retry} gives Retry once,
        // then Stay.
        if (failureChoices.empty()) {
            return master::SaveFailureChoice::Stay;
        }
        const master::SaveFailureChoice choice = failureChoices.front();
        failureChoices.erase(failureChoices.begin());
        return choice;
    }
    void ShowMessage(const std::string& message) override { messages.push_back(message); }

    int deferredStarts = 0;
    std::vector<std::string> shownRows;
    std::vector<int> selected;
    bool busy = false;
    // Every change of busy, in order.
    std::vector<bool> busyChanges;
    std::vector<std::string> events;
    screens::SaveChoice answer = screens::SaveChoice::Stay;
    std::vector<master::SaveFailureChoice> failureChoices;
    std::vector<std::string> failedSaveMessages;
    std::vector<std::string> messages;
};

}  // namespace velmora::testing
