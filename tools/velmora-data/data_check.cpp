/*
 * Checks a data folder by running the loaders on it and turning what they throw, along with some
 * value checks, into a list of problems. CheckDataFolder loads the master list, then goes through
 * it row by row, builds the weekly file path from the row's code and market and appends what
 * CheckWeeklyFile finds there. CheckWeeklyFile loads the file whole first, then line by line, and
 * hands each week that loaded to CheckWeekValues. Findings are collected rather than thrown, so
 * one bad row or weekly file does not hide those after it.
 */
#include "tools/velmora-data/data_check.h"

#include <algorithm>
#include <vector>

#include "import/question_weeks.h"
#include "market/price_format.h"
#include "market/weekly_file.h"
#include "master/master_list.h"
#include "master/stock_line.h"
#include "platform/comma_fields.h"
#include "platform/encoding.h"
#include "platform/errors.h"
#include "platform/program_paths.h"
#include "platform/text_lines.h"

namespace velmora::tools {
namespace {

// Value checks on one week that loaded; line is where it is in the file.
void CheckWeekValues(const market::Week& week, int decimals, const std::string& file, int line,
                     importer::Problems& problems) {
    if (week.date.empty()) {
        problems.push_back({file, line, "the date (field 2) is empty"});
    }
    // Field numbers count from 1, as a user would count them in the line: the date is field 2, so
    // the open is field 3.
    const struct {
        const char* name;
        int field;
        std::int32_t value;
    } prices[] = {{"open", 3, week.open},
                  {"high", 4, week.high},
                  {"low", 5, week.low},
                  {"close", 6, week.close}};
    for (const auto& p : prices) {
        if (p.value <= 0) {
            problems.push_back({file, line,
                                std::string(p.name) + " (field " + std::to_string(p.field) +
                                    ") is " + market::FormatPrice(p.value, decimals) +
                                    "; the game takes a week without a price above 0 for an "
                                    "empty one"});
        }
    }
    // Equal values pass, since a week may have traded at a single price.
    if (week.high < week.low) {
        problems.push_back({file, line, "high (field 4) is below low (field 5)"});
    }
    // A volume of 0 passes here; CheckWeeklyFile asks only that the newest weeks are not all
    // without volume.
    if (week.volume < 0) {
        problems.push_back({file, line, "volume (field 7) is below 0"});
    }
}

}  // namespace

importer::Problems CheckWeeklyFile(const std::filesystem::path& file, const std::string& namedBy) {
    importer::Problems problems;
    const std::string name = importer::DisplayPath(file.string());
    std::string text;
    try {
        // The game's load first: it decides whether the file can be opened at all.
        market::Weeks weeks;
        // The weeks loaded here are dropped again; what counts is which exception, if any, comes
        // out.
        market::LoadWeeklyFile(file, weeks);
    } catch (const platform::FileOpenError& e) {
        // The two narrower errors are caught before platform::Error because the first handler that
        // fits wins. An error that is neither goes on to the pass over the lines.
        problems.push_back({name, std::nullopt, e.summary() + " (named by " + namedBy + ")"});
        return problems;
    } catch (const platform::DataError& e) {
        // A file refused whole (UTF-16) has no lines worth listing.
        problems.push_back({name, std::nullopt, e.summary() + " (named by " + namedBy + ")"});
        return problems;
    } catch (const platform::Error&) {
        // Listed line by line below.
    }
    try {
        // This is a second read of the file, so it can fail even after the load above got past
        // opening it.
        text = platform::ReadRegularFileBytes(file);
    } catch (const platform::Error& e) {
        problems.push_back({name, std::nullopt, e.summary() + " (named by " + namedBy + ")"});
        return problems;
    }

    const std::vector<std::string> lines = platform::SplitTextLines(text);
    const int count = static_cast<int>(lines.size());
    // No return here: a short file still has its lines checked. An empty one is reported here, and
    // the loop below then runs zero times.
    if (count < importer::kWeeksAQuestionNeeds) {
        problems.push_back({name, std::nullopt,
                            "the file has " + std::to_string(count) +
                                " weeks; a question needs at least " +
                                std::to_string(importer::kWeeksAQuestionNeeds) + " (" +
                                std::to_string(importer::kHiddenWeeks) + " hidden and 1 shown)"});
    }
    // Each of the lines the game reads, loaded alone by the game's loader so
    // that every bad line is listed, not just the first the game would meet.
    const int first = std::max(0, count - market::kWeekCount);
    // A line alone would have its own decimal places; the game reads the file's.
    const std::vector<std::string_view> views(lines.begin(), lines.end());
    const int decimals = market::WeeklyFileDecimals(views);
    bool allLoaded = true;
    bool traded = false;
    market::Weeks one;
    for (int index = first; index < count; ++index) {
        const int line = index + 1;
        try {
            market::LoadWeeklyText(
                platform::JoinTextLines({lines[static_cast<std::size_t>(index)]}), file, one, 1,
                decimals);
        } catch (const platform::Error& e) {
            // The loader saw a text of one line, so a line number of its own would not fit the
            // file; the problem carries the real one.
            problems.push_back({name, line, importer::DescribeWithoutPlace(e)});
            allLoaded = false;
            continue;
        }
        // With a single line loaded, that week is the newest there is, so it is read from index
        // kWeekCount and not from 0.
        const market::Week& week = one[market::kWeekCount];
        CheckWeekValues(week, decimals, name, line, problems);
        // Only the newest lines count. If the chart had 100 weeks, a file of 300 lines would count
        // from index 200; in a file shorter than the chart the limit is below 0 and each line
        // counts.
        if (index >= count - importer::kChartWeekCount && week.volume > 0) {
            traded = true;
        }
    }
    // Silent when a line failed to load, because its volume is unknown and may have been the
    // traded one. An empty file has already been reported as too short.
    if (allLoaded && count > 0 && !traded) {
        problems.push_back({name, std::nullopt,
                            "no week among the newest " +
                                std::to_string(importer::kChartWeekCount) +
                                " has a volume above 0; the game cannot draw the chart"});
    }
    return problems;
}

DataCheck CheckDataFolder(const std::filesystem::path& dataDir) {
    DataCheck result;
    importer::Problems& problems = result.problems;
    const std::filesystem::path masterFile = platform::MasterListPath(dataDir);
    const std::string masterName = importer::DisplayPath(masterFile.string());
    master::MasterList master;
    try {
        master.Load(masterFile);
    } catch (const platform::Error& e) {
        // Without the list no weekly file can be named, so the check ends here with its counts at
        // 0.
        problems.push_back({masterName, std::nullopt, e.summary()});
        return result;
    }
    result.stocks = master.Count();
    // A cut list does not end the check: the lines before the NUL are still examined below.
    if (const auto& cut = master.cut()) {
        problems.push_back({masterName, cut->line,
                            "a NUL byte at byte offset " + std::to_string(cut->offset) +
                                " ends the list here: the game and the editor see only the " +
                                std::to_string(master.Count()) +
                                " lines before it, and nothing saves into this file"});
    }
    if (master.Empty()) {
        problems.push_back(
            {masterName, std::nullopt, "the master list holds no stock; a game cannot start"});
        return result;
    }
    std::vector<std::string> fields;
    for (int row = 0; row < master.Count(); ++row) {
        const int line = row + 1;
        platform::SplitCommaFields(master.Line(row), fields);
        const int count = static_cast<int>(fields.size());
        // The game's number is named as well only when the line falls short of that too. A line
        // too short for the editor can still go on to its weekly file.
        if (count < master::kEditorFieldCount) {
            problems.push_back(
                {masterName, line,
                 "the line has " + std::to_string(count) + (count == 1 ? " field" : " fields") +
                     "; the editor needs " + std::to_string(master::kEditorFieldCount) +
                     (count < master::kGameFieldCount
                          ? " and the game " + std::to_string(master::kGameFieldCount)
                          : std::string())});
        }
        // kFieldMarket is an index from 0, so the line needs more fields than its value. This one
        // test covers the three fields read below only while the code and the name come before the
        // market.
        if (count <= master::kFieldMarket) {
            continue;
        }
        // The list is Shift-JIS; a terminal reads UTF-8.
        result.stockNames.push_back(platform::Cp932ToUtf8(fields[master::kFieldCode] + " " +
                                                          fields[master::kFieldMarket] + " " +
                                                          fields[master::kFieldName]));
        std::filesystem::path weeklyFile;
        try {
            weeklyFile = market::WeeklyFilePath(dataDir, fields[master::kFieldCode],
                                                fields[master::kFieldMarket]);
        } catch (const platform::Error& e) {
            problems.push_back({masterName, line, importer::DescribeWithoutPlace(e)});
            continue;
        }
        ++result.weeklyFiles;
        importer::Problems weekly =
            CheckWeeklyFile(weeklyFile, "line " + std::to_string(line) + " of " + masterName);
        problems.insert(problems.end(), weekly.begin(), weekly.end());
    }
    return result;
}

}  // namespace velmora::tools
