// The trainer on a whole exchange: 5,000 stocks of 1,500 weeks each (set
// VELMORA_BENCH_STOCKS and VELMORA_BENCH_WEEKS for another size, or
// VELMORA_BENCH_FOLDER to use a folder written before with
// velmora-make-data-folder). Goals: the first question of a warm second start
// within 300 ms of pressing the button, and under 150 MB resident; a cold
// build stopped by leaving the screen gives the screen back at once.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "bench/data_folder.h"
#include "history/answer_log.h"
#include "screens/pool_build_runner.h"
#include "screens/trainer_screen.h"
#include "screens/trainer_window.h"
#include "trainer/pool_cache.h"
#include "trainer/pool_themes.h"
#include "trainer/practice_round.h"
#include "trainer/window_pool.h"

namespace {

namespace fs = std::filesystem;
using velmora::trainer::WindowPool;

int EnvNumber(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::atoi(value) : fallback;
}

// The folder, written once into a temporary folder removed at exit.
class ExchangeFolder {
  public:
    ExchangeFolder() {
        if (const char* given = std::getenv("VELMORA_BENCH_FOLDER")) {
            folder_ = given;
            return;
        }
        std::string pattern = (fs::temp_directory_path() / "velmora-bench-XXXXXX").string();
        folder_ = ::mkdtemp(pattern.data());
        owned_ = true;
        velmora::bench::WriteDataFolder(folder_, EnvNumber("VELMORA_BENCH_STOCKS", 5000),
                                        EnvNumber("VELMORA_BENCH_WEEKS", 1500));
        // The cache keeps no file changed within the last two seconds.
        std::this_thread::sleep_for(std::chrono::milliseconds(2500));
    }
    ~ExchangeFolder() {
        if (owned_) {
            std::error_code ec;
            fs::remove_all(folder_, ec);
        }
    }
    const fs::path& path() const { return folder_; }

  private:
    fs::path folder_;
    bool owned_ = false;
};

const ExchangeFolder& Folder() {
    static const ExchangeFolder folder;
    return folder;
}

double ResidentMb() {
    long pages = 0;
    long resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / 1e6;
}

double PeakResidentMb() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1e3;
}

void Report(benchmark::State& state, const WindowPool& pool) {
    state.counters["windows"] = pool.WindowCount();
    state.counters["resident_MB"] = ResidentMb();
    state.counters["peak_resident_MB"] = PeakResidentMb();
}

// A first start on the folder, or one after every file changed: every weekly
// file is read, hashed and searched for question windows.
void BM_PoolBuildCold(benchmark::State& state) {
    const fs::path folder = Folder().path();
    WindowPool pool;
    for (auto _ : state) {
        state.PauseTiming();
        fs::remove(folder / velmora::trainer::kPoolCacheName);
        state.ResumeTiming();
        pool = WindowPool::FromDataFolder(folder);
    }
    Report(state, pool);
}
BENCHMARK(BM_PoolBuildCold)->Unit(benchmark::kMillisecond)->Iterations(2);

// Every later start: the cache holds every file, none is read.
void BM_PoolBuildWarm(benchmark::State& state) {
    const fs::path folder = Folder().path();
    WindowPool pool = WindowPool::FromDataFolder(folder);
    for (auto _ : state) {
        pool = WindowPool::FromDataFolder(folder);
        benchmark::DoNotOptimize(pool.Fingerprint());
    }
    Report(state, pool);
}
BENCHMARK(BM_PoolBuildWarm)->Unit(benchmark::kMillisecond);

class NullTrainerWindow final : public velmora::screens::TrainerWindow {
  public:
    void ShowChart(const velmora::chart::TrainerScene&) override {}
    void ShowStatus(const std::string&) override {}
    void SetAnswerButton(velmora::screens::AnswerButton) override {}
    void ShowMessage(const std::string& text) override { message = text; }
    void ShowMenu() override {}
    void HideScreen() override {}
    void ShowRoundSummary(const velmora::screens::RoundSummary&) override {}
    void HideRoundSummary() override {}
    void ShowBusy(bool) override {}
    std::string message;
};

