/*
 * Drives the statistics screen against a fake window and a real history database in a temporary
 * directory. Tests store answers in the file, call the screen as the player's actions would, and
 * then read what the fake recorded: statistics, stock choices, file questions and notices. The
 * fake also supplies the player's replies, which must be set before the call that asks for them.
 * The screen reads the file on opening, so answers stored later appear only after another Opened.
 * Thinning of the running points is tested separately, without a screen.
 */
#include "screens/statistics_screen.h"

#include <gtest/gtest.h>

#include "history/answers_export.h"
#include "history/history_records.h"
#include "temp_dir.h"

namespace velmora::screens {

using history::AnswerRecord;
using history::AnswersCsv;
using history::AnswersJson;
using history::Mode;
namespace {

using testing::SampleAnswer;

// Records what the screen's rules tell the window.
class FakeStatisticsWindow final : public StatisticsWindow {
  public:
    // Statistics accumulate so that a test can count the updates, while the running points are
    // replaced and show the latest update only.
    void ShowStatistics(const Statistics& s, const std::vector<RunningPoint>& r) override {
        shown.push_back(s);
        running = r;
    }
    void SetStockChoices(const std::vector<std::string>& c,
                         const std::optional<std::string>& chosen) override {
        codes = c;
        chosenCode = chosen;
    }
    std::optional<std::filesystem::path> AskExportFileName(ExportFormat format,
                                                           const std::string& name) override {
        // The question is recorded even when the reply is empty, so a cancelled dialog still
        // leaves a trace here.
        asked.emplace_back(format, name);
        return answer;
    }
    std::optional<std::filesystem::path> AskImportFileName() override { return importFile; }
    void ShowNotice(const std::string& text) override { notices.push_back(text); }
    void ShowMenu() override { events.push_back("menu"); }
    void HideScreen() override { events.push_back("hide"); }

