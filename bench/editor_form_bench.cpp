// The stock list editor's form on the offscreen platform: filling it from a
// master list of 4,000 stocks, rewriting every mark, and scrolling the list.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QListView>
#include <QScrollBar>
#include <algorithm>
#include <filesystem>
#include <memory>

#include "app/forms/editor_form.h"
#include "app/forms/help_viewer.h"
#include "platform/encoding.h"
#include "platform/text_lines.h"

namespace {

using velmora::app::EditorForm;

constexpr int kStocks = 4000;

// A master list of kStocks lines with Japanese names, as CP932 bytes.
void WriteMasterList(const std::filesystem::path& file) {
    const char* const names[] = {"月影建設", "星見食品", "七彩化学", "マイクロソフト", "銀河鉄鋼"};
    const char* const sectors[] = {"建設業", "食料品", "化学", "情報・通信業", "鉄鋼"};
    std::vector<std::string> lines;
    for (int i = 0; i < kStocks; ++i) {
        // Appended piece by piece: a literal + std::string trips GCC 12's
        // -Wrestrict at -O3.
        std::string line(i % 3 == 0 ? "O" : "-");
        line += std::to_string(i) + "," + std::to_string(1000 + i) + "," + names[i % 5] +
                ",r,TSE," + sectors[i % 5] + ",x,東証プライム";
        lines.push_back(velmora::platform::Utf8ToCp932(line));
    }
    std::filesystem::create_directories(file.parent_path());
    velmora::platform::SaveTextLines(lines, file);
}

// An editor opened from a stand-in menu on a temporary data folder.
class OpenEditor {
  public:
    OpenEditor()
        : dir_(std::filesystem::temp_directory_path() / "velmora-bench-editor-form"),
          menu_(QSize(100, 100)),
          form_(menu_, help_, dir_) {
        WriteMasterList(dir_ / "MMst.dat");
        form_.show();
        QCoreApplication::processEvents();
        list_ = form_.findChild<QListView*>(QStringLiteral("stockList"));
    }
    OpenEditor(const OpenEditor&) = delete;
    OpenEditor& operator=(const OpenEditor&) = delete;
    ~OpenEditor() {
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

    // Opened again from the menu: the list emptied, the start timer running.
    void Reopen() {
        form_.hide();
        form_.SetNeedsShaping(true);
        form_.show();
    }
    // The start timer's tick, then what the event loop does next: the list
    // laid out, then painted.
    void Fill() {
        form_.StartDelayElapsed();
        QCoreApplication::processEvents();
        list_->viewport()->repaint();
    }

    EditorForm& Form() { return form_; }
    QListView& List() { return *list_; }

  private:
    std::filesystem::path dir_;
    velmora::app::HelpViewer help_;
    velmora::app::WindowShell menu_;
    EditorForm form_;
    QListView* list_ = nullptr;
};

void BM_EditorFormFill4000(benchmark::State& state) {
    OpenEditor editor;
    for (auto _ : state) {
        state.PauseTiming();
        editor.Reopen();
        state.ResumeTiming();
        editor.Fill();
    }
    state.counters["rows"] = editor.List().model()->rowCount();
}
BENCHMARK(BM_EditorFormFill4000)->Unit(benchmark::kMillisecond);

// AllSet and AllClear in turn: every row rewritten and the list repainted.
void BM_EditorFormAllMarks4000(benchmark::State& state) {
    OpenEditor editor;
    editor.Fill();
    bool set = true;
    for (auto _ : state) {
        set ? editor.Form().SetAllMarks() : editor.Form().ClearAllMarks();
        QCoreApplication::processEvents();
        editor.List().viewport()->repaint();
        set = !set;
    }
}
BENCHMARK(BM_EditorFormAllMarks4000)->Unit(benchmark::kMillisecond);

// One page down per step, back to the top at the end, each step painted.
void BM_EditorFormScrollPage(benchmark::State& state) {
    OpenEditor editor;
    editor.Fill();
    QScrollBar& bar = *editor.List().verticalScrollBar();
    if (bar.maximum() < kStocks / 2) {
        state.SkipWithError("the list was not laid out");
        return;
    }
    for (auto _ : state) {
        bar.setValue(bar.value() >= bar.maximum() ? 0 : bar.value() + bar.pageStep());
        editor.List().viewport()->repaint();
    }
    state.counters["pages"] = bar.maximum() / std::max(1, bar.pageStep());
}
BENCHMARK(BM_EditorFormScrollPage)->Unit(benchmark::kMicrosecond);

// From one end of the list to the other, painted.
void BM_EditorFormScrollToEnd(benchmark::State& state) {
    OpenEditor editor;
    editor.Fill();
    bool down = true;
    for (auto _ : state) {
        down ? editor.List().scrollToBottom() : editor.List().scrollToTop();
        editor.List().viewport()->repaint();
        down = !down;
    }
}
BENCHMARK(BM_EditorFormScrollToEnd)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
