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

// What the trainer does with an answer beside that history: records it and,
// for the next round's status, sums the coins of every trainer answer.
void BM_RecordAnswerBeside1M(benchmark::State& state) {
    // A copy: the answers recorded stay out of the folder the others read.
    velmora::testing::TempDir copy;
    std::filesystem::copy_file(velmora::history::HistoryDatabase::FileIn(Folder().path()),
                               velmora::history::HistoryDatabase::FileIn(copy.path()));
    velmora::history::HistoryAnswerLog log(copy.path());
    std::mt19937_64 random(5);
    velmora::history::AnswerRecord answer = velmora::tools::RandomWalkQuestion(random, true);
    answer.cells[2].stake = 4;
    answer.coinsBefore = 10;
    for (auto _ : state) {
        log.Record(answer);
        benchmark::DoNotOptimize(log.TotalsOf(velmora::history::Mode::Trainer));
    }
}
BENCHMARK(BM_RecordAnswerBeside1M)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
