#include "history/answer_themes.h"

#include <SQLiteCpp/Database.h>
#include <gtest/gtest.h>

#include "history/answer_score.h"
#include "history/history_database.h"
#include "history_records.h"
#include "temp_dir.h"

namespace velmora::history {
namespace {

using testing::SampleAnswer;
using testing::TempDir;

AnswerRecord Trainer(std::string at, std::uint32_t themes, std::string kind) {
    AnswerRecord a = SampleAnswer(std::move(at));
    a.mode = Mode::Trainer;
    a.coinsBefore = 10;
    a.themes = themes;
    a.roundKind = std::move(kind);
    return a;
}

TEST(AnswerThemes, TrainerAnswersKeepTheirThemesKindAndScore) {
    TempDir dir;
    const auto file = HistoryDatabase::FileIn(dir.path());
    {
        HistoryDatabase db(file);
        db.Append(Trainer("2026-12-01T10:00:00Z", 0b101, ""));
        db.Append(SampleAnswer("2026-12-02T10:00:00Z"));  // classic: no themes
        db.Append(Trainer("2026-12-03T10:00:00Z", 0b10, "practice"));
    }
    const auto read = HistoryDatabase::OpenToRead(file);
    const std::vector<ThemeAnswer> answers = read->ThemeAnswers();
    const double score = LogScore(SampleAnswer().cells, 10);
    ASSERT_NE(score, 0);
    EXPECT_EQ(answers,
              (std::vector<ThemeAnswer>{{"2026-12-01T10:00:00Z", 0b101, "rated", score},
                                        {"2026-12-03T10:00:00Z", 0b10, "practice", score}}));
    // The filter's dates apply; its mode is always the trainer's.
    EXPECT_EQ(read->ThemeAnswers({.mode = Mode::Classic, .fromDate = "2026-12-02"}).size(), 1u);
    // The statistics' reading knows which answers were practice, also in a
    // filtered range.
    std::vector<bool> practice;
    for (const ScoredAnswer& a : read->Scores()) {
        practice.push_back(a.practice);
    }
    EXPECT_EQ(practice, (std::vector<bool>{false, false, true}));
    ASSERT_EQ(read->Scores({.fromDate = "2026-12-03"}).size(), 1u);
    EXPECT_TRUE(read->Scores({.fromDate = "2026-12-03"})[0].practice);
}

TEST(AnswerThemes, AHistoryKeptBeforeThemesGainsTheTableAndItsAnswersNone) {
    TempDir dir;
    const auto file = HistoryDatabase::FileIn(dir.path());
    {
        HistoryDatabase db(file);
        db.Append(Trainer("2026-12-01T10:00:00Z", 0b1, ""));
    }
    {
        // As an older program left it.
        SQLite::Database raw(file.string(), SQLite::OPEN_READWRITE);
        raw.exec("DROP TABLE answer_themes");
    }
    // Read only, it is not changed and has no themes to give.
    EXPECT_TRUE(HistoryDatabase::OpenToRead(file)->ThemeAnswers().empty());
    EXPECT_EQ(HistoryDatabase::OpenToRead(file)->Answers().size(), 1u);
    HistoryDatabase db(file);
    db.Append(Trainer("2026-12-02T10:00:00Z", 0b10, ""));
    const std::vector<ThemeAnswer> answers = db.ThemeAnswers();
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].themes, 0b10u);
}

}  // namespace
}  // namespace velmora::history
