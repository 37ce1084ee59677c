/*
 * Times the way from a stock's weekly prices to its computed indicators, in three cuts: parsing
 * text in memory and computing, computing alone, and reading a file from disk and computing. Each
 * benchmark reuses one Weeks object for all its passes, so setting that object up is not timed.
 */
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "market/indicators.h"
#include "market/weekly_file.h"

namespace {

// A 150-line weekly file with realistic prices.
std::string WeeklyText() {
    std::string text;
    int close = 2500;
    for (int i = 0; i < 150; ++i) {
        const int open = close;
        // Steps from -30 to 30 without a random generator, so every run gets the same text: the
        // first closes are 2470 and 2490.
        close += (i * 7919 % 61) - 30;
        // The day cycles through 1 to 28, so dates are valid but repeat.
        text += "7203,T,2024/01/" + std::to_string(i % 28 + 1) + "," + std::to_string(open) + "," +
                std::to_string(std::max(open, close) + 25) + "," +
                std::to_string(std::min(open, close) - 20) + "," + std::to_string(close) + "," +
                std::to_string(120000 + i * 37) + "\r\n";
    }
    return text;
}

void BM_LoadAndComputeIndicators(benchmark::State& state) {
    const std::string text = WeeklyText();
    velmora::market::Weeks weeks;
    for (auto _ : state) {
        velmora::market::LoadWeeklyText(text, "W7203T.dat", weeks);
        velmora::market::ComputeIndicators(weeks);
        // Weeks count from 1, so 150 is the last one; using its result keeps the compiler from
        // dropping the work.
        benchmark::DoNotOptimize(weeks[150].slowD);
    }
}
BENCHMARK(BM_LoadAndComputeIndicators);

void BM_ComputeIndicators(benchmark::State& state) {
    velmora::market::Weeks weeks;
    // Loaded once, outside the loop; each pass then recomputes the indicators over the same
    // prices.
    velmora::market::LoadWeeklyText(WeeklyText(), "W7203T.dat", weeks);
    for (auto _ : state) {
        velmora::market::ComputeIndicators(weeks);
        benchmark::DoNotOptimize(weeks[150].slowD);
    }
}
BENCHMARK(BM_ComputeIndicators);

}  // namespace

namespace {

// A bundled sample stock of exactly 150 weeks, read from disk as the game does.
void BM_LoadWeeklyFileAndComputeSample(benchmark::State& state) {
    const std::filesystem::path file = std::filesystem::path(VELMORA_SAMPLE_DATA) / "W8627TSE.dat";
    velmora::market::Weeks weeks;
    for (auto _ : state) {
        velmora::market::LoadWeeklyFile(file, weeks);
        velmora::market::ComputeIndicators(weeks);
        benchmark::DoNotOptimize(weeks[150].slowD);
    }
}
BENCHMARK(BM_LoadWeeklyFileAndComputeSample);

}  // namespace
