#pragma once

#include <optional>
#include <string>
#include <vector>

#include "chart/trainer_scene.h"
#include "history/chance_band.h"
#include "market/board_cell.h"
#include "trainer/coin_tenths.h"

namespace velmora::screens {

using trainer::CoinTenths;

// What the Answer button of the trainer screen says.
enum class AnswerButton { Answer, Next, NewRound };

// Coins on one band of an answered question.
struct StakedBand {
    market::BoardCell cell;
    int coins = 0;
    double lowPercent = 0;  // the band as changes from the last shown close
    double highPercent = 0;
    bool won = false;
    bool operator==(const StakedBand&) const = default;
};

// One answered question of a round.
struct QuestionResult {
    int staked = 0;
    CoinTenths payout = 0;
    double movePercent = 0;  // from the last shown close to the answer's
    std::string stock;       // code, market and name, UTF-8
    std::vector<StakedBand> bands;
    bool operator==(const QuestionResult&) const = default;
};

// A finished round: its questions in order, its code, and what its coins
// earned against what chance alone stays within.
struct RoundSummary {
    std::string code;
    // The day of the daily round ("2026-12-16"), empty for any other round.
    std::string dailyDate;
    std::vector<QuestionResult> questions;
    history::ReturnFigures figures;
};

// What the trainer screen's rules need from their window. The Qt form
// implements it; tests implement it with a fake that records the calls.
class TrainerWindow {
  public:
    virtual ~TrainerWindow() = default;
    // What the chart shows; the window paints it for its own size.
    virtual void ShowChart(const chart::TrainerScene& scene) = 0;
    // The lines under the chart: question, coins, results, code (UTF-8).
    virtual void ShowStatus(const std::string& text) = 0;
    virtual void SetAnswerButton(AnswerButton button) = 0;
    // A message the player must read, such as a refused code (UTF-8).
    virtual void ShowMessage(const std::string& text) = 0;
    virtual void ShowMenu() = 0;
    virtual void HideScreen() = 0;
    // The end of a round: the summary, until HideRoundSummary.
    virtual void ShowRoundSummary(const RoundSummary& summary) = 0;
    virtual void HideRoundSummary() = 0;
    // The price files are read for a round, or no longer: the window shows
    // the screen busy and still answers.
    virtual void ShowBusy(bool busy) = 0;
};

}  // namespace velmora::screens
