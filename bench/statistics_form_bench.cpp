// The statistics screen opened from the menu on a generated history of
// 100,000 answers: the history read, the statistics computed, all four plots
// built, laid out and painted, on the offscreen platform.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLabel>

#include "app/statistics_form.h"
#include "bench/history_fixture.h"

namespace {

void BM_StatisticsFormOpen100k(benchmark::State& state) {
    velmora::bench::GeneratedHistoryFolder folder(velmora::bench::kHistoryAnswers);
    velmora::app::RoundedScreen menu(QSize(100, 100));
    velmora::app::StatisticsForm form(menu, folder.path());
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
BENCHMARK(BM_StatisticsFormOpen100k)->Unit(benchmark::kMillisecond);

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
