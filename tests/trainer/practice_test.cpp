// Practice toward weak themes, through the real history: simulated players
// answer real windows, their answers are kept and read back, and the
// dashboard and the practice draw are judged on what comes back.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <set>
#include <string>
#include <vector>

#include "history/history_database.h"
#include "history/theme_scores.h"
#include "temp_dir.h"
#include "tools/theme-player/theme_player.h"
#include "trainer/pool_themes.h"
#include "trainer/practice_round.h"
#include "trainer/themes.h"
#include "trainer/trainer_question.h"
#include "trainer/window_pool.h"
#include "weekly_lines.h"

namespace velmora::trainer {
namespace {

using testing::RandomWalkCloses;
using testing::SeededNormal;
using testing::TempDir;
using testing::WeeklyFileText;

// A data folder of stocks random-walking for `weeks`, wild enough to show
// every kind of chart.
void WriteFolder(const TempDir& dir, int stocks, int weeks) {
    std::string master;
    for (int s = 0; s < stocks; ++s) {
        // Codes start at 1000, and the same code names the price file and the stock's line in
        // MMst.dat, so the two must be changed together.
        const std::string code = std::to_string(1000 + s);
        // A fixed seed per stock gives each one a different walk, yet the same walk on each run,
        // so the exact results below can be relied on.
        SeededNormal normal(static_cast<std::uint64_t>(s) + 1);
        dir.Write("W" + code + "TSE.dat",
                  WeeklyFileText(RandomWalkCloses(normal, weeks, 2000, 0.05), code));
        // Adding 100 and cutting the first digit pads the number to two digits: stock 5 gives 105,
        // then "05". This holds for up to 100 stocks.
        master += "-" + std::to_string(100 + s).substr(1) + "," + code + ",Name,R,TSE,S,M,T\r\n";
    }
    dir.Write("MMst.dat", master);
}

// The two lists are indexed differently: answers has one entry for each stored answer, while
// answered has a flag for each window number of the pool.
struct Played {
    std::vector<history::ThemeAnswer> answers;
    std::vector<bool> answered;
};

// count answers of the player blind to `blind` (tools/theme-player), kept in
// the history of dir and read back.
Played Play(const TempDir& dir, const WindowPool& pool, ThemeSet blind, int count) {
    // An empty set for blind, which is 0, gives a player without a weak theme.
    tools::PlayedWindows played = tools::PlayBlind(pool, blind, count);
    history::HistoryDatabase db(history::HistoryDatabase::FileIn(dir.path()));
    // The themes are read back from the database, not taken from the records in memory, so
    // whatever storing loses would show in the scores.
    db.AppendAll(played.records);
    return {db.ThemeAnswers(), std::move(played.answered)};
}

// Building the pool is shared work, done once for all tests of this fixture. The tests must leave
// the pool as it is, and each one that plays answers keeps them in a history folder of its own.
class Practice : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        dir_ = new TempDir;
        WriteFolder(*dir_, 6, 700);
        pool_ = new WindowPool(WindowPool::FromDataFolder(dir_->path()));
    }
    static void TearDownTestSuite() {
        // The pool goes first, then the folder it was built from.
        delete pool_;
        delete dir_;
    }
    static TempDir* dir_;
    static WindowPool* pool_;
};
TempDir* Practice::dir_ = nullptr;
WindowPool* Practice::pool_ = nullptr;

TEST_F(Practice, APlayerWrongOnlyInDowntrendsHasDowntrendWeakAndNothingElse) {
    TempDir history;
    const Played played = Play(history, *pool_, ThemeBit(Theme::Downtrend), 400);
    ASSERT_EQ(played.answers.size(), 400u);
    const history::ThemeBoard board = history::ScoreThemes(played.answers, kThemeCount);
    // Comparing the whole list as text also fails if a second theme is weak.
    EXPECT_EQ(ThemeList(history::WeakThemes(board)), "downtrend");
    // Below the cloud comes mostly with a downtrend and scores low with it,
    // yet is not weak of its own.
    const auto below = std::find_if(board.themes.begin(), board.themes.end(), [](const auto& row) {
        return row.theme == static_cast<int>(Theme::BelowCloud);
    });
    // Stops here if the theme has no row, since the iterator is dereferenced next.
    ASSERT_NE(below, board.themes.end());
    // A mean below the overall one is thus not enough to make a theme weak: this one scores low
    // only through the downtrends it comes with.
    EXPECT_LT(below->score.mean, board.overall.mean);
    EXPECT_FALSE(below->weak);
}

TEST_F(Practice, APlayerRightEverywhereHasNoWeakTheme) {
    TempDir history;
    const Played played = Play(history, *pool_, 0, 400);
    EXPECT_EQ(history::WeakThemes(history::ScoreThemes(played.answers, kThemeCount)), 0u);
}

