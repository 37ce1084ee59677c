#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "chart/draw_chart.h"
#include "draw/bitmap.h"
#include "game/csv_export.h"
#include "master/mark_save.h"
#include "platform/busy_scope.h"

namespace velmora::screens {

// What the Answer/Next button does next: show the answer, or go on.
enum class AnswerAction { Answer, Next };

// What a game has come to: questions answered, those that paid, coins left.
struct GameTally {
    int questions = 0;
    int won = 0;
    std::int32_t coins = 0;
    bool operator==(const GameTally&) const = default;
};

// What the game screen's rules need from its window. The Qt form implements
// it; tests implement it with a fake that records the calls.
class GameWindow {
  public:
    virtual ~GameWindow() = default;

    // Copies bitmap into the chart image.
    virtual void ShowChart(const draw::Bitmap& bitmap) = 0;
    // Sets the coin counter.
    virtual void SetCoinCounter(std::int32_t coins) = 0;
    virtual void ShowAnswerAction(AnswerAction action) = 0;
    // Shows or hides Answer/Next, Reset and the coin counter.
    virtual void SetGameControlsVisible(bool visible) = 0;
    // Lets the player see the opened screen before the slow start: calls
    // StartDelayElapsed once, a moment later, unless the screen is hidden first.
    virtual void DeferStart() = 0;
    virtual void ShowMenu() = 0;
    virtual void ShowEditor() = 0;
    virtual void HideScreen() = 0;
    // Work the player waits for (loading, drawing, writing a file) starts or
    // ends; the window shows that the screen is busy.
    virtual void ShowBusy(bool busy) = 0;
    // Asks where and how to save, proposing proposedName; asks before
    // replacing a file. Nothing when the player cancels.
    virtual std::optional<game::CsvTarget> AskCsvFileName(const std::string& proposedName) = 0;
    // Says why the marks could not be saved on Exit (message, UTF-8) and asks
    // whether to retry, leave without saving them or stay.
    virtual master::SaveFailureChoice AskAfterFailedSave(const std::string& message) = 0;
    // Shows a message (UTF-8) the player only acknowledges.
    virtual void ShowMessage(const std::string& message) = 0;
    // The line that says what an answer brought: coins staked and paid.
    virtual void ShowAnswerResult(std::int32_t staked, std::int32_t payout) = 0;
    // Clears that line: a new question or a new game.
    virtual void ClearAnswerResult() = 0;
    // Game Over: the game's tally, and the way back to the menu in place of
    // Answer/Next.
    virtual void ShowGameSummary(const GameTally& tally) = 0;
};

}  // namespace velmora::screens
