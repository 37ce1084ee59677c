// A question's whole set-up on the bundled sample data, the editor's filling
// of a large master list, and the memory a long game holds.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <fstream>
#include <utility>

#include "null_windows.h"
#include "platform/text_lines.h"
#include "screens/editor_screen.h"
#include "screens/game_screen.h"

namespace {

using velmora::screens::GameScreen;

const std::filesystem::path kSampleData = VELMORA_SAMPLE_DATA;

// A game on the sample data with every indicator on, the most the chart ever
// draws, at its first question.
void StartGame(GameScreen& screen) {
    screen.OpenForGame();
    screen.TogglesChanged(velmora::market::IndicatorToggles::All());
    screen.StartDelayElapsed();
}

// The answer and the next question (pick, load, compute, draw), without the
// one-second timer. Nothing is staked, so the coins never run out.
void BM_AnswerAndNextQuestion(benchmark::State& state) {
    velmora::bench::NullGameWindow window;
    velmora::game::ClockSeededRandom random;
    GameScreen screen(window, random, kSampleData);
    StartGame(screen);
    for (auto _ : state) {
        screen.AnswerOrNext();
        screen.AnswerOrNext();
        benchmark::DoNotOptimize(screen.chartBitmap().Pixel(300, 100));
    }
}
BENCHMARK(BM_AnswerAndNextQuestion)->Unit(benchmark::kMicrosecond);

long ResidentKiB() {
    long pages = 0;
    long resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return resident * (::sysconf(_SC_PAGESIZE) / 1024);
}

// Resident memory over a run of questions. The first 1,000 warm the program
// up (the font engine's glyph cache fills with the characters of the sample
// names and dates, font files and code pages are mapped in on first use);
// growth is measured after that, from question 1,000 to 5,000, and must be
// nil once warm.
void BM_QuestionsMemory(benchmark::State& state) {
    velmora::bench::NullGameWindow window;
    velmora::game::ClockSeededRandom random;
    for (auto _ : state) {
        GameScreen screen(window, random, kSampleData);
        StartGame(screen);
        const auto answerQuestions = [&](int count) {
            for (int i = 0; i < count; ++i) {
                screen.AnswerOrNext();
                screen.AnswerOrNext();
            }
        };
        const long first = ResidentKiB();
        answerQuestions(999);
        const long warm = ResidentKiB();
        answerQuestions(4000);
        state.counters["warmup_KiB"] = static_cast<double>(warm - first);
        state.counters["growth_KiB"] = static_cast<double>(ResidentKiB() - warm);
    }
}
BENCHMARK(BM_QuestionsMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

// Filling the editor's rows from a master list of 4,000 stocks.
void BM_EditorFill4000(benchmark::State& state) {
    const auto dir = std::filesystem::temp_directory_path() / "velmora-bench-editor";
    std::filesystem::create_directories(dir);
    std::vector<std::string> lines;
    for (int i = 0; i < 4000; ++i) {
        // Appended piece by piece: a literal + std::string trips GCC 12's
        // -Wrestrict at -O3.
        std::string line(i % 3 == 0 ? "O" : "-");
        line += std::to_string(i) + "," + std::to_string(1000 + i) +
                ",\x8a\x94\x8e\xae\x89\xef\x8e\xd0,r,TSE,\x90\xbb\x96\xf2,x,"
                "\x93\x8c\x8f\xd8";
        lines.push_back(std::move(line));
    }
    velmora::platform::SaveTextLines(lines, dir / "MMst.dat");
    velmora::bench::NullEditorWindow window;
    velmora::screens::EditorScreen editor(window, dir);
    for (auto _ : state) {
        editor.Activated();
        editor.StartDelayElapsed();
        benchmark::DoNotOptimize(editor.rows().data());
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_EditorFill4000)->Unit(benchmark::kMillisecond);

}  // namespace
