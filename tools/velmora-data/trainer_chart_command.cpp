#include "tools/velmora-data/trainer_chart_command.h"

#include <charconv>
#include <filesystem>
#include <ostream>

#include "import/problem.h"
#include "platform/errors.h"
#include "platform/png_writer.h"
#include "screens/trainer_chart.h"
#include "tools/velmora-data/output_file.h"
#include "trainer/trainer_question.h"

namespace velmora::tools {

std::optional<int> ParseLineNumber(std::string_view text) {
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

std::optional<std::string> CheckWindowEnd(const trainer::WeeklyHistory& history, int end,
                                          std::string_view input) {
    const std::string file = importer::DisplayText(input);
    if (history.LineCount() < trainer::kFirstWindowEnd) {
        return file + ": this file has " + std::to_string(history.LineCount()) +
               " lines; a question needs at least " + std::to_string(trainer::kFirstWindowEnd);
    }
    if (end < trainer::kFirstWindowEnd || end > history.LineCount()) {
        return "--end takes a line from " + std::to_string(trainer::kFirstWindowEnd) + " to " +
               std::to_string(history.LineCount()) + " of " + file;
    }
    return std::nullopt;
}

int RunTrainerChart(std::string_view input, std::string_view output,
                    const TrainerChartRequest& request, const market::IndicatorToggles& toggles,
                    std::string stock, CommandIo io) {
    try {
        const auto history = trainer::WeeklyHistory::Read(std::filesystem::path(input));
        const int end = *request.endLine;
        if (const auto wrong = CheckWindowEnd(history, end, input)) {
            io.err << "velmora-data: " << *wrong << '\n';
            return 2;
        }
        const auto question = trainer::MakeTrainerQuestion(history, end);
        if (!question) {
            io.err << "velmora-data: the window ending at line " << end
                   << " is no question: its shown weeks need 20 weekly returns and some movement\n";
            return 1;
        }
        if (stock.empty()) {
            stock = std::filesystem::path(input).stem().string();
        }
        platform::Bitmap bitmap(chart::kChartWidth, chart::kChartHeight);
        screens::DrawTrainerChart(
            bitmap, *question,
            request.answer ? screens::TrainerView::Answer : screens::TrainerView::Question, toggles,
            trainer::Stakes{}, {1, 1, stock});
        return WriteOutput(output, platform::EncodePng(bitmap), io.out) ? 0 : 1;
    } catch (const platform::Error& e) {
        io.err << "velmora-data: " << importer::DisplayText(e.what()) << '\n';
        return 1;
    }
}

}  // namespace velmora::tools
