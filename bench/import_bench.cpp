// Importing a large daily price download: throughput and peak resident
// memory. The file is made in a temporary folder and removed afterwards.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>

#include "bench/daily_folder.h"
#include "import/bulk_import.h"
#include "import/import_stock.h"

namespace {

namespace fs = std::filesystem;

// A fresh temporary folder, removed with the object.
class ScratchFolder {
  public:
    ScratchFolder() {
        std::string pattern = (fs::temp_directory_path() / "velmora-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()) != nullptr) {
            path_ = pattern;
        }
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    const fs::path& path() const { return path_; }

  private:
    fs::path path_;
};

// Writes a daily CSV of about targetBytes: one row per calendar day from
// 1900 on (the importer's years), each carrying extra columns that an import
// skips, as wide downloads do. Written row by row, so making it costs no memory.
std::uintmax_t WriteDailyCsv(const fs::path& file, std::uintmax_t targetBytes) {
    using namespace std::chrono;
    constexpr int kDays = 73'000;  // 1900-01-01 to about 2099
    const std::uintmax_t perRow = targetBytes / kDays;
    std::FILE* out = std::fopen(file.c_str(), "wb");
    std::string line = "Date,Open,High,Low,Close,Volume";
    int extra = 0;
    while (line.size() < perRow) {
        line += ",Extra" + std::to_string(extra++);
    }
    line += '\n';
    std::fputs(line.c_str(), out);
    std::mt19937 random(7);
    std::uniform_int_distribution<int> step(-30, 30);
    int close = 1000;
    sys_days day = sys_days(year(1900) / January / 1);
    char prices[128];
    for (int i = 0; i < kDays; ++i, day += days(1)) {
        const year_month_day ymd(day);
        const int open = close;
        close = std::max(100, close + step(random));
        std::snprintf(prices, sizeof prices, "%04d-%02u-%02u,%d,%d,%d,%d,%d",
                      static_cast<int>(ymd.year()), static_cast<unsigned>(ymd.month()),
                      static_cast<unsigned>(ymd.day()), open, std::max(open, close) + 5,
                      std::min(open, close) - 5, close, 100000 + i % 5000);
        line = prices;
        for (int e = 0; e < extra; ++e) {
            line += ",12345.67";
        }
        line += '\n';
        std::fputs(line.c_str(), out);
    }
    std::fclose(out);
    return fs::file_size(file);
}

long PeakResidentKiB() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

void BM_ImportLargeDailyCsv(benchmark::State& state) {
    ScratchFolder scratch;
    const fs::path csv = scratch.path() / "daily.csv";
    const std::uintmax_t bytes =
        WriteDailyCsv(csv, static_cast<std::uintmax_t>(state.range(0)) << 20);
    const long before = PeakResidentKiB();
    for (auto _ : state) {
        const auto result = velmora::importer::ImportStock(
            {.csv = csv,
             .dataDir = scratch.path() / "Data",
             .stock = {.code = "BIG", .market = "T", .name = "Big"}});
        if (!result.problems.empty()) {
            state.SkipWithError(result.problems.front().message.c_str());
            break;
        }
        benchmark::DoNotOptimize(result.weeks);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(bytes) * state.iterations());
    state.counters["file_MiB"] = static_cast<double>(bytes) / (1 << 20);
    state.counters["peak_RSS_MiB"] = static_cast<double>(PeakResidentKiB()) / 1024;
    state.counters["RSS_before_MiB"] = static_cast<double>(before) / 1024;
}
BENCHMARK(BM_ImportLargeDailyCsv)
    ->Arg(20)
    ->Arg(200)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2)
    ->UseRealTime();

// One stock's daily download, as a player imports it: the whole import of a
// file of rows rows, reported per row. Compare with bench/pandas_weekly.py on
// the same file (the goal: five times as fast as pandas reading and
// resampling it to weeks).
void BM_ImportOneDailyFile(benchmark::State& state) {
    ScratchFolder scratch;
    const fs::path csv = scratch.path() / "one.us.csv";
    const auto rows = static_cast<int>(state.range(0));
    const std::uintmax_t bytes = velmora::bench::WriteDailyFile(csv, rows, 1);
    for (auto _ : state) {
        const auto result = velmora::importer::ImportStock(
            {.csv = csv,
             .dataDir = scratch.path() / "Data",
             .stock = {.code = "ONE", .market = "US", .name = "One"}});
        if (!result.problems.empty()) {
            state.SkipWithError(result.problems.front().message.c_str());
            break;
        }
        benchmark::DoNotOptimize(result.weeks);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(bytes) * state.iterations());
    state.counters["rows_per_s"] = benchmark::Counter(
        static_cast<double>(rows), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_ImportOneDailyFile)->Arg(51'000)->Unit(benchmark::kMillisecond)->UseRealTime();

// A data site's bulk download: files files of rows daily rows in a folder
// tree, imported end to end with threads reading threads (0: one per core)
// into an empty data folder. Goals: 150 MB/s or more on two cores, under
// 100 MB resident (run it alone, pinned to two cores:
//   taskset -c 0,1 velmora_import_bench --benchmark_filter=BulkImport).
// read_s and write_s split the time at the point where the reading is over
// and the good stocks are written.
void BM_BulkImport(benchmark::State& state) {
    ScratchFolder scratch;
    const fs::path tree = scratch.path() / "download";
    const std::uintmax_t bytes = velmora::bench::WriteDailyFolder(
        tree, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    const long before = PeakResidentKiB();
    int run = 0;
    double readSeconds = 0;
    double writeSeconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        auto writing = start;
        const auto result = velmora::importer::ImportMany(
            {.paths = {tree},
             .options = {.dataDir = scratch.path() / ("Data" + std::to_string(run++))},
             .threads = static_cast<int>(state.range(2)),
             .onWriting = [&writing](int) { writing = std::chrono::steady_clock::now(); }});
        const auto end = std::chrono::steady_clock::now();
        if (result.failed > 0 || !result.problems.empty()) {
            state.SkipWithError("some files were not imported");
            break;
        }
        benchmark::DoNotOptimize(result.imported);
        readSeconds += std::chrono::duration<double>(writing - start).count();
        writeSeconds += std::chrono::duration<double>(end - writing).count();
    }
    const auto iterations = static_cast<double>(state.iterations());
    state.SetBytesProcessed(static_cast<std::int64_t>(bytes) * state.iterations());
    state.counters["input_MB"] = static_cast<double>(bytes) / 1e6;
    state.counters["MB"] = benchmark::Counter(static_cast<double>(bytes) / 1e6,
                                              benchmark::Counter::kIsIterationInvariantRate);
    state.counters["read_s"] = readSeconds / iterations;
    state.counters["write_s"] = writeSeconds / iterations;
    state.counters["peak_RSS_MiB"] = static_cast<double>(PeakResidentKiB()) / 1024;
    state.counters["RSS_before_MiB"] = static_cast<double>(before) / 1024;
}
BENCHMARK(BM_BulkImport)
    ->ArgNames({"files", "rows", "threads"})
    ->Args({2'000, 2'500, 2})
    ->Args({2'000, 2'500, 0})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
