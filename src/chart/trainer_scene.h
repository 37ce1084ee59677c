#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "chart/draw_chart.h"
#include "chart/odds_chart.h"
#include "market/board_cell.h"
#include "market/weeks.h"

namespace velmora::chart {

// The words the trainer's chart writes, UTF-8, in the player's language; the
// rules fill them in, the painter only places them.
struct TrainerChartWords {
    // What each column is: six, three or two bands of the price in ten weeks.
    std::array<std::string, market::kBoardColumnCount> columnHeads = {"6 bands", "3 bands",
                                                                      "2 bands"};
    std::string oddsHead = "pays per coin";
    std::string rangeTo = " to ";  // "+3 to +8 %"
    std::string week = "week";     // "week -3"
    std::string open = "O";
    std::string high = "H";
    std::string low = "L";
    std::string close = "C";
    std::string volume = "Vol";
    std::string ofAverage = "of average";  // a volume before the answer
    std::string staked = "staked";
    std::string hidden = "10 weeks to guess";
    // Numbers grouped and volumes shortened as Japanese writes them (万, 億).
    bool japanese = false;
};

// The start page: a heading, a few lines, and how far the price files are read.
struct TrainerStartPage {
    std::string heading;
    std::vector<std::string> lines;
    std::optional<std::string> reading;
    int read = 0;
    int toRead = 0;
};

// Everything the trainer's chart shows, with no pixels: the painter lays it
// out for whatever size it is given. Before the answer it holds only what
// may be seen (the shown weeks, changes, no dates or name); the rules decide.
struct TrainerScene {
    // Without a chart: the start page.
    bool hasChart = false;
    TrainerStartPage page;

    market::Weeks weeks;  // what may be drawn
    int lastWeek = 0;     // last week drawn: 140 before the answer, 150 after
    double base = 0;      // the last shown close, in price units
    bool blind = true;    // changes and shares instead of prices, dates, volumes
    IndicatorToggles toggles;
    std::vector<OddsCell> board;  // every cell, as market::CellIndex orders them
    std::string title;            // UTF-8
    TrainerChartWords words;

    // What the readout line names: a week's figures or a cell's.
    std::optional<int> readoutWeek;
    std::optional<market::BoardCell> readoutCell;
    // The keyboard's place on the board, framed.
    std::optional<market::BoardCell> cursor;
};

}  // namespace velmora::chart