// What pressing New round does on a warm second start: a fresh screen opens
// the answer history, builds the pool from the cache, finds windows not yet
// answered and draws the first question's blind chart.
void BM_FirstQuestionWarmStart(benchmark::State& state) {
    const fs::path folder = Folder().path();
    WindowPool::FromDataFolder(folder);
    velmora::trainer::SystemTrainerClock clock;
    NullTrainerWindow window;
    for (auto _ : state) {
        velmora::history::HistoryAnswerLog log(folder);
        velmora::screens::TrainerScreen screen(window, clock, folder);
        screen.SetAnswerLog(log);
        screen.Open();
        screen.StartNewRound();
        if (screen.phase() != velmora::screens::TrainerPhase::Question) {
            state.SkipWithError(("no question: " + window.message).c_str());
            break;
        }
    }
    state.counters["resident_MB"] = ResidentMb();
    state.counters["peak_resident_MB"] = PeakResidentMb();
}
BENCHMARK(BM_FirstQuestionWarmStart)->Unit(benchmark::kMillisecond);

// The program's screen thread, for the benchmarks below: what the build
// posts waits here until the benchmark runs it.
class ScreenThread {
  public:
    velmora::screens::PoolBuildRunner::Post Poster() {
        return [this](std::function<void()> task) {
            const std::lock_guard lock(mutex_);
            tasks_.push_back(std::move(task));
        };
    }
    // Runs posts as they come until done holds.
    void RunUntil(const std::function<bool()>& done) {
        while (!done()) {
            std::vector<std::function<void()>> now;
            {
                const std::lock_guard lock(mutex_);
                now.swap(tasks_);
            }
            for (const std::function<void()>& task : now) {
                task();
            }
            std::this_thread::yield();
        }
    }

  private:
    std::mutex mutex_;
    std::vector<std::function<void()>> tasks_;
};

// BM_FirstQuestionWarmStart as the program runs it: the pool built on a
// thread of its own and the round begun when its result is posted back.
void BM_FirstQuestionWarmStartOnThread(benchmark::State& state) {
    const fs::path folder = Folder().path();
    WindowPool::FromDataFolder(folder);
    velmora::trainer::SystemTrainerClock clock;
    NullTrainerWindow window;
    ScreenThread screenThread;
    for (auto _ : state) {
        velmora::screens::ThreadPoolBuildRunner runner(screenThread.Poster());
        velmora::history::HistoryAnswerLog log(folder);
        velmora::screens::TrainerScreen screen(window, clock, folder);
        screen.SetAnswerLog(log);
        screen.SetPoolBuildRunner(runner);
        screen.Open();
        screen.StartNewRound();
        screenThread.RunUntil(
            [&] { return screen.phase() != velmora::screens::TrainerPhase::Reading; });
        if (screen.phase() != velmora::screens::TrainerPhase::Question) {
            state.SkipWithError(("no question: " + window.message).c_str());
            break;
        }
    }
}
BENCHMARK(BM_FirstQuestionWarmStartOnThread)->Unit(benchmark::kMillisecond);

// Exit pressed a fifth of the way through a cold build: the time until the
// screen has its thread back, the reading threads joined and the files read
// so far kept in the cache.
void BM_ExitDuringColdBuild(benchmark::State& state) {
    const fs::path folder = Folder().path();
    velmora::trainer::SystemTrainerClock clock;
    NullTrainerWindow window;
    ScreenThread screenThread;
    std::size_t kept = 0;
    for (auto _ : state) {
        state.PauseTiming();
        fs::remove(folder / velmora::trainer::kPoolCacheName);
        velmora::screens::ThreadPoolBuildRunner runner(screenThread.Poster());
        velmora::screens::TrainerScreen screen(window, clock, folder);
        screen.SetPoolBuildRunner(runner);
        screen.StartNewRound();
        screenThread.RunUntil([&] {
            return screen.filesToRead() > 0 && screen.filesRead() >= screen.filesToRead() / 5;
        });
        state.ResumeTiming();
        screen.Exit();
        state.PauseTiming();
        kept = velmora::trainer::ReadPoolCache(folder).size();
        state.ResumeTiming();
    }
    state.counters["files_kept"] = static_cast<double>(kept);
}
BENCHMARK(BM_ExitDuringColdBuild)->Unit(benchmark::kMillisecond)->Iterations(3);

