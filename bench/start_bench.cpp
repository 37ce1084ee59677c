// Time from exec to the first painted window: a bare Qt window against
// Velmora's menu, started alternately so that both meet the same machine.
// Run it on a real display server, for example under xvfb-run.

#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

// The program has to declare this itself. Passing it to posix_spawn gives each child this
// process's environment, including the display settings its window needs.
extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

// Follows the /proc link to the running executable, so the programs are found next to it whatever
// the working directory is. This ties the benchmark to Linux.
std::filesystem::path BesideThisProgram(const char* name) {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / name;
}

// Milliseconds from spawning program until it says "painted".
double MillisecondsToFirstPaint(const std::filesystem::path& program,
                                std::vector<std::string> args) {
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) {
        throw std::runtime_error("pipe failed");
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    std::vector<char*> argv;
    // argv holds bare pointers into path and args, so both must stay alive and unchanged until the
    // spawn. The null pointer at the end marks where the list stops.
    std::string path = program.string();
    argv.push_back(path.data());
    for (std::string& arg : args) {
        argv.push_back(arg.data());
    }
    argv.push_back(nullptr);

    // The clock starts after the pipe and arguments are ready, so their set-up is not counted.
    const Clock::time_point start = Clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, path.c_str(), &actions, nullptr, argv.data(), environ);
    // The parent's write end is closed next. If it stayed open, read would wait forever on a child
    // that quit without printing.
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeFds[1]);
    if (spawned != 0) {
        ::close(pipeFds[0]);
        throw std::runtime_error("cannot start " + path);
    }
    std::string said;
    char buffer[64];
    // A read may bring only part of the line, so pieces are joined until a newline. Zero (the
    // output was closed) or a negative result ends the loop.
    while (said.find('\n') == std::string::npos) {
        const ssize_t got = ::read(pipeFds[0], buffer, sizeof buffer);
        if (got <= 0) {
            break;
        }
        said.append(buffer, static_cast<std::size_t>(got));
    }
    // Taken before waitpid, so the child's shutdown is not part of the time.
    const Clock::time_point painted = Clock::now();
    ::close(pipeFds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    // It also fails for empty output.
    if (said.rfind("painted", 0) != 0) {
        throw std::runtime_error(path + " ended without painting its window");
    }
    return std::chrono::duration<double, std::milli>(painted - start).count();
}

// Sorts its own copy. Seven values give index 3, the true middle; an even count gives the upper of
// the two middle values. The list must not be empty.
double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void BM_StartMenuAgainstBareWindow(benchmark::State& state) {
    const auto bare = BesideThisProgram("velmora_bare_window");
    const auto velmora = BesideThisProgram("velmora");
    std::vector<double> bareTimes;
    std::vector<double> velmoraTimes;
    for (auto _ : state) {
        bareTimes.push_back(MillisecondsToFirstPaint(bare, {}));
        velmoraTimes.push_back(MillisecondsToFirstPaint(velmora, {"--quit-after-first-paint"}));
        // The library expects seconds, so 250 ms is passed as 0.25. The bare window's time goes
        // only into the counters.
        state.SetIterationTime(velmoraTimes.back() / 1000.0);
    }
    state.counters["bare_ms"] = Median(bareTimes);
    state.counters["velmora_ms"] = Median(velmoraTimes);
    state.counters["ratio"] = Median(velmoraTimes) / Median(bareTimes);
}
BENCHMARK(BM_StartMenuAgainstBareWindow)
    ->Iterations(7)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
