// `velmora-data history` on a generated history of 100,000 answers, and its
// parts: reading what the statistics need (and, for comparison, whole
// answers, which exports read) and computing the statistics.
#include <benchmark/benchmark.h>

#include <sstream>

#include "bench/history_fixture.h"
#include "history/statistics.h"
#include "tools/velmora-data/commands.h"

namespace {

using velmora::bench::GeneratedHistoryFolder;
using velmora::bench::kHistoryAnswers;

// The history is generated on the first call and then shared by every benchmark here, until the
// program ends. Callers fetch it before their timing loops, so generating it is not measured.
GeneratedHistoryFolder& Folder() {
    static GeneratedHistoryFolder folder(kHistoryAnswers);
    return folder;
}

void RunHistoryCommand(benchmark::State& state, bool json) {
    // The arguments are views, so this string must outlive the loop that uses them.
    const std::string dataDir = Folder().path().string();
    std::vector<std::string_view> args{"history", "--data-dir", dataDir};
    if (json) {
        args.push_back("--json");
    }
    std::size_t printed = 0;
    for (auto _ : state) {
        // Fresh streams for each pass keep output from piling up, so the byte counter reports one
        // run's output, not the sum.
        std::ostringstream out, err;
        if (velmora::tools::RunVelmoraData(args, {out, err}) != 0) {
            // A failed command ends the benchmark with the command's own error text instead of
            // reporting a time for it.
            state.SkipWithError(err.str().c_str());
            return;
        }
        printed = out.str().size();
    }
    state.counters["bytes"] = static_cast<double>(printed);
}

void BM_HistoryCommand100k(benchmark::State& state) {
    RunHistoryCommand(state, false);
}
BENCHMARK(BM_HistoryCommand100k)->Unit(benchmark::kMillisecond);

void BM_HistoryCommandJson100k(benchmark::State& state) {
    RunHistoryCommand(state, true);
}
BENCHMARK(BM_HistoryCommandJson100k)->Unit(benchmark::kMillisecond);

void BM_ReadAnswers100k(benchmark::State& state) {
    // Opened once outside the loop, so the timing covers the reading and not the opening.
    const velmora::history::HistoryDatabase db(
        velmora::history::HistoryDatabase::FileIn(Folder().path()));
    for (auto _ : state) {
        benchmark::DoNotOptimize(db.Answers());
    }
}
BENCHMARK(BM_ReadAnswers100k)->Unit(benchmark::kMillisecond);

// The counterpart of BM_ReadAnswers100k on the same history: the difference between the two is
// what reading whole answers costs.
void BM_ReadScores100k(benchmark::State& state) {
    const velmora::history::HistoryDatabase db(
        velmora::history::HistoryDatabase::FileIn(Folder().path()));
    for (auto _ : state) {
        benchmark::DoNotOptimize(db.Scores());
    }
}
BENCHMARK(BM_ReadScores100k)->Unit(benchmark::kMillisecond);

// The scores are read once, before timing starts, so only the computation is measured.
void BM_ComputeStatistics100k(benchmark::State& state) {
    const auto answers = velmora::history::HistoryDatabase(
                             velmora::history::HistoryDatabase::FileIn(Folder().path()))
                             .Scores();
    for (auto _ : state) {
        benchmark::DoNotOptimize(velmora::history::ComputeStatistics(answers));
    }
}
BENCHMARK(BM_ComputeStatistics100k)->Unit(benchmark::kMillisecond);

}  // namespace
