/*
 * Paints the trainer chart of one window of a weekly file as a PNG, and holds the argument checks
 * that go with it. RunTrainerChart reads the file, checks the line, makes the question, builds the
 * scene, renders it and passes the bytes to WriteOutput. PaintingApplication supplies the Qt
 * application that painting needs and must exist before fonts or images are used. The result is 0
 * when written, 2 for a line that does not fit the file, and 1 for the other failures handled
 * here.
 */
#include "tools/velmora-data/trainer_chart_command.h"

#include <QBuffer>
#include <QByteArray>
#include <QGuiApplication>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <ostream>

#include "chart/painted_trainer_chart.h"
#include "import/problem.h"
#include "platform/encoding.h"
#include "platform/errors.h"
#include "screens/trainer_chart.h"
#include "tools/velmora-data/output_file.h"
#include "trainer/trainer_question.h"

namespace velmora::tools {

// The whole text must be a number: from_chars stops at the first character that does not fit, so
// "12x" leaves end short and is refused. Empty text, a leading space or "+" and a value too large
// for int are refused through ec. A minus sign is accepted, so callers check the range.
std::optional<int> ParseLineNumber(std::string_view text) {
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

// "800x600" splits at the first x into 800 and 600. A second x, as in "800x600x2", stays in the
// height text and fails there. Both sides must lie from 200 to 8000, ends included.
std::optional<std::pair<int, int>> ParseChartSize(std::string_view text) {
    const std::size_t x = text.find('x');
    if (x == std::string_view::npos) {
        return std::nullopt;
    }
    const auto width = ParseLineNumber(text.substr(0, x));
    const auto height = ParseLineNumber(text.substr(x + 1));
    const auto fits = [](std::optional<int> v) { return v && *v >= 200 && *v <= 8000; };
    if (!fits(width) || !fits(height)) {
        return std::nullopt;
    }
    return std::pair{*width, *height};
}

namespace {

// Qt's painter and fonts need a GUI application; a tool run has none, and
// needs no display for one. Its notes about the desktop session are not the
// tool's to print.
class PaintingApplication {
  public:
    PaintingApplication() {
        // An application made elsewhere is used as it is. app_ then stays empty, which tells the
        // destructor to leave the message handler alone.
        if (QCoreApplication::instance() != nullptr) {
            return;
        }
        // A platform already chosen in the environment is kept.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
        }
        // Installed before the application is made, so that messages from its start pass through
        // the filter too.
        previous_ = qInstallMessageHandler(
            [](QtMsgType type, const QMessageLogContext& context, const QString& message) {
                if (type == QtCriticalMsg || type == QtFatalMsg) {
                    std::fprintf(stderr, "velmora-data: %s\n", qPrintable(message));
                }
                static_cast<void>(context);
            });
        app_ = std::make_unique<QGuiApplication>(argc_, argv_);
    }
    ~PaintingApplication() {
        if (app_) {
            // The application goes first, so its closing messages are still filtered; then the
            // earlier handler returns.
            app_.reset();
            qInstallMessageHandler(previous_);
        }
    }
    PaintingApplication(const PaintingApplication&) = delete;
    PaintingApplication& operator=(const PaintingApplication&) = delete;

  private:
    // QGuiApplication keeps references to argc and argv, so they must live as long as it does.
    // Members are destroyed in reverse order, so these have to stay declared before app_.
    int argc_ = 1;
    char name_[16] = "velmora-data";
    char* argv_[2] = {name_, nullptr};
    QtMessageHandler previous_ = nullptr;
    std::unique_ptr<QGuiApplication> app_;
};

}  // namespace

// The file's length is checked first, so the range named in the second message is never empty.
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
        // The caller must have set endLine; it is not tested here.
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
            // Without a given name the chart is labelled by the file name without folder and
            // extension: data/abc.csv gives abc.
            stock = std::filesystem::path(input).stem().string();
        }
        // Stays alive to the end of the block, past the last use of the font and the image.
        const PaintingApplication application;
        const chart::TrainerScene scene = screens::TrainerSceneOf(
            *question,
            request.answer ? screens::TrainerView::Answer : screens::TrainerView::Question, toggles,
            trainer::Stakes{}, {1, 1, platform::Cp932ToUtf8(stock)}, false);
        QFont font;
        font.setPixelSize(14);
        const QImage image =
            chart::RenderTrainerChart({request.width, request.height}, 1.0, scene, font);
        // The PNG is built in memory first, so a file and standard output take the same path
        // through WriteOutput.
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        return WriteOutput(output,
                           std::string(png.constData(), static_cast<std::size_t>(png.size())),
                           io.out)
                   ? 0
                   : 1;
    } catch (const platform::Error& e) {
        io.err << "velmora-data: " << importer::DisplayText(e.what()) << '\n';
        return 1;
    }
}

}  // namespace velmora::tools
