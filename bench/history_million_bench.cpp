// A history of a million answers, as a player who trains daily for years
// reaches: `velmora-data history` (report and --json), the CSV export, and
// recording one more answer beside them. Goals: report and JSON within 2 s,
// the export within 5 s, an answer within 50 ms, each under 300 MB resident
// (measured around the tool with /usr/bin/time -v; see the README).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <sstream>

#include "bench/history_fixture.h"
#include "history/answer_log.h"
#include "tests/temp_dir.h"
#include "tools/history-sample/generated_history.h"
#include "tools/velmora-data/commands.h"

namespace {

using velmora::bench::MillionAnswerFolder;

MillionAnswerFolder& Folder() {
    static MillionAnswerFolder folder;
    return folder;
}

void Run(benchmark::State& state, std::vector<std::string_view> extra) {
    const std::string dataDir = Folder().path().string();
    std::vector<std::string_view> args{"history", "--data-dir", dataDir};
    args.insert(args.end(), extra.begin(), extra.end());
    for (auto _ : state) {
        std::ostringstream out, err;
        if (velmora::tools::RunVelmoraData(args, {out, err}) != 0) {
            state.SkipWithError(err.str().c_str());
            return;
        }
        benchmark::DoNotOptimize(out.str().size());
    }
}

void BM_HistoryReport1M(benchmark::State& state) {
    Run(state, {});
}
BENCHMARK(BM_HistoryReport1M)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_HistoryJson1M(benchmark::State& state) {
    Run(state, {"--json"});
}
BENCHMARK(BM_HistoryJson1M)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_HistoryExportCsv1M(benchmark::State& state) {
    velmora::testing::TempDir out;
    const std::string file = (out.path() / "answers.csv").string();
    Run(state, {"--export-csv", file});
}
BENCHMARK(BM_HistoryExportCsv1M)->Unit(benchmark::kMillisecond)->Iterations(2);

// The history of a million answers copied once, for the benchmarks that
// write: what they record stays out of the folder the others read.
const std::filesystem::path& WrittenCopy() {
    static velmora::testing::TempDir copy;
    static const bool copied =
        std::filesystem::copy_file(velmora::history::HistoryDatabase::FileIn(Folder().path()),
                                   velmora::history::HistoryDatabase::FileIn(copy.path()));
    static_cast<void>(copied);
    return copy.path();
}

// What the trainer does with an answer beside that history: stores it, in
// its own transaction with a full sync.
void BM_RecordAnswerBeside1M(benchmark::State& state) {
    velmora::history::HistoryAnswerLog log(WrittenCopy());
    std::mt19937_64 random(5);
    velmora::history::AnswerRecord answer = velmora::tools::RandomWalkQuestion(random, true);
    answer.cells[2].stake = 4;
    answer.coinsBefore = 10;
    answer.coinsAfter = 6;
    log.TotalsOf(velmora::history::Mode::Trainer);  // opened before the clock runs
    for (auto _ : state) {
        log.Record(answer);
    }
}
BENCHMARK(BM_RecordAnswerBeside1M)->Unit(benchmark::kMillisecond)->Iterations(20);

// And at a round's start: the coins of every trainer answer, for its status line.
void BM_TrainerTotals1M(benchmark::State& state) {
    velmora::history::HistoryAnswerLog log(WrittenCopy());
    for (auto _ : state) {
        benchmark::DoNotOptimize(log.TotalsOf(velmora::history::Mode::Trainer));
    }
}
BENCHMARK(BM_TrainerTotals1M)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
