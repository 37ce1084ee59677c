/*
 * Runs the history command in this process on temporary data folders and checks its report, JSON,
 * exports and refusals. Most tests fill a history database with generated answers, call the
 * command with some filter, and work out the expected result by applying the same filter to the
 * answers in plain code. The statistics are then computed with the library's own
 * ComputeStatistics, so what is tested is the filtering and the printing, not the formulas. The
 * seeds are fixed, which keeps the figures the same from run to run.
 */
#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "command_run.h"
#include "history/history_database.h"
#include "history/statistics.h"
#include "temp_dir.h"
#include "tools/history-sample/generated_history.h"
#include "tools/velmora-data/commands.h"
#include "tools/velmora-data/statistics_json.h"

namespace velmora::tools {
namespace {

using history::AnswerRecord;
using history::HistoryDatabase;
using Json = nlohmann::ordered_json;

// A data folder with 60 generated answers: a third classic, from
// 2026-12-01 on, a few minutes apart.
class HistoryFolder {
  public:
    // Stores the generated answers and then reads them back, so the expected values are built from
    // the same stored records that the command reads, in the database's order.
    HistoryFolder() {
        answers = GenerateHistory({.answers = 60, .seed = 7, .skill = 0.2, .classicShare = 0.3});
        HistoryDatabase db(HistoryDatabase::FileIn(dir.path()));
        db.AppendAll(answers);
        answers = db.Answers();
    }
    std::string Dir() const { return dir.path().string(); }

