// velmora-data question --all on long files: every question window of a file
// of 10,000 and of 100,000 weeks, as JSON Lines. The cost should grow with the
// file's length, so the second takes about ten times the first.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "tools/velmora-data/commands.h"

namespace {

namespace fs = std::filesystem;

// Random walks of a given length in a fresh temporary folder, removed at exit.
class LongFiles {
  public:
    LongFiles() {
        std::string pattern = (fs::temp_directory_path() / "velmora-bench-XXXXXX").string();
        folder_ = ::mkdtemp(pattern.data());
    }
    ~LongFiles() {
        std::error_code ec;
        fs::remove_all(folder_, ec);
    }
    const fs::path& Of(int weeks) {
        auto [it, added] = files_.try_emplace(weeks);
        if (added) {
            it->second = folder_ / ("W" + std::to_string(weeks) + "TSE.dat");
            Write(it->second, weeks);
        }
        return it->second;
    }

  private:
    static void Write(const fs::path& file, int weeks) {
        std::mt19937_64 engine(static_cast<unsigned>(weeks));
        std::normal_distribution<double> step(0.0, 0.04);
        std::ofstream out(file, std::ios::binary);
        double price = 3000;
        for (int week = 0; week < weeks; ++week) {
            // Kept between 300 and 30,000, so prices stay whole numbers that move.
            const double next = std::clamp(price * std::exp(step(engine)), 300.0, 30000.0);
            out << "9999,TSE," << 1900 + week / 52 << "/" << 1 + week % 12 << "/" << 1 + week % 28
                << "," << std::lround(price) << "," << std::lround(std::max(price, next) * 1.01)
                << "," << std::lround(std::min(price, next) * 0.99) << "," << std::lround(next)
                << "," << 10000 + week % 97 * 311 << "\r\n";
            price = next;
        }
    }
    fs::path folder_;
    std::map<int, fs::path> files_;
};

LongFiles& Files() {
    static LongFiles files;
    return files;
}

void BM_QuestionAll(benchmark::State& state) {
    const std::string file = Files().Of(static_cast<int>(state.range(0))).string();
    const std::vector<std::string_view> args{"question", file, "--all"};
    std::size_t lines = 0;
    for (auto _ : state) {
        std::ostringstream out;
        std::ostringstream err;
        if (velmora::tools::RunVelmoraData(args, {out, err}) != 0) {
            state.SkipWithError(err.str().c_str());
            return;
        }
        const std::string text = out.str();
        lines = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
        benchmark::DoNotOptimize(text.data());
    }
    state.counters["questions"] = static_cast<double>(lines);
}
BENCHMARK(BM_QuestionAll)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

}  // namespace
