// Simulated players through the real history: their answers are stored in a
// data folder's history and judged by `velmora-data history --json`, as a
// player would see them.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "command_run.h"
#include "history/answers_export.h"
#include "history/history_database.h"
#include "temp_dir.h"
#include "tools/history-sample/generated_history.h"

namespace velmora::tools {
namespace {

using history::HistoryDatabase;
using Json = nlohmann::json;
using Staking = HistoryRecipe::Staking;

// `history --json --mode trainer` over a folder holding the recipe's answers.
Json Judged(const HistoryRecipe& recipe) {
    // Each call gets a folder of its own, so no player's answers mix with those of another seed or
    // test.
    velmora::testing::TempDir dir;
    // The database object is a temporary that ends with this statement, so it is gone before the
    // command below opens the same folder.
    HistoryDatabase(HistoryDatabase::FileIn(dir.path())).AppendAll(GenerateHistory(recipe));
    const std::string dataDir = dir.path().string();
    const CommandRun run =
        Velmora({"history", "--data-dir", dataDir, "--json", "--mode", "trainer"});
    // An ASSERT cannot be used in a function that returns a value. A failed run is therefore only
    // recorded here, and the parse below throws if the output is not JSON.
    EXPECT_EQ(run.status, 0) << run.err;
    return Json::parse(run.out);
}

// The staking rule is left at the recipe's default. With a skill of 0, any edge the judgement
// finds would be luck.
HistoryRecipe Random(std::uint32_t seed, int answers) {
    return {.answers = answers, .seed = seed, .skill = 0, .minCoins = 1};
}

// Same shape as Random, but all coins go on the X4 column with a skill of 0.8, so there is a real
// edge to find.
HistoryRecipe KnowsX4(std::uint32_t seed, int answers) {
    return {.answers = answers, .seed = seed, .staking = Staking::AllOnX4, .skill = 0.8};
}

TEST(SimulatedPlayers, RandomStakesThatIgnoreTheAnswerAreNeverCalledSkilful) {
    // One seed could pass by luck. The seed is the only thing that changes between these players,
    // so a failure can be repeated from the number printed.
    for (std::uint32_t seed = 1; seed <= 24; ++seed) {
        const Json json = Judged(Random(seed, 400));
        const Json& skill = json["skill"];
        EXPECT_EQ(skill["answers"], 400);
        EXPECT_NE(skill["judgement"], "better") << "seed " << seed << ": " << skill.dump();
        // Guessing is worse than keeping the coins, on average.
        EXPECT_LT(skill["log_edge_per_answer"].get<double>(), 0) << seed;
    }
}

TEST(SimulatedPlayers, KnowingTheX4CellIsRecognisedWithin400AnswersAndRatedAbove) {
    for (std::uint32_t seed = 1; seed <= 6; ++seed) {
        const Json knower = Judged(KnowsX4(seed, 400));
        // Adding 100 gives the guessers seeds 101 to 106, apart from the knowers' 1 to 6.
        const Json guesser = Judged(Random(seed + 100, 400));
        EXPECT_EQ(knower["skill"]["judgement"], "better") << seed << knower["skill"].dump();
        // Element 0 is the lower end of the interval, so the whole interval has to lie above zero,
        // not just its middle.
        EXPECT_GT(knower["skill"]["ci95"][0].get<double>(), 0) << seed;
        EXPECT_FALSE(knower["skill"]["verdict"].is_null());
        const Json& a = knower["rating"];
        const Json& b = guesser["rating"];
        // The wider of the two deviations sets the margin: with an rd of 60 and one of 80, the
        // ratings must differ by more than 160.
        const double twoRd = 2 * std::max(a["rd"].get<double>(), b["rd"].get<double>());
        EXPECT_GT(a["value"].get<double>() - b["value"].get<double>(), twoRd)
            << seed << " " << a.dump() << " " << b.dump();
        EXPECT_FALSE(a["provisional"].get<bool>());
    }
}

TEST(SimulatedPlayers, StakingNothingScoresExactlyZeroAndStaysAt1500) {
    const Json json = Judged({.answers = 120, .seed = 3, .staking = Staking::Nothing});
    const Json& skill = json["skill"];
    EXPECT_EQ(skill["answers"], 120);
    // Compared exactly, not within a tolerance: an answer without a stake must add nothing at all,
    // not even a rounding error.
    EXPECT_EQ(skill["log_edge_per_answer"].get<double>(), 0.0);
    EXPECT_EQ(skill["ci95"], Json::array({0.0, 0.0}));
    // The verdict is null here in spite of 120 answers, so a long history alone does not earn one.
    EXPECT_TRUE(skill["verdict"].is_null());
    EXPECT_EQ(json["rating"]["value"].get<double>(), 1500.0);
    EXPECT_LT(json["rating"]["rd"].get<double>(), 350.0);
    // Nothing staked says nothing of calibration.
    EXPECT_EQ(json["pit_answers"], 0);
    EXPECT_TRUE(json["stake_calibration"].empty());
}

TEST(SimulatedPlayers, AFewAnswersAreProvisionalAndGetNoVerdict) {
    // Ten answers are a rating period; five leave the first one half done.
    const Json json = Judged(KnowsX4(9, 5));
    // KnowsX4 is the player who is called better after 400 answers, so what holds the judgement
    // back here is the number of answers, not the skill.
    EXPECT_TRUE(json["rating"]["provisional"].get<bool>()) << json["rating"].dump();
    EXPECT_TRUE(json["skill"]["verdict"].is_null());
}

// An export imported into an empty folder, twice, is the history it came
// from; the second import adds nothing.
TEST(HistoryImport, AnExportImportedTwiceIntoAnEmptyFolderIsTheOriginal) {
    velmora::testing::TempDir from, into;
    HistoryDatabase original(HistoryDatabase::FileIn(from.path()));
    // The object stays in use to the end of the test, where its answers are the reference for the
    // imported ones.
    original.AppendAll(
        GenerateHistory({.answers = 50, .seed = 5, .skill = 0.2, .classicShare = 0.4}));
    const std::string exported = (from.path() / "answers.json").string();
    const std::string fromDir = from.path().string(), intoDir = into.path().string();
    // Stops the test on failure, since both imports below need the file this writes.
    ASSERT_EQ(Velmora({"history", "--data-dir", fromDir, "--export-json", exported}).status, 0);
    const CommandRun first = Velmora({"history", "--data-dir", intoDir, "--import", exported});
    ASSERT_EQ(first.status, 0) << first.err;
    EXPECT_NE(first.out.find("Imported 50 of 50 answers"), std::string::npos) << first.out;
    // The same file goes into the same folder again. The message still counts all 50 answers in
    // the file but must report none of them as new.
    const CommandRun second = Velmora({"history", "--data-dir", intoDir, "--import", exported});
    ASSERT_EQ(second.status, 0) << second.err;
    EXPECT_NE(second.out.find("Imported 0 of 50 answers"), std::string::npos) << second.out;
    // Compares the full lists, so a changed field, a lost answer or a different order would fail.
    EXPECT_EQ(HistoryDatabase(HistoryDatabase::FileIn(into.path())).Answers(), original.Answers());
}

TEST(HistoryImport, ADamagedFileIsRefusedWithNothingWritten) {
    velmora::testing::TempDir dir;
    // Three answers are the least that the cases need, as the one with an unknown mode edits j[2].
    const std::string good = history::AnswersJson(
        GenerateHistory({.answers = 3, .seed = 2, .skill = 0, .classicShare = 0}));
    // Each text is the good export with one thing wrong, apart from the bare "{}". Messages count
    // from 1 while the code counts from 0, so an edit to j[1]["cells"][7] is reported as answer 2,
    // cells[8].
    const struct {
        const char* what;
        std::string text;
        const char* message;
    } cases[] = {
        {"cut short", good.substr(0, good.size() / 2), "cut short or damaged"},
        {"not a list", "{}", "holds no list"},
        {"a field missing", Json::parse(good).at(0).dump().insert(0, "[").append(",{}]"),
         "Answer 2, field answered_at: missing"},
        {"a mode unknown",
         [&] {
             Json j = Json::parse(good);
             j[2]["mode"] = "arcade";
             return j.dump();
         }(),
         "Answer 3, field mode: no mode arcade"},
        {"a cell's row outside its column",
         [&] {
             Json j = Json::parse(good);
             // Row 5 exists in the six-row X8 column but not in this cell's column, so the limit
             // has to come from the cell's own column.
             j[1]["cells"][7]["row"] = 5;
             return j.dump();
         }(),
         "Answer 2, field cells[8].row: 5 is outside 0 to 2"},
        {"a stake that is no number",
         [&] {
             Json j = Json::parse(good);
             // A string that reads like a number must still be refused, not converted.
             j[0]["cells"][0]["stake"] = "3";
             return j.dump();
         }(),
         "Answer 1, field cells[1].stake: not a whole number"},
    };
    const std::string dataDir = dir.path().string();
    // The cases share one folder, so a history file left behind by one of them would also fail the
    // ones after it.
    for (const auto& c : cases) {
        const std::string file = (dir.path() / "damaged.json").string();
        dir.Write("damaged.json", c.text);
        const CommandRun run = Velmora({"history", "--data-dir", dataDir, "--import", file});
        EXPECT_EQ(run.status, 1) << c.what;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << c.what << ": " << run.err;
        EXPECT_NE(run.err.find("damaged.json"), std::string::npos) << c.what << ": " << run.err;
        EXPECT_NE(run.err.find("Nothing was imported"), std::string::npos) << c.what;
        // Looks for the database file itself: a refused import must not even leave an empty
        // history behind.
        EXPECT_FALSE(std::filesystem::exists(HistoryDatabase::FileIn(dir.path()))) << c.what;
    }
}

}  // namespace
}  // namespace velmora::tools
