/*
 * Draws a weekly price file as a PNG, either as the classic chart or as the trainer question
 * ending at a given line. RunChart first reads all options, then checks that they fit together,
 * then checks the output's name and place, and only after that touches the price file. The trainer
 * form is handed to RunTrainerChart with the collected request; the classic form loads the weeks,
 * computes the indicators, draws and writes here. Status 2 marks a bad call and 1 a file that
 * could not be used.
 */
#include <charconv>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "chart/draw_chart.h"
#include "draw/png_writer.h"
#include "import/problem.h"
#include "market/indicator_list.h"
#include "market/indicators.h"
#include "market/weekly_file.h"
#include "platform/encoding.h"
#include "platform/errors.h"
#include "tools/velmora-data/commands.h"
#include "tools/velmora-data/output_file.h"
#include "tools/velmora-data/trainer_chart_command.h"

namespace velmora::tools {
namespace {

constexpr std::string_view kChartUsage =
    "usage: velmora-data chart WEEKLY_FILE -o OUT.png [--shown N] [--indicators LIST] "
    "[--stock TEXT]\n"
    "       velmora-data chart WEEKLY_FILE --trainer --end N -o OUT.png [--answer] "
    "[--size WxH] [--indicators LIST] [--stock TEXT]\n";

// Accepts a whole number from 1 to 150, the number of week slots, with nothing after it: "140"
// passes, while "140x", "0" and "151" give nullopt.
std::optional<int> ParseShown(std::string_view text) {
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value < 1 || value > 150) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

int RunChart(std::span<const std::string_view> args, CommandIo io) {
    std::optional<std::string_view> input;
    std::optional<std::string_view> output;
    int shown = 140;
    market::IndicatorToggles toggles;
    std::string stock;
    TrainerChartRequest trainer;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        // An option that needs a value but stands last matches none of its branches. It also
        // starts with a dash, so it cannot pass as the input and falls through to the usage.
        const bool hasValue = i + 1 < args.size();
        // The next argument is taken whatever it looks like, which lets "-o -" through for
        // standard output.
        if (arg == "-o" && hasValue) {
            output = args[++i];
        } else if (arg == "--shown" && hasValue) {
            const auto value = ParseShown(args[++i]);
            if (!value) {
                io.err << "velmora-data: --shown takes a week from 1 to 150\n" << kChartUsage;
                return 2;
            }
            shown = *value;
        } else if (arg == "--indicators" && hasValue) {
            const auto value = market::ParseIndicatorList(args[++i]);
            if (!value) {
                io.err << "velmora-data: --indicators takes a comma list of candles, short, "
                          "long, ichimoku, vr, rsi, psycho, sk, or none\n"
                       << kChartUsage;
                return 2;
            }
            toggles = *value;
        } else if (arg == "--stock" && hasValue) {
            // A text that cannot be converted counts as a bad call and gives 2, unlike the
            // platform errors from files further down, which give 1.
            try {
                // The title shows master-list bytes, which are Shift-JIS.
                stock = platform::Utf8ToCp932(args[++i]);
            } catch (const platform::Error& e) {
                io.err << "velmora-data: --stock: " << importer::DisplayText(e.what()) << '\n';
                return 2;
            }
        } else if (arg == "--trainer") {
            trainer.wanted = true;
        } else if (arg == "--size" && hasValue) {
            const auto size = ParseChartSize(args[++i]);
            if (!size) {
                io.err << "velmora-data: --size takes WIDTHxHEIGHT, each from 200 to 8000\n"
                       << kChartUsage;
                return 2;
            }
            trainer.width = size->first;
            trainer.height = size->second;
            // Records that a size was given at all, so that --size without --trainer can be
            // refused after the loop, when the order of the options no longer matters.
            trainer.sized = true;
        } else if (arg == "--answer") {
            trainer.answer = true;
        } else if (arg == "--end" && hasValue) {
            trainer.endLine = ParseLineNumber(args[++i]);
            if (!trainer.endLine) {
                io.err << "velmora-data: --end takes a line number\n" << kChartUsage;
                return 2;
            }
        } else if (!input && !arg.starts_with("-")) {
            // Only the first argument without a leading dash becomes the input; a second one ends
            // in the usage, as an unknown option does. A file whose name starts with a dash needs
            // a path before it, such as ./-a.dat.
            input = arg;
        } else {
            io.err << kChartUsage;
            return 2;
        }
    }
    // --trainer and --end go together: the comparison is true when just one of them was given.
    // --answer and --size mean something only for a trainer chart and are refused without it.
    if (!input || !output || trainer.wanted != trainer.endLine.has_value() ||
        ((trainer.answer || trainer.sized) && !trainer.wanted)) {
        io.err << kChartUsage;
        return 2;
    }
    // The name is checked before the input is read, so a bad one writes nothing.
    const OutputName outputs[] = {{"-o", *output}};
    if (const auto wrong = CheckOutputNames(outputs)) {
        io.err << "velmora-data: " << *wrong << '\n' << kChartUsage;
        return 2;
    }
    try {
        // A place that fails is a problem with the files, not with the call, hence status 1 where
        // a bad name gives 2.
        CheckOutputPlaces(outputs);
    } catch (const platform::Error& e) {
        io.err << "velmora-data: " << importer::DisplayText(e.what()) << '\n';
        return 1;
    }
    if (trainer.wanted) {
        return RunTrainerChart(*input, *output, trainer, toggles, stock, io);
    }

    market::Weeks weeks;
    try {
        market::LoadWeeklyFile(std::filesystem::path(*input), weeks);
    } catch (const platform::Error& e) {
        io.err << "velmora-data: " << importer::DisplayText(e.what()) << '\n';
        return 1;
    }
    // The indicators are computed into the same weeks the chart is drawn from, so this has to come
    // after loading and before DrawChart.
    market::ComputeIndicators(weeks);

    // The chart of a classic question with no stakes on the board.
    draw::Bitmap bitmap(chart::kChartWidth, chart::kChartHeight);
    // Drawing stands outside the try blocks: an exception from it reaches RunVelmoraData, which
    // reports it and returns 2.
    chart::DrawChart(bitmap, weeks, shown, toggles, {stock, "", ""}, market::ClassicBandsFor(weeks),
                     market::BoardState{});
    try {
        // The PNG is encoded in full before WriteOutput is called, so an encoding error leaves the
        // output unwritten by this call. A false result and a platform error both end in status 1.
        return WriteOutput(*output, draw::EncodePng(bitmap), io.out) ? 0 : 1;
    } catch (const platform::Error& e) {
        io.err << "velmora-data: " << importer::DisplayText(e.what()) << '\n';
        return 1;
    }
}

}  // namespace velmora::tools
