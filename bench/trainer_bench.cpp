// A trainer question's whole set-up from a long price history: read the file,
// draw a window, load it, compute the indicators and the fair board, draw the
// blind chart.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "screens/trainer_chart.h"
#include "trainer/trainer_question.h"

namespace {

namespace fs = std::filesystem;
using velmora::trainer::WeeklyHistory;

// A 1,000-week random walk in a fresh temporary folder, removed at exit.
class LongHistoryFile {
  public:
    LongHistoryFile() {
        std::string pattern = (fs::temp_directory_path() / "velmora-bench-XXXXXX").string();
        // mkdtemp writes the unique name over the X's in place, so it needs a writable buffer, and
        // folder_ must be set before file() is used below.
        folder_ = ::mkdtemp(pattern.data());
        // The fixed seed repeats the same walk on each run, so timings compare.
        std::mt19937_64 engine(1000);
        std::normal_distribution<double> step(0.0, 0.04);
        std::ofstream out(file(), std::ios::binary);
        double price = 3000;
        for (int week = 0; week < 1000; ++week) {
            // The factor is an exponential, so the price stays above zero: a step of 0.04 turns
            // 3000 into about 3122.
            const double next = price * std::exp(step(engine));
            // Week 999 gives 10 + 19, so the year ends at 2029 and keeps its four digits.
            out << "9999,TSE,20" << 10 + week / 52 << "/" << 1 + week % 12 << "/" << 1 + week % 28
                << "," << std::lround(price) << "," << std::lround(std::max(price, next) * 1.01)
                << "," << std::lround(std::min(price, next) * 0.99) << "," << std::lround(next)
                << "," << 10000 + week % 97 * 311 << "\r\n";
            price = next;
        }
    }
    ~LongHistoryFile() {
        std::error_code ec;
        // With ec a failed removal is reported there, not thrown out of the destructor, which
        // would end the program.
        fs::remove_all(folder_, ec);
    }
    fs::path file() const { return folder_ / "W9999TSE.dat"; }

  private:
    fs::path folder_;
};

void BM_TrainerQuestionSetUp(benchmark::State& state) {
    const LongHistoryFile history;
    std::mt19937 draw(7);
    // Both bounds are inclusive, so a window may end on the last of the 1,000 rows.
    std::uniform_int_distribution<int> end(velmora::trainer::kFirstWindowEnd, 1000);
    for (auto _ : state) {
        // Reading inside the loop puts the file parse in the measured time; writing the file stays
        // outside it.
        const WeeklyHistory weekly = WeeklyHistory::Read(history.file());
        const auto question = velmora::trainer::MakeTrainerQuestion(weekly, end(draw));
        if (question) {
            const velmora::chart::TrainerScene scene = velmora::screens::TrainerSceneOf(
                *question, velmora::screens::TrainerView::Question,
                velmora::market::IndicatorToggles::All(), {}, {1, 10, ""}, false);
            benchmark::DoNotOptimize(scene.board.data());
        }
    }
}
BENCHMARK(BM_TrainerQuestionSetUp)->Unit(benchmark::kMicrosecond);

}  // namespace
