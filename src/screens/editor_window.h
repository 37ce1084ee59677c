#pragma once

#include <span>
#include <string>
#include <vector>

#include "master/mark_save.h"

namespace velmora::screens {

using master::SaveFailureChoice;

// The answer to "save the changed marks?" when the editor is closed.
enum class SaveChoice { Save, Discard, Stay };

// What the editor's rules need from its window. The Qt form implements it;
// tests use a fake.
class EditorWindow {
  public:
    virtual ~EditorWindow() = default;

    // Lets the player see the opened screen before the slow start: calls
    // StartDelayElapsed once, a moment later, unless the screen is hidden first.
    virtual void DeferStart() = 0;
    // Replaces every row of the list (CP932 bytes, TABs to expand).
    virtual void SetRows(std::span<const std::string> rows) = 0;
    // The selected rows, lowest first.
    virtual std::vector<int> SelectedRows() const = 0;
    // Reading or rewriting the list starts or ends; the window shows that the
    // screen is busy.
    virtual void ShowBusy(bool busy) = 0;
    virtual void ShowMenu() = 0;
    // Opens the game screen's chart view of row and hides the editor.
    virtual void OpenChartView(int row) = 0;
    virtual void HideScreen() = 0;
    virtual SaveChoice AskSaveChanges() = 0;
    // Says why the marks could not be saved (message, UTF-8) and asks whether
    // to retry, leave without saving them or stay.
    virtual SaveFailureChoice AskAfterFailedSave(const std::string& message) = 0;
    // Shows a message (UTF-8) the player only acknowledges.
    virtual void ShowMessage(const std::string& message) = 0;
};

}  // namespace velmora::screens
