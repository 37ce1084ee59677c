// The statistics screen opened from the menu on a generated history of
// 100,000 and a million answers: the history read, the statistics computed,
// every plot built, laid out and painted, on the offscreen platform.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLabel>

#include "app/forms/statistics_form.h"
#include "bench/history_fixture.h"

namespace {

void OpenForm(benchmark::State& state, const std::filesystem::path& folder) {
    velmora::app::WindowShell menu(QSize(100, 100));
    velmora::app::StatisticsForm form(menu, folder);
    for (auto _ : state) {
        state.PauseTiming();
        form.hide();
        QCoreApplication::processEvents();
        form.SetNeedsShaping(true);
        state.ResumeTiming();
        // Showing runs the opening; the repaint draws every plot at once.
        form.show();
        QCoreApplication::processEvents();
        form.repaint();
    }
    state.counters["answers"] = form.Screen().statistics().overall.answers;
}

void BM_StatisticsFormOpen100k(benchmark::State& state) {
    velmora::bench::GeneratedHistoryFolder folder(velmora::bench::kHistoryAnswers);
    OpenForm(state, folder.path());
}
BENCHMARK(BM_StatisticsFormOpen100k)->Unit(benchmark::kMillisecond);

// The goal: within 2 s over a million answers.
void BM_StatisticsFormOpen1M(benchmark::State& state) {
    velmora::bench::MillionAnswerFolder folder;
    OpenForm(state, folder.path());
}
BENCHMARK(BM_StatisticsFormOpen1M)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
