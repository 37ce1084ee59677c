/*
 * Turns windows of a price pool into the answer records of a simulated player who misses on
 * purpose where a chart carries a blind theme. PlayBlind shuffles the window indices with the
 * seed, makes a question of each window in turn and hands it to BlindAnswer, which stakes and
 * settles it from the known answer close. The two share no state, and each answer starts from 10
 * coins, whatever the one before it paid.
 */
#include "tools/theme-player/theme_player.h"

#include <algorithm>
#include <random>
#include <string>

#include "history/answer_themes.h"

namespace velmora::tools {

history::AnswerRecord BlindAnswer(const trainer::TrainerQuestion& q,
                                  const trainer::PoolStock& stock, trainer::ThemeSet blind,
                                  int day) {
    using trainer::FairBoard;
    const trainer::ThemeSet themes = trainer::ShownThemes(q.shown);
    const auto won = q.board.WinningCells(q.answerClose);
    // One theme in common with blind is enough to make the player miss; with blind 0 the player is
    // right in every chart.
    const bool right = (themes & blind) == 0;
    int target = -1;
    // Takes the first x4 cell whose result matches right. When right is true but the close lands
    // in no x4 cell, target stays -1 and nothing is staked.
    for (int i = 0; i < FairBoard::kCellCount; ++i) {
        if (q.board.Cell(i).column == trainer::BoardColumn::X4 &&
            won[static_cast<std::size_t>(i)] == right && target < 0) {
            target = i;
        }
    }
    history::AnswerRecord a;
    a.answeredAt =
        "2026-12-" + std::string(day < 9 ? "0" : "") + std::to_string(day + 1) + "T10:00:00Z";
    a.mode = history::Mode::Trainer;
    a.code = stock.stock.code;
    a.market = stock.stock.market;
    a.name = stock.stock.name;
    a.windowEndLine = q.endLine;
    double payout = 0;
    for (int i = 0; i < FairBoard::kCellCount; ++i) {
        const trainer::FairCell& cell = q.board.Cell(i);
        const int stake = i == target ? 4 : 0;
        const bool hit = won[static_cast<std::size_t>(i)];
        payout += hit ? stake * cell.odds : 0;
        a.cells.push_back(
            {cell.column, cell.row, cell.low, cell.high, cell.odds, stake, hit, cell.probability});
    }
    a.shownClose = q.shownClose;
    a.answerClose = q.answerClose;
    a.payout = payout;
    a.coinsBefore = 10;
    // With odds 4.2 a hit pays 4 * 4.2 = 16.8 and leaves 10 - 4 + 16.8 = 22.8 coins; a miss leaves
    // 6.
    a.coinsAfter = 10 - (target >= 0 ? 4 : 0) + payout;
    a.roundId = "simulated";
    a.themes = themes;
    a.roundKind = std::string(history::kRatedRound);
    return a;
}

PlayedWindows PlayBlind(const trainer::WindowPool& pool, trainer::ThemeSet blind, int count,
                        std::uint64_t seed) {
    std::mt19937_64 random(seed);
    std::vector<int> order(static_cast<std::size_t>(pool.WindowCount()));
    for (std::size_t i = 0; i < order.size(); ++i) {
        order[i] = static_cast<int>(i);
    }
    std::shuffle(order.begin(), order.end(), random);
    PlayedWindows played;
    // Sized for the whole pool and indexed by window, not by play order.
    played.answered.assign(order.size(), false);
    count = std::min(count, static_cast<int>(order.size()));
    for (int n = 0; n < count; ++n) {
        const int index = order[static_cast<std::size_t>(n)];
        const trainer::WindowRef w = pool.Window(index);
        const auto q = trainer::MakeTrainerQuestion(pool.History(w.stock), w.endLine);
        // A window that yields no question still uses up its turn, so records can hold fewer than
        // count answers.
        if (!q) {
            continue;
        }
        played.records.push_back(BlindAnswer(*q, pool.Stock(w.stock), blind, n % 28));
        played.answered[static_cast<std::size_t>(index)] = true;
    }
    return played;
}

}  // namespace velmora::tools
