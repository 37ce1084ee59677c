#include "import/import_stock.h"

#include <cerrno>
#include <cstdio>
#include <memory>

#include "import/commit_in_order.h"
#include "import/price_csv.h"
#include "import/question_weeks.h"
#include "import/week_grouping.h"
#include "import/weekly_file_text.h"
#include "market/weekly_file.h"
#include "master/mark_save.h"
#include "platform/atomic_file.h"
#include "platform/errors.h"
#include "platform/program_paths.h"
#include "platform/save_lock.h"
#include "platform/string_list.h"

namespace velmora::importer {
namespace {

// Hands the file's bytes to take piece by piece.
template <typename Take>
void ReadFileInPieces(const std::filesystem::path& file, Take take) {
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> in(std::fopen(file.c_str(), "rb"),
                                                             &std::fclose);
    if (!in) {
        throw platform::FileOpenError("Cannot open file: " + platform::OpenFailureReason(errno),
                                      {.file = file.string()});
    }
    std::vector<char> buffer(1 << 16);
    std::size_t n = 0;
    while ((n = std::fread(buffer.data(), 1, buffer.size(), in.get())) > 0) {
        take(std::string_view(buffer.data(), n));
    }
    if (std::ferror(in.get())) {
        throw platform::FileOpenError("Cannot read file: " + platform::OpenFailureReason(errno),
                                      {.file = file.string()});
    }
}

// Problems of the call itself carry no file.
Problem OptionProblem(const platform::Error& e) {
    return {"", std::nullopt, DescribeWithoutPlace(e)};
}

}  // namespace

ImportResult ImportStock(const ImportRequest& request) {
    ImportResult result;
    Problems& problems = result.problems;
    const std::string csvName = request.csv.string();
    result.masterFile = platform::MasterListPath(request.dataDir);

    master::StockEntry stock;
    try {
        stock = master::EncodeStockEntry(request.stock);
        result.weeklyFile = market::WeeklyFilePath(request.dataDir, stock.code, stock.market);
    } catch (const platform::Error& e) {
        problems.push_back(OptionProblem(e));
        return result;
    }
    if (!(request.volumeUnit >= 1.0)) {
        problems.push_back({"", std::nullopt, "--volume-unit must be 1 or more"});
        return result;
    }

    // One pass over the input; only the weeks are kept.
    WeekGrouper grouper;
    PriceCsvReader reader(
        csvName,
        {.dateOrder = request.dateOrder, .decimal = request.decimal, .strict = request.strict},
        [&grouper](const DailyPrice& row) { grouper.Add(row); });
    try {
        ReadFileInPieces(request.csv, [&reader](std::string_view piece) { reader.Add(piece); });
    } catch (const platform::Error& e) {
        problems.push_back(ProblemFrom(e));
        return result;
    }
    problems = reader.Finish();
    result.skipped = reader.skipped();
    if (!problems.empty()) {
        return result;
    }
    const std::vector<WeekBar> weeks = std::move(grouper).Finish();
    if (static_cast<int>(weeks.size()) < kWeeksAQuestionNeeds) {
        problems.push_back({csvName, std::nullopt,
                            "the prices make only " + std::to_string(weeks.size()) +
                                " weeks; a question needs at least " +
                                std::to_string(kWeeksAQuestionNeeds) + " (" +
                                std::to_string(kHiddenWeeks) + " hidden and 1 shown)"});
        return result;
    }
    WeeklyFileText weekly =
        ComposeWeeklyFile(weeks, stock.code, stock.market, request.volumeUnit, csvName);
    if (!weekly.problems.empty()) {
        problems = std::move(weekly.problems);
        return result;
    }
    // The game must read whatever we write; its loader has the last word.
    try {
        market::Weeks loaded;
        market::LoadWeeklyText(weekly.text, result.weeklyFile, loaded);
    } catch (const platform::Error& e) {
        problems.push_back(
            {csvName, std::nullopt,
             "the weekly file would not load in the game: " + std::string(e.what())});
        return result;
    }

    try {
        std::error_code ec;
        std::filesystem::create_directories(request.dataDir, ec);
        if (ec) {
            throw platform::FileWriteError("Cannot create the folder: " + ec.message(),
                                           {.file = request.dataDir.string()});
        }
        // The list is read, changed and written back under the folder's save
        // lock, so no other importer, game or editor saves in between.
        const platform::SaveLock lock(request.dataDir);
        platform::StringList lines;
        try {
            if (std::filesystem::exists(result.masterFile)) {
                lines = master::ReadListForSave(result.masterFile);
            }
            result.row = master::PutStockLine(lines, stock);
        } catch (const platform::Error& e) {
            problems.push_back(ProblemFrom(e));
            if (problems.back().file.empty()) {
                problems.back().file = DisplayPath(result.masterFile.string());
            }
            return result;
        }
        // Both new files are whole on disk before either replaces its old one.
        platform::StagedFile weeklyFile(result.weeklyFile, weekly.text);
        platform::StagedFile masterFile(result.masterFile, platform::JoinTextLines(lines));
        // The weekly file goes first: no list line may name a missing file.
        CommitInOrder(weeklyFile, masterFile,
                      [&] { result.writtenAlone = DisplayPath(weeklyFile.file().string()); });
    } catch (const platform::Error& e) {
        problems.push_back(ProblemFrom(e));
        return result;
    }
    result.weeks = static_cast<int>(weeks.size());
    result.firstWeek = FormatDate(std::chrono::year_month_day(weeks.front().firstDay));
    result.lastWeek = FormatDate(std::chrono::year_month_day(weeks.back().firstDay));
    return result;
}

}  // namespace velmora::importer
