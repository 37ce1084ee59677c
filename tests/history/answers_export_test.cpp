/*
 * Checks the CSV and JSON texts made from answer records, and the files written from them. The CSV
 * test compares a whole row literally, while the JSON test parses the text back and compares
 * values. The file test then needs only to match each file with the text its builder returns, and
 * to see a failed write reported.
 */
#include "history/answers_export.h"

#include "platform/errors.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "history_records.h"
#include "temp_dir.h"

namespace velmora::history {
namespace {

using testing::SampleAnswer;

// Splits at each CR LF and drops the separators. Text after the last one is reported as a failure
// and not returned, so a row without its line end is noticed. A CR LF inside a quoted field would
// split too, so test data must not hold one.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end = text.find("\r\n"); end != std::string::npos;
         end = text.find("\r\n", start)) {
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    EXPECT_EQ(start, text.size()) << "text after the last CR LF";
    return lines;
}

TEST(AnswersCsv, OneRowPerAnswerWithEveryCellAndQuotedText) {
    AnswerRecord a = SampleAnswer();
    a.id = 4;
    // Holds both a comma and quotes: the field must be quoted and its inner quotes doubled.
    a.name = "Smith, \"Jones\" & Co";
    a.trend13 = 0.1;
    // A probability kept is written; one not kept leaves its field empty.
    for (CellRecord& cell : a.cells) {
        cell.chance.reset();
    }
    a.cells[0].chance = 0.25;
    const std::vector<AnswerRecord> answers{a};
    const std::vector<std::string> lines = Lines(AnswersCsv(answers));
    // Stops the test here on a wrong count, since lines[0] and lines[1] are indexed below.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_TRUE(lines[0].starts_with("id,answered_at,mode,code,market,name,window_end_line,"))
        << lines[0];
    EXPECT_TRUE(
        lines[0].ends_with(",x2_1_low,x2_1_high,x2_1_odds,x2_1_stake,x2_1_won,x2_1_probability"));
    // The 5 after trend 0.1 is the stake sum, 3 on x8 row 2 plus 2 on x2 row 0. Both lose, so the
    // payout is 0 and 10 coins become 5. The row ends in a comma because the last cell's
    // probability is empty.
    EXPECT_EQ(lines[1],
              "4,2026-12-16T10:00:00Z,classic,GOOG,NASDAQ,\"Smith, \"\"Jones\"\" & Co\",218,"
              "2004/08/19,2008/08/04,2008/10/13,\"candles,short,long,ichimoku\",1320,1250,0.1,5,"
              "0,10,5,12.5,,0,,"
              "1500,1600,8,0,0,0.25,1400,1500,8,0,0,,1300,1400,8,3,0,,1200,1300,8,0,1,,"
              "1100,1200,8,0,0,,1000,1100,8,0,0,,1400,1600,4,0,0,,1200,1400,4,0,1,,"
              "1000,1200,4,0,0,,1300,1600,2,2,0,,1000,1300,2,0,1,");
    // With no answers the header line is still written.
    EXPECT_EQ(Lines(AnswersCsv({})).size(), 1u);
}

TEST(AnswersJson, ListsEveryFieldAndCell) {
    AnswerRecord a = SampleAnswer();
    a.mode = Mode::Trainer;
    a.cells[0].odds = 13.25;
    const std::vector<AnswerRecord> answers{a, SampleAnswer("2026-12-17T00:00:00Z")};
    const nlohmann::json json = nlohmann::json::parse(AnswersJson(answers));
    ASSERT_EQ(json.size(), 2u);
    EXPECT_EQ(json[0]["mode"], "trainer");
    EXPECT_EQ(json[0]["name"], "グーグル");
    EXPECT_EQ(json[0]["staked"], 5);
    EXPECT_EQ(json[0]["seconds_to_answer"], 12.5);
    ASSERT_EQ(json[0]["cells"].size(), 11u);
    // Compares the whole object, so a missing or additional key fails as well as a wrong value.
    // Numbers compare by value, whether parsed as integers or floating point.
    EXPECT_EQ(json[0]["cells"][0], (nlohmann::json{{"column", "x8"},
                                                   {"row", 0},
                                                   {"low", 1500},
                                                   {"high", 1600},
                                                   {"odds", 13.25},
                                                   {"stake", 0},
                                                   {"won", false},
                                                   {"probability", 0.03}}));
    // The json above was parsed earlier and keeps its 0.03; this change shows only in the new text
    // built below.
    a.cells[0].chance.reset();
    EXPECT_TRUE(
        nlohmann::json::parse(AnswersJson({&a, 1}))[0]["cells"][0]["probability"].is_null());
    EXPECT_EQ(json[1]["answered_at"], "2026-12-17T00:00:00Z");
}

TEST(AnswersExport, WritesThroughATemporaryFile) {
    testing::TempDir dir;
    const std::vector<AnswerRecord> answers{SampleAnswer()};
    ExportAnswersCsv(dir.path() / "a.csv", answers);
    ExportAnswersJson(dir.path() / "a.json", answers);
    EXPECT_EQ(dir.Read("a.csv"), AnswersCsv(answers));
    EXPECT_EQ(dir.Read("a.json"), AnswersJson(answers));
    // A folder in the way: the write fails and names the file.
    std::filesystem::create_directory(dir.path() / "b.csv");
    EXPECT_THROW(ExportAnswersCsv(dir.path() / "b.csv", answers), platform::FileWriteError);
}

}  // namespace
}  // namespace velmora::history
