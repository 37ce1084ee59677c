/*
 * Replaces the game's window and its random source in tests. FakeWindow keeps the last value of
 * state such as the chart, the coin counter and the result line, and appends screen changes, busy
 * changes and failed saves to events in call order. Its questions are answered from fields set
 * beforehand. ScriptedRandom hands out queued rows, which makes the choice of stock predictable.
 */
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/question_random.h"
#include "screens/game_window.h"

namespace velmora::testing {

// Records what the game screen asks of its window.
class FakeWindow : public screens::GameWindow {
  public:
    void ShowChart(const draw::Bitmap& bitmap) override {
        shown = bitmap;
        // Counting the calls tells a redraw with equal pixels from no redraw at all.
        ++chartShows;
    }
    void SetCoinCounter(std::int32_t coins) override { counter = coins; }
    void ShowAnswerAction(screens::AnswerAction action) override { answerAction = action; }
    void SetGameControlsVisible(bool visible) override { gameControlsVisible = visible; }
    void DeferStart() override { ++deferredStarts; }
    void ShowMenu() override { events.push_back("menu"); }
    void ShowEditor() override { events.push_back("editor"); }
    void HideScreen() override { events.push_back("hide"); }
    // Busy changes go into events as well, so a test can see their order among the other calls;
    // "idle" stands for false.
    void ShowBusy(bool on) override {
        busy = on;
        events.push_back(on ? "busy" : "idle");
    }
    std::optional<game::CsvTarget> AskCsvFileName(const std::string& proposed) override {
        proposedCsvNames.push_back(proposed);
        // No csvAnswer means the player cancelled. The proposed name has been recorded by then.
        if (!csvAnswer) {
            return std::nullopt;
        }
        return game::CsvTarget{*csvAnswer, csvFlavour};
    }
    // Answers with the scripted choices in turn, then Stay.
    master::SaveFailureChoice AskAfterFailedSave(const std::string& message) override {
        failedSaveMessages.push_back(message);
        events.push_back("save failed");
        if (saveFailureChoices.empty()) {
            return master::SaveFailureChoice::Stay;
        }
        const master::SaveFailureChoice choice = saveFailureChoices.front();
        saveFailureChoices.pop_front();
        return choice;
    }
    void ShowMessage(const std::string& message) override { messages.push_back(message); }
    void ShowAnswerResult(std::int32_t staked, std::int32_t payout) override {
        answerResult = {staked, payout};
    }
    void ClearAnswerResult() override { answerResult.reset(); }
    void ShowGameSummary(const screens::GameTally& tally) override { gameSummary = tally; }

    draw::Bitmap shown;
    int chartShows = 0;
    // The -1 stands until the first SetCoinCounter, so it cannot be taken for a game at zero
    // coins.
    std::int32_t counter = -1;
    screens::AnswerAction answerAction = screens::AnswerAction::Answer;
    bool gameControlsVisible = false;
    int deferredStarts = 0;
    bool busy = false;
    std::vector<std::string> events;
    std::vector<std::string> proposedCsvNames;
    std::optional<std::filesystem::path> csvAnswer;
    game::CsvFlavour csvFlavour = game::CsvFlavour::JapaneseShiftJis;
    std::deque<master::SaveFailureChoice> saveFailureChoices;
    std::vector<std::string> failedSaveMessages;
    std::vector<std::string> messages;
    // Staked and paid, while the result line shows.
    std::optional<std::pair<std::int32_t, std::int32_t>> answerResult;
    std::optional<screens::GameTally> gameSummary;
};

// Draws the rows it is given, in order; then row 0.
class ScriptedRandom : public game::QuestionRandom {
  public:
    void Randomize() override { ++seeds; }
    int Below(int bound) override {
        // The bound is recorded but not applied: a queued row is returned even if it is not below
        // bound, so tests must queue rows that exist.
        bounds.push_back(bound);
        if (draws.empty()) {
            return 0;
        }
        const int row = draws.front();
        draws.pop_front();
        return row;
    }

    std::deque<int> draws;
    std::vector<int> bounds;
    int seeds = 0;
};

}  // namespace velmora::testing