TEST_F(Practice, SevenOfTenWindowsCarryAWeakThemeAndNoneWasAnsweredBefore) {
    TempDir history;
    const Played played = Play(history, *pool_, ThemeBit(Theme::Downtrend), 400);
    const ThemeSet weak = history::WeakThemes(history::ScoreThemes(played.answers, kThemeCount));
    // The counts below mean something only if exactly this theme is weak, so the test stops
    // otherwise.
    ASSERT_EQ(weak, ThemeBit(Theme::Downtrend));
    const PoolThemes themes = PoolThemes::Of(*pool_);
    int focus = 0;
    int drawn = 0;
    for (std::uint64_t seed = 0; seed < 50; ++seed) {
        const std::vector<int> round = PracticeWindows(*pool_, themes, weak, played.answered, seed);
        ASSERT_EQ(round.size(), 10u);
        // A set drops duplicates, so ten entries left means ten different windows.
        ASSERT_EQ(std::set<int>(round.begin(), round.end()).size(), 10u);
        for (const int index : round) {
            EXPECT_FALSE(played.answered[static_cast<std::size_t>(index)]) << index;
            const WindowRef w = pool_->Window(index);
            // The draw's themes are those the question shows.
            const ThemeSet shown =
                ShownThemes(MakeTrainerQuestion(pool_->History(w.stock), w.endLine)->shown);
            // Works the themes out again from the question itself, so the count below rests on
            // what a player would see and not only on the precomputed table.
            ASSERT_EQ(themes.Themes(w), shown);
            focus += (shown & weak) != 0 ? 1 : 0;
            ++drawn;
        }
    }
    // Multiplied crosswise to stay in whole numbers: 50 rounds draw 500 windows, and seven in ten
    // means 350 * 10 = 500 * 7. Being an equality, it fails on too many weak windows as well as on
    // too few.
    EXPECT_EQ(focus * 10, drawn * kFocusQuestions);
}

TEST_F(Practice, WithoutAWeakThemeARoundIsDrawnFromEveryWindow) {
    const PoolThemes themes = PoolThemes::Of(*pool_);
    // The empty list marks no window as answered, and a weak set of 0 must still fill the round.
    const std::vector<int> round = PracticeWindows(*pool_, themes, 0, {}, 5);
    EXPECT_EQ(round.size(), 10u);
}

TEST(ThemeComeback, AMissedThemeComesBackAfterOneThreeSevenAndFourteenDays) {
    // All answers carry the same single theme, so only their times and scores decide the outcome.
    // A negative score is a miss, however small.
    const auto answer = [](const std::string& at, double score) {
        return history::ThemeAnswer{at, ThemeBit(Theme::Gap), "rated", score};
    };
    struct Case {
        std::vector<history::ThemeAnswer> answers;
        // The time is passed in as text, so the result does not depend on the clock of the
        // machine.
        std::string now;
        bool due;
    };
    // Each miss starts a longer wait, counted from that miss: 1 January plus one day is the 2nd,
    // plus three the 5th, plus seven the 12th, plus fourteen the 26th. The theme is due from the
    // exact second on, as the first two cases show: 09:59:59 is too early and 10:00:00 is not.
    const std::vector<Case> cases = {
        {{answer("2027-01-01T10:00:00Z", -0.5)}, "2027-01-02T09:59:59Z", false},
        {{answer("2027-01-01T10:00:00Z", -0.5)}, "2027-01-02T10:00:00Z", true},
        {{answer("2027-01-01T10:00:00Z", -0.5), answer("2027-01-02T10:00:00Z", -0.1)},
         "2027-01-04T10:00:00Z",
         false},
        {{answer("2027-01-01T10:00:00Z", -0.5), answer("2027-01-02T10:00:00Z", -0.1)},
         "2027-01-05T10:00:00Z",
         true},
        {{answer("2027-01-01T10:00:00Z", -0.5), answer("2027-01-02T10:00:00Z", -0.1),
          answer("2027-01-05T10:00:00Z", -0.2)},
         "2027-01-11T10:00:00Z",
         false},
        {{answer("2027-01-01T10:00:00Z", -0.5), answer("2027-01-02T10:00:00Z", -0.1),
          answer("2027-01-05T10:00:00Z", -0.2), answer("2027-01-12T10:00:00Z", -0.2)},
         "2027-01-25T10:00:00Z",
         false},
        {{answer("2027-01-01T10:00:00Z", -0.5), answer("2027-01-02T10:00:00Z", -0.1),
          answer("2027-01-05T10:00:00Z", -0.2), answer("2027-01-12T10:00:00Z", -0.2)},
         "2027-01-26T10:00:00Z",
         true},
        // Read well once, it stops coming back.
        {{answer("2027-01-01T10:00:00Z", -0.5), answer("2027-01-02T10:00:00Z", 0.3)},
         "2027-02-01T10:00:00Z",
         false},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // DueThemes returns a set of themes, and as only one theme occurs here, comparing with 0
        // tells whether it is due.
        EXPECT_EQ(history::DueThemes(cases[i].answers, kThemeCount, cases[i].now) != 0,
                  cases[i].due)
            << "case " << i;
    }
}

}  // namespace
}  // namespace velmora::trainer
