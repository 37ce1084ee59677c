#include "history/answer_themes.h"

#include <SQLiteCpp/Database.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "history/answer_score.h"
#include "history/answers_export.h"
#include "history/answers_import.h"
#include "history/history_database.h"
#include "history_records.h"
#include "platform/errors.h"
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

// The themes and kind of round are read back with the answers, travel in
// the JSON export, and come back with an import. An export made before
// they were kept imports as a rated round without themes, and adds nothing
// to the history it came from.
TEST(AnswerThemes, ThemesAndRoundKindSurviveAnExportAndItsImport) {
    TempDir dir;
    const auto file = HistoryDatabase::FileIn(dir.path());
    const std::vector<AnswerRecord> written{Trainer("2026-12-01T10:00:00Z", 0b101, ""),
                                            SampleAnswer("2026-12-02T10:00:00Z"),
                                            Trainer("2026-12-03T10:00:00Z", 0b10, "practice")};
    HistoryDatabase db(file);
    db.AppendAll(written);
    std::vector<AnswerRecord> read = db.Answers();
    for (AnswerRecord& a : read) {
        a.id = 0;
    }
    EXPECT_EQ(read, written);

    const std::string json = AnswersJson(read);
    const nlohmann::json parsed = nlohmann::json::parse(json);
    EXPECT_EQ(parsed[0]["round_kind"], "rated");
    EXPECT_EQ(parsed[2]["themes"], 0b10);
    EXPECT_TRUE(parsed[1]["themes"].is_null() && parsed[1]["round_kind"].is_null());
    EXPECT_EQ(ParseAnswersJson(json, "answers.json"), written);

    nlohmann::json older = parsed;
    for (nlohmann::json& answer : older) {
        answer.erase("themes");
        answer.erase("round_kind");
    }
    const std::vector<AnswerRecord> imported = ParseAnswersJson(older.dump(), "older.json");
    EXPECT_EQ(imported[2].themes, 0u);
    EXPECT_EQ(imported[2].roundKind, "");
    EXPECT_EQ(db.AppendNew(imported), 0);

    older[0]["round_kind"] = "blitz";
    try {
        ParseAnswersJson(older.dump(), "older.json");
        ADD_FAILURE() << "an unknown kind of round was taken";
    } catch (const platform::DataError& e) {
        EXPECT_NE(std::string(e.what()).find("round_kind"), std::string::npos) << e.what();
    }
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
