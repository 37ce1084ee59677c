#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <random>
#include <string>

#include "chart/draw_chart.h"
#include "draw/bitmap.h"
#include "market/indicators.h"
#include "market/weekly_file.h"

namespace {

using namespace velmora;

// 150 weeks of a random walk around 1000 with indicators, like a loaded stock.
market::Weeks RandomWalkWeeks() {
    std::mt19937 random(20240601);
    std::uniform_int_distribution<int> move(-60, 60);
    std::uniform_int_distribution<int> spread(5, 40);
    std::uniform_int_distribution<int> volume(5000, 400000);
    market::Weeks weeks;
    int close = 1000;
    for (int i = 1; i <= market::kWeekCount; ++i) {
        market::Week& w = weeks[i];
        w.date = "2008/" + std::to_string(1 + i % 12) + "/" + std::to_string(1 + i % 28);
        w.open = close;
        close = std::max(100, close + move(random));
        w.close = close;
        w.high = std::max(w.open, w.close) + spread(random);
        w.low = std::min(w.open, w.close) - spread(random);
        w.volume = volume(random);
    }
    market::ComputeIndicators(weeks);
    return weeks;
}

// The whole chart with every indicator on, after the answer: all 61 weeks,
// all lines, the cloud, and a winning cell in every board column.
void BM_DrawChartAllToggles(benchmark::State& state) {
    const market::Weeks weeks = RandomWalkWeeks();
    const market::IndicatorToggles all = market::IndicatorToggles::All();
    const chart::StockTitle title{"7203", "\x83\x67\x83\x88\x83\x5E", "\x93\x8C\x8F\xD8"};
    const auto scale = market::ClassicBandsFor(weeks);
    market::BoardState board;
    board.stakes[0][2] = 3;
    board.stakes[1][1] = 2;
    board.stakes[2][0] = 1;
    board.winningRows = {2, 1, 0};
    draw::Bitmap bitmap;
    for (auto _ : state) {
        chart::DrawChart(bitmap, weeks, 150, all, title, scale, board);
        benchmark::DoNotOptimize(bitmap.indices().data());
    }
}
BENCHMARK(BM_DrawChartAllToggles)->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {

// The same on the bundled GOOG sample, loaded as the game loads it.
void BM_DrawChartAllTogglesSample(benchmark::State& state) {
    market::Weeks weeks;
    market::LoadWeeklyFile(std::filesystem::path(VELMORA_SAMPLE_DATA) / "WGOOGNASDAQ.dat", weeks);
    market::ComputeIndicators(weeks);
    const market::IndicatorToggles all = market::IndicatorToggles::All();
    draw::Bitmap bitmap;
    for (auto _ : state) {
        // The scale is worked out for every drawing, as the game does.
        chart::DrawChart(bitmap, weeks, 150, all, {"GOOG", "Google", "IT"},
                         market::ClassicBandsFor(weeks), market::BoardState{});
        benchmark::DoNotOptimize(bitmap.indices().data());
    }
}
BENCHMARK(BM_DrawChartAllTogglesSample)->Unit(benchmark::kMicrosecond);

}  // namespace