    std::vector<Statistics> shown;
    std::vector<RunningPoint> running;
    std::vector<std::string> codes;
    std::optional<std::string> chosenCode;
    std::vector<std::pair<ExportFormat, std::string>> asked;
    // The reply to the next export question. Empty stands for a cancelled dialog, and importFile
    // works the same way for imports.
    std::optional<std::filesystem::path> answer;
    // Menu and hide share one list so that their order can be checked.
    std::vector<std::string> events;
    std::optional<std::filesystem::path> importFile;
    std::vector<std::string> notices;
};

AnswerRecord Answer(std::string at, std::string code, Mode mode) {
    // The sample fills the remaining fields. Only the time, the stock and the mode matter to the
    // filters tested here.
    AnswerRecord a = SampleAnswer(std::move(at));
    a.code = std::move(code);
    a.mode = mode;
    return a;
}

class StatisticsScreenTest : public ::testing::Test {
  protected:
    void Store(const std::vector<AnswerRecord>& answers) {
        // The database object lives for this statement only, so the answers reach the screen
        // through the file and not through a shared object.
        HistoryDatabase(HistoryDatabase::FileIn(dir.path())).AppendAll(answers);
    }
    testing::TempDir dir;
    FakeStatisticsWindow window;
    // Declared last because it is built from the window and the directory, and destroyed first,
    // while both still exist.
    StatisticsScreen screen{window, dir.path()};
};

TEST_F(StatisticsScreenTest, OpeningWithoutAHistoryShowsAnEmptyOneAndCreatesNothing) {
    screen.Opened();
    ASSERT_EQ(window.shown.size(), 1u);
    // rfind with position 0 can match only at the start, so this tests a prefix and leaves the
    // rest of the wording free.
    EXPECT_EQ(window.shown[0].verdict.rfind("No answers yet:", 0), 0u);
    EXPECT_TRUE(window.codes.empty());
    EXPECT_FALSE(std::filesystem::exists(HistoryDatabase::FileIn(dir.path())));
}

TEST_F(StatisticsScreenTest, FiltersShowTheirAnswersAndOpeningReadsAgain) {
    Store({Answer("2026-12-01T10:00:00Z", "9138", Mode::Classic),
           Answer("2026-12-02T10:00:00Z", "1873", Mode::Trainer),
           Answer("2026-12-03T10:00:00Z", "1873", Mode::Classic)});
    screen.Opened();
    // The choices are sorted and without duplicates: 1873 was stored twice, and after 9138, yet
    // comes once and first.
    EXPECT_EQ(window.codes, (std::vector<std::string>{"1873", "9138"}));
    EXPECT_EQ(window.shown.back().overall.answers, 3);
    // Conditions combine, so Classic with 1873 leaves one answer of the three. Both dates are
    // inclusive: the same day at both ends still finds that day's answer. The empty filter at the
    // end shows that earlier ones leave nothing behind.
    const struct {
        HistoryDatabase::Filter filter;
        int answers;
    } cases[] = {
        {{.mode = Mode::Classic}, 2},
        {{.code = "1873"}, 2},
        {{.mode = Mode::Classic, .code = "1873"}, 1},
        {{.fromDate = "2026-12-02", .toDate = "2026-12-02"}, 1},
        {{.toDate = "2026-11-30"}, 0},
        {{}, 3},
    };
    for (const auto& c : cases) {
        screen.FilterChanged(c.filter);
        EXPECT_EQ(window.shown.back().overall.answers, c.answers);
        EXPECT_EQ(screen.filter().code, c.filter.code);
    }
    // Answers given since are there at the next opening, under the same filter.
    screen.FilterChanged({.mode = Mode::Trainer});
    EXPECT_EQ(window.shown.back().overall.answers, 1);
    Store({Answer("2026-12-04T10:00:00Z", "4598", Mode::Trainer)});
    screen.Opened();
    // One Trainer answer was there before and one is new. The three Classic or Trainer stocks are
    // still offered, because the choices come from the whole history and not from the filtered
    // part.
    EXPECT_EQ(window.shown.back().overall.answers, 2);
    EXPECT_EQ(window.codes.size(), 3u);
    EXPECT_EQ(window.chosenCode, std::nullopt);
}

TEST_F(StatisticsScreenTest, AChosenStockStaysWhileItIsInTheHistory) {
    Store({Answer("2026-12-01T10:00:00Z", "9138", Mode::Classic),
           Answer("2026-12-02T10:00:00Z", "1873", Mode::Classic)});
    screen.Opened();
    screen.FilterChanged({.code = "1873"});
    screen.Opened();
    EXPECT_EQ(window.chosenCode, "1873");
    EXPECT_EQ(window.shown.back().overall.answers, 1);
    // The history was emptied behind the screen's back: the choice goes.
    std::filesystem::remove(HistoryDatabase::FileIn(dir.path()));
    Store({Answer("2026-12-03T10:00:00Z", "9138", Mode::Classic)});
    screen.Opened();
    EXPECT_EQ(window.chosenCode, std::nullopt);
    // Had the screen kept 1873 in its filter, it would show 0 answers with no such stock left to
    // choose. Dropping the code brings back the one that exists.
    EXPECT_EQ(screen.filter().code, std::nullopt);
    EXPECT_EQ(window.shown.back().overall.answers, 1);
}

TEST_F(StatisticsScreenTest, ExportWritesTheFilteredAnswersWhereThePlayerSays) {
    Store({Answer("2026-12-01T10:00:00Z", "9138", Mode::Classic),
           Answer("2026-12-02T10:00:00Z", "1873", Mode::Trainer)});
    screen.Opened();
    screen.FilterChanged({.mode = Mode::Trainer});
    window.answer = std::nullopt;
    screen.ExportAnswers(ExportFormat::Csv);  // cancelled: nothing written
    window.answer = dir.path() / "out.csv";
    screen.ExportAnswers(ExportFormat::Csv);
    window.answer = dir.path() / "out.json";
    screen.ExportAnswers(ExportFormat::Json);
    // Three questions for two files: the cancelled export asked too. The suggested name follows
    // the format and not the filter.
    EXPECT_EQ(window.asked, (std::vector<std::pair<ExportFormat, std::string>>{
                                {ExportFormat::Csv, "answers.csv"},
                                {ExportFormat::Csv, "answers.csv"},
                                {ExportFormat::Json, "answers.json"}}));
    // Read from the database independently of the screen. The files must equal this list written
    // out, which proves that the Classic answer stayed out of the export.
    const std::vector<AnswerRecord> trainer =
        HistoryDatabase(HistoryDatabase::FileIn(dir.path())).Answers({.mode = Mode::Trainer});
    ASSERT_EQ(trainer.size(), 1u);
    EXPECT_EQ(dir.Read("out.csv"), AnswersCsv(trainer));
    EXPECT_EQ(dir.Read("out.json"), AnswersJson(trainer));
    // Each save says how many and where; the cancelled one says nothing.
    EXPECT_EQ(window.notices, (std::vector<std::string>{
                                  "Saved 1 answer to " + (dir.path() / "out.csv").string(),
                                  "Saved 1 answer to " + (dir.path() / "out.json").string()}));
}

TEST_F(StatisticsScreenTest, ADateRangeWithoutAnswersSaysWhy) {
    Store({Answer("2026-12-01T10:00:00Z", "9138", Mode::Classic),
           Answer("2026-12-02T10:00:00Z", "1873", Mode::Trainer)});
    screen.Opened();
    // Each case is a different reason for an empty result, and the verdict must name the right
    // one: a start in the future, an end before the start, or a valid range that misses the two
    // stored answers. The last case is the control, with one answer inside its range.
    const struct {
        HistoryDatabase::Filter filter;
        const char* starts;
    } cases[] = {
        {{.fromDate = "2999-01-01"}, "No answers: 2999-01-01 is in the future."},
        {{.fromDate = "2026-12-05", .toDate = "2026-12-01"}, "No answers: the range ends"},
        {{.fromDate = "2020-01-01", .toDate = "2020-02-01"},
         "No answers in the chosen dates; the history holds 2 at other times."},
        {{.toDate = "2026-12-01"}, "Return "},  // a range with answers judges them
    };
    for (const auto& c : cases) {
        screen.FilterChanged(c.filter);
        EXPECT_EQ(window.shown.back().verdict.rfind(c.starts, 0), 0u)
            << window.shown.back().verdict;
    }
}

TEST_F(StatisticsScreenTest, ImportMergesAnExportOnceAndShowsIt) {
    const std::vector<AnswerRecord> answers{Answer("2026-12-01T10:00:00Z", "9138", Mode::Classic),
                                            Answer("2026-12-02T10:00:00Z", "1873", Mode::Trainer)};
    dir.Write("in.json", AnswersJson(answers));
    // Cut after 100 characters, the JSON is incomplete and cannot be parsed.
    dir.Write("bad.json", AnswersJson(answers).substr(0, 100));
    screen.Opened();
    window.importFile = dir.path() / "in.json";
    screen.ImportAnswers();
    // The second import of the same file finds both answers present and adds 0 of 2, so repeating
    // an import does not double the statistics.
    screen.ImportAnswers();
    EXPECT_EQ(window.shown.back().overall.answers, 2);
    window.importFile = dir.path() / "bad.json";
    screen.ImportAnswers();
    ASSERT_EQ(window.notices.size(), 3u);
    EXPECT_EQ(window.notices[0].rfind("Added 2 of the 2 answers in ", 0), 0u) << window.notices[0];
    EXPECT_EQ(window.notices[1].rfind("Added 0 of the 2 answers", 0), 0u) << window.notices[1];
    EXPECT_EQ(window.notices[2].rfind("Nothing imported: ", 0), 0u) << window.notices[2];
    EXPECT_NE(window.notices[2].find("bad.json"), std::string::npos) << window.notices[2];
    // Counted in the database itself: neither the repeated import nor the broken file changed what
    // is stored.
    EXPECT_EQ(HistoryDatabase(HistoryDatabase::FileIn(dir.path())).Count(), 2);
    window.importFile.reset();  // cancelled: nothing
    screen.ImportAnswers();
    EXPECT_EQ(window.notices.size(), 3u);
}

TEST_F(StatisticsScreenTest, ExitGoesBackToTheMenu) {
    screen.Exit();
    // The menu is shown before this screen is hidden, and the list compares that order too.
    EXPECT_EQ(window.events, (std::vector<std::string>{"menu", "hide"}));
}

TEST(ThinRunning, KeepsEveryStepthPointAndTheLast) {
    std::vector<RunningPoint> running(10);
    // Questions are numbered from 1, so the expected lists below read as positions in the run.
    for (int i = 0; i < 10; ++i) {
        running[static_cast<std::size_t>(i)].question = i + 1;
    }
    // The first and last points stay, and the step is wide enough to respect the limit. With 4
    // points a step of 3 gives 1, 4, 7, 10. With 3, a step of 4 would give 1, 5, 9 and then 10,
    // one too many, so it is 5: 1, 6 and the last point 10.
    const struct {
        std::size_t maxPoints;
        std::vector<int> questions;
    } cases[] = {
        {20, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {10, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {4, {1, 4, 7, 10}},
        {3, {1, 6, 10}},
        {2, {1, 10}},
    };
    for (const auto& c : cases) {
        std::vector<int> questions;
        for (const RunningPoint& p : ThinRunning(running, c.maxPoints)) {
            questions.push_back(p.question);
        }
        EXPECT_EQ(questions, c.questions) << c.maxPoints;
        EXPECT_LE(questions.size(), c.maxPoints);
    }
    // An empty run has no last point to add and stays empty.
    EXPECT_TRUE(ThinRunning({}, 5).empty());
}

}  // namespace
}  // namespace velmora::screens