// What themes add to reading a file for the pool: its question windows alone
// (0) against its windows with their themes (1), on 200 of the folder's files
// held in memory, so that the disk does not blur the difference.
void BM_FileWindows(benchmark::State& state) {
    const WindowPool pool = WindowPool::FromDataFolder(Folder().path());
    std::vector<velmora::trainer::WeeklyHistory> files;
    for (int s = 0; s < std::min(200, pool.StockCount()); ++s) {
        files.push_back(pool.History(s));
    }
    const bool themes = state.range(0) == 1;
    for (auto _ : state) {
        for (const velmora::trainer::WeeklyHistory& file : files) {
            if (themes) {
                benchmark::DoNotOptimize(velmora::trainer::WindowsOf(file));
            } else {
                benchmark::DoNotOptimize(velmora::trainer::QuestionEnds(file));
            }
        }
    }
    state.counters["files"] = static_cast<double>(files.size());
}
BENCHMARK(BM_FileWindows)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// A practice round on a warm pool: the themes read from their cache and ten
// windows drawn, seven of them from two themes.
void BM_PracticeDraw(benchmark::State& state) {
    const fs::path folder = Folder().path();
    const WindowPool pool = WindowPool::FromDataFolder(folder);
    velmora::trainer::PoolThemes::Of(pool);  // tags what the cache lacks, once
    const WindowPool warm = WindowPool::FromDataFolder(folder);
    const velmora::trainer::ThemeSet focus =
        velmora::trainer::ThemeBit(velmora::trainer::Theme::Downtrend) |
        velmora::trainer::ThemeBit(velmora::trainer::Theme::Gap);
    const std::vector<bool> answered(static_cast<std::size_t>(warm.WindowCount()), false);
    std::uint64_t seed = 0;
    for (auto _ : state) {
        const auto themes = velmora::trainer::PoolThemes::Of(warm);
        benchmark::DoNotOptimize(
            velmora::trainer::PracticeWindows(warm, themes, focus, answered, ++seed));
    }
    state.counters["resident_MB"] = ResidentMb();
}
BENCHMARK(BM_PracticeDraw)->Unit(benchmark::kMillisecond);

// The next practice round of the same screen: the themes loaded already.
void BM_PracticeDrawLoaded(benchmark::State& state) {
    const WindowPool pool = WindowPool::FromDataFolder(Folder().path());
    const auto themes = velmora::trainer::PoolThemes::Of(pool);
    const velmora::trainer::ThemeSet focus =
        velmora::trainer::ThemeBit(velmora::trainer::Theme::Downtrend);
    const std::vector<bool> answered(static_cast<std::size_t>(pool.WindowCount()), false);
    std::uint64_t seed = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            velmora::trainer::PracticeWindows(pool, themes, focus, answered, ++seed));
    }
}
BENCHMARK(BM_PracticeDrawLoaded)->Unit(benchmark::kMillisecond);

// Practise weak spots pressed on a warm start, as the screen does it: the
// pool from its cache, the history's themes scored, the themes loaded, the
// round drawn and its first question shown.
void BM_PracticeRoundWarmStart(benchmark::State& state) {
    const fs::path folder = Folder().path();
    velmora::trainer::PoolThemes::Of(WindowPool::FromDataFolder(folder));
    velmora::trainer::SystemTrainerClock clock;
    NullTrainerWindow window;
    for (auto _ : state) {
        velmora::history::HistoryAnswerLog log(folder);
        velmora::screens::TrainerScreen screen(window, clock, folder);
        screen.SetAnswerLog(log);
        screen.Open();
        screen.StartPracticeRound();
        if (screen.phase() != velmora::screens::TrainerPhase::Question) {
            state.SkipWithError(("no question: " + window.message).c_str());
            break;
        }
    }
}
BENCHMARK(BM_PracticeRoundWarmStart)->Unit(benchmark::kMillisecond);

}  // namespace