    velmora::testing::TempDir dir;
    std::vector<AnswerRecord> answers;
};

TEST(HistoryCommand, JsonHoldsTheStatisticsOfTheFilteredAnswers) {
    HistoryFolder folder;
    const struct {
        std::vector<std::string_view> options;
        // The options of the case again, as a test on one answer; the two must select the same
        // answers.
        std::function<bool(const AnswerRecord&)> keep;
    } cases[] = {
        {{}, [](const AnswerRecord&) { return true; }},
        {{"--mode", "trainer"},
         [](const AnswerRecord& a) { return a.mode == history::Mode::Trainer; }},
        {{"--mode=classic", "--code", "GOOG"},
         [](const AnswerRecord& a) {
             // Two options narrow the selection together, and --mode=classic also covers the
             // spelling with an equals sign.
             return a.mode == history::Mode::Classic && a.code == "GOOG";
         }},
        {{"--to", folder.answers[20].answeredAt},
         [&](const AnswerRecord& a) { return a.answeredAt <= folder.answers[20].answeredAt; }},
    };
    // The arguments are string views, so the text from Dir() needs a name that outlives args.
    // Where Dir() is passed straight into a Velmora call, the temporary lasts until that call is
    // over.
    const std::string dataDir = folder.Dir();
    for (const auto& c : cases) {
        std::vector<std::string_view> args{"history", "--data-dir", dataDir, "--json"};
        args.insert(args.end(), c.options.begin(), c.options.end());
        const CommandRun run = Velmora(args);
        ASSERT_EQ(run.status, 0) << run.err;
        std::vector<AnswerRecord> kept;
        for (const AnswerRecord& a : folder.answers) {
            if (c.keep(a)) {
                kept.push_back(a);
            }
        }
        // Without any answers the comparison would hold for a filter that drops everything.
        ASSERT_FALSE(kept.empty());
        Json printed = Json::parse(run.out);
        // filter, themes and practice_answers are the command's additions to what StatisticsJson
        // gives, so they go before the two documents are compared. Json keeps its keys in order,
        // so the order of the remaining keys is compared too.
        printed.erase("filter");
        // The generated answers carry no themes: see ThemesRowsHoldEachThemesAnswers.
        EXPECT_EQ(printed["themes"], Json::array());
        printed.erase("themes");
        printed.erase("practice_answers");
        // Doubles print exactly, so the whole document matches.
        EXPECT_EQ(printed, history::StatisticsJson(history::ComputeStatistics(kept)))
            << (c.options.empty() ? "" : c.options[0]);
        EXPECT_EQ(printed["answers"], kept.size());
    }
}

TEST(HistoryCommand, ThemesRowsHoldEachThemesAnswers) {
    std::vector<AnswerRecord> answers =
        GenerateHistory({.answers = 60, .seed = 9, .skill = 0.2, .classicShare = 0.0});
    // Every answer a gap (bit 9), every third also an uptrend (bit 0), a
    // tenth of them practice.
    std::vector<double> gap, uptrend;
    for (std::size_t i = 0; i < answers.size(); ++i) {
        // Answer 0 gets 513 (both bits) and answer 1 gets 512 (gap alone). Indexes 0, 3, ... 57
        // have the uptrend bit, which makes the 20 expected below.
        answers[i].themes = (1u << 9) | (i % 3 == 0 ? 1u : 0u);
        // Indexes 0, 10, ... 50 are practice, six in all. They still count in the theme rows: gap
        // has all 60 answers.
        answers[i].roundKind = i % 10 == 0 ? "practice" : "";
    }
    velmora::testing::TempDir dir;
    HistoryDatabase(HistoryDatabase::FileIn(dir.path())).AppendAll(answers);
    const std::string folder = dir.path().string();
    const CommandRun run = Velmora({"history", "--data-dir", folder, "--json"});
    ASSERT_EQ(run.status, 0) << run.err;
    const Json printed = Json::parse(run.out);
    // Only themes that some answer carries get a row, so two bits in use mean two rows.
    ASSERT_EQ(printed["themes"].size(), 2u) << printed["themes"].dump();
    // Looked up by name, so the test does not depend on the order of the rows.
    std::map<std::string, Json> rows;
    for (const Json& row : printed["themes"]) {
        rows[row["theme"].get<std::string>()] = row;
        // The interval has to enclose the estimate it belongs to, whatever the figures are.
        EXPECT_LE(row["ci95"][0].get<double>(), row["log_edge_per_answer"].get<double>());
        EXPECT_GE(row["ci95"][1].get<double>(), row["log_edge_per_answer"].get<double>());
        // Both themes score what every answer scores: neither is below it.
        EXPECT_FALSE(row["weak"].get<bool>());
    }
    EXPECT_EQ(rows.at("gap")["answers"], 60);
    EXPECT_EQ(rows.at("uptrend")["answers"], 20);
    EXPECT_EQ(printed["practice_answers"], 6);
    // Classic has no themes.
    const CommandRun classic =
        Velmora({"history", "--data-dir", folder, "--json", "--mode", "classic"});
    // classicShare is 0, so this filter leaves no answers at all; themes must still be there as an
    // empty list.
    EXPECT_EQ(Json::parse(classic.out)["themes"], Json::array());
}

TEST(HistoryCommand, ReportShowsTheVerdictStrategiesAndBreakdowns) {
    HistoryFolder folder;
    const CommandRun run = Velmora({"history", "--data-dir", folder.Dir(), "--mode", "trainer"});
    ASSERT_EQ(run.status, 0) << run.err;
    std::vector<AnswerRecord> trainer;
    for (const AnswerRecord& a : folder.answers) {
        if (a.mode == history::Mode::Trainer) {
            trainer.push_back(a);
        }
    }
    const history::Statistics s = history::ComputeStatistics(trainer);
    // The literals are wrapped in std::string because a braced list in a for loop needs elements
    // of one type. The leading spaces are part of the check: they tell a heading ("  by trend")
    // from a row under it ("    up "). A return per coin can be expected here because the filter
    // leaves a single mode.
    for (const std::string& expected :
         {s.verdict, std::string("Return per coin: ") + history::FixedTwo(*s.overall.returnPerCoin),
          std::string("  hold "), std::string("  spread "), std::string("  by trend"),
          std::string("    up "), std::string("Calibration")}) {
        EXPECT_NE(run.out.find(expected), std::string::npos) << expected << "\n" << run.out;
    }
}

// Classic's odds are not fair, so over both modes no single return is judged:
// the report says so, and the JSON flags it.
TEST(HistoryCommand, BothModesTogetherGetNoSingleReturn) {
    HistoryFolder folder;
    const CommandRun report = Velmora({"history", "--data-dir", folder.Dir()});
    ASSERT_EQ(report.status, 0) << report.err;
    EXPECT_NE(report.out.find("Return per coin: per mode only"), std::string::npos) << report.out;
    const CommandRun mixed = Velmora({"history", "--data-dir", folder.Dir(), "--json"});
    EXPECT_EQ(Json::parse(mixed.out)["modes_mixed"], true);
    const CommandRun one =
        Velmora({"history", "--data-dir", folder.Dir(), "--json", "--mode", "trainer"});
    EXPECT_EQ(Json::parse(one.out)["modes_mixed"], false);
}

// A folder without a history file is a normal start, not an error: status 0 and a message. Reading
// must not leave an empty database behind.
TEST(HistoryCommand, NoHistoryIsAnEmptyOneAndIsNotCreated) {
    velmora::testing::TempDir dir;
    const CommandRun run = Velmora({"history", "--data-dir", dir.path().string()});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("No answers yet:"), std::string::npos) << run.out;
    EXPECT_FALSE(std::filesystem::exists(HistoryDatabase::FileIn(dir.path())));
}

TEST(HistoryCommand, BadCallsAndUnusableFiles) {
    velmora::testing::TempDir dir;
    // A folder under the database's name is a simple way to get a path that exists but cannot be
    // opened as a database.
    std::filesystem::create_directory(HistoryDatabase::FileIn(dir.path()));
    const std::string dataDir = dir.path().string();
    const struct {
        std::vector<std::string_view> args;
        // 2 for a call with wrong arguments, 1 for a proper call that fails on the file.
        int status;
        const char* message;
    } cases[] = {
        {{"history", "--mode", "arcade"}, 2, "--mode takes classic or trainer"},
        {{"history", "stray"}, 2, "unexpected argument stray"},
        {{"history", "--data-dir", dataDir}, 1, "history.sqlite3"},
    };
    for (const auto& c : cases) {
        const CommandRun run = Velmora(c.args);
        EXPECT_EQ(run.status, c.status) << c.message;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    }
}

// Writes both exports in one call and checks that each holds the classic answers and no others.
TEST(HistoryCommand, ExportsTheChosenAnswers) {
    HistoryFolder folder;
    const std::string csv = (folder.dir.path() / "answers.csv").string();
    const std::string json = (folder.dir.path() / "answers.json").string();
    const CommandRun run = Velmora({"history", "--data-dir", folder.Dir(), "--mode", "classic",
                                    "--export-csv", csv, "--export-json", json});
    ASSERT_EQ(run.status, 0) << run.err;
    std::size_t classic = 0;
    for (const AnswerRecord& a : folder.answers) {
        classic += a.mode == history::Mode::Classic ? 1 : 0;
    }
    const std::string csvText = folder.dir.Read("answers.csv");
    std::size_t lines = 0;
    // Counts line ends, stepping past both characters of each. The total is one more than the
    // number of answers because the CSV starts with a header line.
    for (std::size_t at = csvText.find("\r\n"); at != std::string::npos;
         at = csvText.find("\r\n", at + 2)) {
        ++lines;
    }
    EXPECT_EQ(lines, classic + 1);
    const Json exported = Json::parse(folder.dir.Read("answers.json"));
    // JSON has no header entry, so its size is the plain count. Checking it first also keeps the
    // loop below from passing on an empty list.
    ASSERT_EQ(exported.size(), classic);
    for (const Json& answer : exported) {
        EXPECT_EQ(answer["mode"], "classic");
    }
}

}  // namespace
}  // namespace velmora::tools
