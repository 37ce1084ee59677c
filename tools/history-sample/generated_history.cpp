/*
 * Makes up a history of answered questions from a seed, with prices, boards, stakes and payouts
 * that agree with one another. GenerateHistory asks RandomWalkQuestion for each question and its
 * board, then adds the labels, places the stakes and settles the coins. The board's chances come
 * from FairBoardChances, which lists the cells column by column in the same order as the board is
 * filled, so one index serves both. All draws come from a single generator, so adding, removing or
 * moving a draw changes everything generated after it.
 */
#include "tools/history-sample/generated_history.h"

#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>

#include "market/chance_model.h"

namespace velmora::tools {
namespace {

using history::AnswerRecord;
using history::CellRecord;
using history::Column;

// Band edges of the board in standard deviations of the 10-week log change.
constexpr std::array<double, 7> kEdges{1.5, 1.0, 0.5, 0.0, -0.5, -1.0, -1.5};
// Each count must divide 6, as every column splits the same six half-deviation bands evenly: a
// cell spans 1, 2 or 3 of them. That makes eleven cells, with indexes 0 to 5 in X8, 6 to 8 in X4
// and 9 and 10 in X2.
constexpr std::array<int, 3> kRowsInColumn{6, 3, 2};
constexpr std::array<Column, 3> kColumns{Column::X8, Column::X4, Column::X2};
constexpr std::array<double, 3> kClassicOdds{8, 4, 2};

using market::NormalCdf;

constexpr std::array<const char*, 6> kCodes{"1873", "2291", "4598", "6391", "9138", "GOOG"};
constexpr std::array<const char*, 4> kIndicatorSets{
    "candles,short,long,ichimoku", "candles,short,long", "candles,ichimoku,rsi", "candles,sk"};

}  // namespace

std::vector<double> FairBoardChances() {
    std::vector<double> chances;
    for (std::size_t column = 0; column < 3; ++column) {
        const int span = 6 / kRowsInColumn[column];
        for (int row = 0; row < kRowsInColumn[column]; ++row) {
            // A cell's chance is the normal probability between its upper and lower edge. The top
            // X8 cell, from 1.5 down to 1.0, gives about 0.092, and the middle X4 cell, from 0.5
            // to -0.5, about 0.383.
            chances.push_back(NormalCdf(kEdges[static_cast<std::size_t>(row * span)]) -
                              NormalCdf(kEdges[static_cast<std::size_t>((row + 1) * span)]));
        }
    }
    return chances;
}

AnswerRecord RandomWalkQuestion(std::mt19937_64& random, bool trainerOdds) {
    std::uniform_real_distribution<double> sigmaOf(0.02, 0.08);
    std::uniform_real_distribution<double> closeOf(200, 5000);
    std::normal_distribution<double> step(0, 1);
    const double sigma = sigmaOf(random);
    // Ten independent weekly steps add up to a deviation of sigma times the root of 10. With sigma
    // 0.04 that is about 0.126, so a close of 1000 puts the board's top edge near 1209. The walk
    // below has no drift, which is what makes the board's chances hold for its answers.
    const double spread = sigma * std::sqrt(10.0);
    AnswerRecord a;
    a.mode = trainerOdds ? history::Mode::Trainer : history::Mode::Classic;
    a.shownClose = std::round(closeOf(random));
    double change = 0;
    for (int week = 0; week < 10; ++week) {
        change += sigma * step(random);
    }
    a.answerClose = a.shownClose * std::exp(change);
    // Drawn apart from the steps above, so the trend before the question says nothing about the
    // answer.
    a.trend13 = sigma * std::sqrt(13.0) * step(random);
    const std::vector<double> chances = FairBoardChances();
    std::size_t i = 0;
    for (std::size_t column = 0; column < 3; ++column) {
        const int span = 6 / kRowsInColumn[column];
        for (int row = 0; row < kRowsInColumn[column]; ++row, ++i) {
            CellRecord cell;
            cell.column = kColumns[column];
            cell.row = row;
            cell.high =
                a.shownClose * std::exp(spread * kEdges[static_cast<std::size_t>(row * span)]);
            cell.low = a.shownClose *
                       std::exp(spread * kEdges[static_cast<std::size_t>((row + 1) * span)]);
            // As the trainer prints them: 1 / P rounded down to a tenth.
            cell.odds = trainerOdds ? std::floor(10 / chances[i]) / 10 : kClassicOdds[column];
            cell.chance = chances[i];
            // The low edge belongs to the cell and the high edge does not, so neighbours never
            // both win. All columns cover the same range, so an answer inside it wins one cell in
            // each column, three in all, and one outside it wins none.
            cell.won = cell.low <= a.answerClose && a.answerClose < cell.high;
            a.cells.push_back(cell);
        }
    }
    return a;
}

std::vector<AnswerRecord> GenerateHistory(const HistoryRecipe& recipe) {
    std::mt19937_64 random(recipe.seed);
    std::uniform_real_distribution<double> unit(0, 1);
    std::uniform_int_distribution<int> coinsOf(recipe.minCoins, recipe.maxCoins);
    std::uniform_int_distribution<std::size_t> cellOf(0, 10);
    std::uniform_int_distribution<std::size_t> codeOf(0, kCodes.size() - 1);
    std::uniform_int_distribution<std::size_t> indicatorsOf(0, kIndicatorSets.size() - 1);
    std::uniform_int_distribution<int> secondsOf(5, 90);
    std::vector<AnswerRecord> answers;
    answers.reserve(static_cast<std::size_t>(recipe.answers));
    std::int64_t at = recipe.firstUnixSeconds;
    double coins = 10;
    for (int n = 0; n < recipe.answers; ++n) {
        const bool classic = unit(random) < recipe.classicShare;
        AnswerRecord a = RandomWalkQuestion(random, !classic);
        a.answeredAt = history::UtcText(at);
        // Moves the clock on by 75 to 330 seconds, so the times always rise. The answering time
        // stored below is a draw of its own.
        at += 60 + secondsOf(random) * 3;
        a.code = kCodes[codeOf(random)];
        a.market = a.code == std::string("GOOG") ? "NASDAQ" : "TSE";
        a.name = "Sample " + a.code;
        a.windowEndLine = 61 + n % 150;
        a.firstShownDate = "2020/01/06";
        a.lastShownDate = "2020/12/28";
        a.answerDate = "2021/03/08";
        a.indicators = kIndicatorSets[indicatorsOf(random)];
        std::vector<std::size_t> winners;
        for (std::size_t i = 0; i < a.cells.size(); ++i) {
            if (a.cells[i].won) {
                winners.push_back(i);
            }
        }
        int stakes = 0;
        using Staking = HistoryRecipe::Staking;
        if (recipe.staking == Staking::Coins) {
            stakes = coinsOf(random);
            for (int coin = 0; coin < stakes; ++coin) {
                // A cell is drawn for each coin even when skill then replaces it with a winner.
                // Coins placed without skill can still win by luck, so the share of winning coins
                // ends up above recipe.skill when a winner exists.
                std::size_t cell = cellOf(random);
                if (!winners.empty() && unit(random) < recipe.skill) {
                    cell = winners[std::uniform_int_distribution<std::size_t>(
                        0, winners.size() - 1)(random)];
                }
                ++a.cells[cell].stake;
            }
        } else if (recipe.staking == Staking::AllOnX4) {
            // The x4 cells are 6, 7 and 8.
            std::optional<std::size_t> cell =
                std::uniform_int_distribution<std::size_t>(6, 8)(random);
            // With skill the stake goes on the winning X4 cell, or nowhere when the answer left
            // the board: the cell is emptied first and filled only if a winner is found. Such a
            // question keeps stakes at 0.
            if (unit(random) < recipe.skill) {
                cell.reset();
                for (const std::size_t w : winners) {
                    if (a.cells[w].column == Column::X4) {
                        cell = w;
                    }
                }
            }
            if (cell) {
                stakes = 10;
                a.cells[*cell].stake = stakes;
            }
        }
        // The odds include the stake itself: 3 coins on a won cell at 2.3 pay 6.9, a gain of 3.9
        // once the stakes are taken off.
        double payout = 0;
        for (const CellRecord& cell : a.cells) {
            payout += cell.won ? cell.stake * cell.odds : 0;
        }
        // Trainer payouts are paid to the tenth of a coin, rounded down.
        a.payout = classic ? payout : std::floor(payout * 10 + 1e-9) / 10;
        // Classic plays on from its balance; the trainer hands out ten a question.
        a.coinsBefore = classic ? coins : 10;
        // Must come after coinsBefore is set, which needs the balance from before this question.
        // Trainer questions leave the balance alone, so classic ones carry on from the last
        // classic result even with trainer ones in between.
        coins += classic ? a.payout - stakes : 0;
        a.coinsAfter = a.coinsBefore + a.payout - stakes;
        a.secondsToAnswer = secondsOf(random);
        if (!classic) {
            // Rounds are counted over all questions, classic ones included: n = 12 is question 3
            // of round-2 whatever came before it.
            a.roundId = "round-" + std::to_string(n / 10 + 1);
            a.questionInRound = n % 10 + 1;
        }
        answers.push_back(std::move(a));
    }
    return answers;
}

}  // namespace velmora::tools
