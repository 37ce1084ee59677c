/*
 * Drives a trainer round from choosing its windows to storing and explaining the answers. The ways
 * to start a round pass through WithFreshPool, which builds the window pool through the runner and
 * holds the round back until PoolRead has the result on the screen's thread. PlayRound then shows
 * the first question, Settle scores and stores an answer, and AnswerOrNext picks the next step
 * from phase_. That phase also decides which events count and whether a drawing may show the stock
 * and the hidden weeks. Indices in round_ belong to the current pool_, so a new build clears the
 * round before the pool is replaced.
 */
#include "screens/trainer_screen.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

#include "chart/chart_geometry.h"
#include "chart/chart_text.h"
#include "draw/canvas.h"
#include "history/answer_record_builder.h"
#include "history/answer_score.h"
#include "history/skill.h"
#include "history/theme_scores.h"
#include "market/indicator_list.h"
#include "platform/encoding.h"
#include "platform/errors.h"
#include "platform/words.h"
#include "screens/trainer_chart.h"
#include "trainer/challenge_code.h"
#include "trainer/practice_round.h"
#include "trainer/round_draw.h"

namespace velmora::screens {

using trainer::HasTheme;
using trainer::Theme;
using trainer::ThemeHint;
using trainer::ThemeName;

using trainer::kThemeCount;
using trainer::ShownThemes;

using trainer::CodeFitsFolder;
using trainer::DailySeed;
using trainer::DecodeChallengeCode;
using trainer::EncodeChallengeCode;
using trainer::FairBoard;
using trainer::FairCell;
using trainer::FindFreshSeed;
using trainer::FormatCoins;
using trainer::kFirstShownWeek;
using trainer::kLastShownWeek;
using trainer::kSeedMask;
using trainer::kTenthsPerCoin;
using trainer::MakeTrainerQuestion;
using trainer::RoundWindows;
using trainer::WindowRef;

using trainer::PoolBuildControl;
namespace {

using platform::Fill;
using platform::Words;

// paid counts tenths of a coin and staked whole coins, so the stake is scaled up first: 260 tenths
// on 10 coins give 260 / 100 = 2.60. Nothing staked yet gives a dash in place of a division by
// zero.
std::string ReturnText(CoinTenths paid, std::int64_t staked) {
    if (staked == 0) {
        return "-";
    }
    char figure[32];
    std::snprintf(figure, sizeof figure, "%.2f",
                  static_cast<double>(paid) / static_cast<double>(staked * kTenthsPerCoin));
    return Fill(Words("TrainerScreen", "%1 per coin staked"), {figure});
}

// "8863 TSE 菅清水不動産", UTF-8; a stock named by its code ("SPY") once.
std::string StockText(const master::StockLine& s) {
    std::string text = s.code + " " + s.market;
    if (s.name != s.code) {
        text += " " + s.name;
    }
    return platform::Cp932ToUtf8(text);
}

// "5,000": counts of files, grouped as in both languages.
std::string GroupedCount(int count) {
    std::string digits = std::to_string(count);
    // Goes from right to left, so a comma put in does not move the places still to come: 1234567
    // becomes 1234,567 and then 1,234,567. The test at > 0 keeps a comma from the front of a count
    // such as 500.
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) {
        digits.insert(static_cast<std::size_t>(at), 1, ',');
    }
    return digits;
}

}  // namespace

TrainerScreen::TrainerScreen(TrainerWindow& window, TrainerClock& clock,
                             std::filesystem::path dataDir)
    : window_(window),
      clock_(clock),
      dataDir_(std::move(dataDir)),
      source_([](const std::filesystem::path& folder, const PoolBuildControl& control) {
          return WindowPool::Build(folder, control);
      }) {}

TrainerScreen::~TrainerScreen() {
    // The build's posts name this screen; none may run once it is gone.
    runner_->Stop();
}

// Brings the screen back to its start page from whichever phase it is in. A build still running is
// stopped first, and the round that waited for it is dropped. PoolRead comes here too, with the
// phase already set to Start, so StopReading then has nothing to do.
void TrainerScreen::Open() {
    ResetCursor();
    StopReading();
    window_.HideRoundSummary();
    phase_ = TrainerPhase::Start;
    round_.clear();
    questionNumber_ = 0;
    question_.reset();
    code_.clear();
    DrawStartPage();
    window_.SetAnswerButton(AnswerButton::NewRound);
    status_ = Words("TrainerScreen",
                    "New round: ten windows you have not answered yet.\n"
                    "Today: the same round for everyone with these price files.\n"
                    "Code: type a round's code to play it again.");
    window_.ShowStatus(status_);
}

void TrainerScreen::LanguageChanged(const chart::ChartLabels& labels) {
    labels_ = labels;
    if (phase_ == TrainerPhase::Reading) {
        PublishReading();
        return;
    }
    if (phase_ == TrainerPhase::Start) {
        // An empty status_ means the start page has not been shown yet, so a language set that
        // early is just kept.
        if (!status_.empty()) {
            Open();
        }
        return;
    }
    Draw();
    PublishStatus();
}

void TrainerScreen::StartNewRound() {
    ResetCursor();
    WithFreshPool([this] { BeginFreshRound(); });
}

void TrainerScreen::BeginFreshRound() {
    const auto answeredSet = answerLog_->AnsweredWindows(history::Mode::Trainer);
    // From the answers to the windows: a whole exchange has millions of windows.
    std::vector<bool> answered(static_cast<std::size_t>(pool_.WindowCount()), false);
    for (const auto& [code, market, endLine] : answeredSet) {
        if (const std::optional<int> index = pool_.Find(code, market, endLine)) {
            answered[static_cast<std::size_t>(*index)] = true;
        }
    }
    const std::uint64_t start = clock_.FreshSeedStart();
    std::optional<std::uint64_t> seed = FindFreshSeed(start, answered);
    if (!seed) {
        // Every window answered, or too few left for a round: a new cycle.
        seed = FindFreshSeed(start, std::vector<bool>(answered.size(), false));
    }
    // When even the empty list yields no seed, the starting value is cut by kSeedMask and used as
    // it is; BeginRound handles a draw that comes out empty.
    BeginRound(seed.value_or(start & kSeedMask));
}

void TrainerScreen::StartPracticeRound() {
    ResetCursor();
    WithFreshPool([this] { BeginPracticeRound(); }, true);
}

void TrainerScreen::BeginPracticeRound() {
    {
        // The pool's themes when another round's build kept them from
        // loading with it, and the whole history: a moment on a long one.
        const platform::BusyScope<TrainerWindow> busy(window_);
        // The fingerprint tells whether the themes held belong to this pool: a build without
        // themes replaces pool_ and leaves the earlier themes in place, so their presence alone
        // proves nothing.
        if (!poolThemes_ || poolThemesOf_ != pool_.Fingerprint()) {
            poolThemes_ = PoolThemes::Of(pool_);
            poolThemesOf_ = pool_.Fingerprint();
        }
        const std::vector<history::ThemeAnswer> answers = answerLog_->ThemeAnswers();
        const history::ThemeBoard board = history::ScoreThemes(answers, kThemeCount);
        focus_ =
            history::WeakThemes(board) | history::DueThemes(answers, kThemeCount, clock_.UtcNow());
        std::vector<bool> answered(static_cast<std::size_t>(pool_.WindowCount()), false);
        for (const auto& [code, market, endLine] :
             answerLog_->AnsweredWindows(history::Mode::Trainer)) {
            if (const std::optional<int> index = pool_.Find(code, market, endLine)) {
                answered[static_cast<std::size_t>(*index)] = true;
            }
        }
        round_ = PracticeWindows(pool_, *poolThemes_, focus_, answered, clock_.FreshSeedStart());
    }
    if (round_.empty()) {
        phase_ = TrainerPhase::Start;
        window_.ShowMessage(
            Words("TrainerScreen",
                  "No stock in the data folder has a window left for a practice round."));
        return;
    }
    code_.clear();
    // A practice round has no code, so its id rests on the start time alone, and the cleared code_
    // puts an empty challenge code in its records.
    roundId_ = "practice@" + clock_.UtcNow();
    practice_ = true;
    dailyDate_.clear();
    PlayRound();
}

void TrainerScreen::StartReview() {
    ResetCursor();
    // The misses outlive their round, since Open and WithFreshPool clear round_ and leave misses_
    // alone. A miss names its question by the place in round_, so both must be there.
    if (misses_.empty() || round_.empty()) {
        window_.ShowMessage(Words("TrainerScreen", "This round has no miss to review."));
        return;
    }
    window_.HideRoundSummary();
    reviewAt_ = 0;
    ShowReview();
}

// Loads a missed question through the round's own path and puts back the stakes it was answered
// with, so Draw and PublishStatus show it as it was settled. Nothing is recorded and no total
// moves. When the question cannot be loaded, LoadRoundQuestion has already gone back to the start
// page.
void TrainerScreen::ShowReview() {
    const Miss& miss = misses_[static_cast<std::size_t>(reviewAt_)];
    questionNumber_ = miss.question;
    if (!LoadRoundQuestion()) {
        return;
    }
    stakes_ = miss.stakes;
    lastPayout_ = Payout(question_->board, stakes_, question_->answerClose);
    phase_ = TrainerPhase::Review;
    window_.SetAnswerButton(AnswerButton::Next);
    Draw();
    PublishStatus();
}

void TrainerScreen::StartCodeRound(std::string_view code) {
    ResetCursor();
    const auto decoded = DecodeChallengeCode(code);
    if (!decoded) {
        window_.ShowMessage(Fill(
            Words("TrainerScreen", "\"%1\" is no round code: a code has 10 letters and digits."),
            {code}));
        return;
    }
    // The form of a code is checked before the files are read, but its fingerprint can be compared
    // only with a pool. The code is copied into a string because this step may run after the
    // caller's view has gone.
    WithFreshPool([this, decoded = *decoded, code = std::string(code)] {
        if (!CodeFitsFolder(decoded, pool_.Fingerprint())) {
            window_.ShowMessage(
                Fill(Words("TrainerScreen",
                           "The code %1 was made with other price files than those in this data "
                           "folder, so its round cannot be played here."),
                     {code}));
            return;
        }
        BeginRound(decoded.seed);
    });
}

// Returns nothing for a code that may go ahead and a message for one that is refused. With no pool
// read yet a well-formed code passes on its form alone, and StartCodeRound compares its
// fingerprint once the files are read.
std::optional<std::string> TrainerScreen::RefusedCode(std::string_view code) const {
    const auto decoded = DecodeChallengeCode(code);
    // The fingerprint doubles as a check: a mistyped code fits the files read
    // last one time in 32768.
    if (decoded && (pool_.WindowCount() == 0 || CodeFitsFolder(*decoded, pool_.Fingerprint()))) {
        return std::nullopt;
    }
    return Fill(Words("TrainerScreen",
                      "\"%1\" is not a round code for these price files. Check it for a "
                      "mistyped letter; a code made with other price files cannot be played "
                      "here."),
                {code});
}

// The seed and a copy of the date are taken now, since the view may be gone when the round begins.
// BeginRound keeps the date, and a filled date makes the status line name the round as the day's.
void TrainerScreen::StartDailyRound(std::string_view isoDate) {
    ResetCursor();
    WithFreshPool(
        [this, seed = DailySeed(isoDate), date = std::string(isoDate)] { BeginRound(seed, date); });
}

void TrainerScreen::StartTodaysRound() {
    // UTC, so that players in different time zones share the day's round.
    StartDailyRound(clock_.UtcNow().substr(0, 10));
}

// Reads the pool afresh and then runs then, which may draw a round from pool_. A call during a
// build swaps in its own then and starts no second build, so its withThemes has no effect;
// BeginPracticeRound makes up for that by loading the themes itself.
void TrainerScreen::WithFreshPool(std::function<void()> then, bool withThemes) {
    // The last round asked for is the one the player wants.
    afterPool_ = std::move(then);
    if (phase_ == TrainerPhase::Reading) {
        return;
    }
    // Set before the work starts: InlinePoolBuildRunner runs the posts inside Run, and ShowReading
    // and PoolRead ignore what comes in another phase.
    phase_ = TrainerPhase::Reading;
    round_.clear();
    questionNumber_ = 0;
    question_.reset();
    code_.clear();
    window_.HideRoundSummary();
    window_.SetAnswerButton(AnswerButton::NewRound);
    filesRead_ = 0;
    filesToRead_ = 0;
    busy_.emplace(window_);
    PublishReading();
    // The work runs on the runner's thread: it touches only its own copies
    // and hands everything for the screen to post.
    runner_->Run([this, source = source_, dataDir = dataDir_, withThemes](
                     std::stop_token stop, const PoolBuildRunner::Post& post) {
        const PoolBuildControl control{
            stop, [this, &post](int read, int toRead) {
                // A hundred steps are enough to see it move.
                const int step = std::max(1, toRead / 100);
                // With 5000 files the step is 50, so about a hundred posts go out; with 30 files
                // 30 / 100 is 0, raised to 1, so the remainder is not taken by zero. The second
                // test lets the last file through when the total is no multiple of the step.
                if (read % step == 0 || read == toRead) {
                    post([this, read, toRead] { ShowReading(read, toRead); });
                }
            }};
        // A std::function must be copyable, so the post carries a shared pointer rather than the
        // outcome itself, and copying the task does not copy the pool.
        auto outcome = std::make_shared<PoolOutcome>();
        try {
            outcome->pool = source(dataDir, control);
            if (withThemes && outcome->pool && !stop.stop_requested()) {
                // Files the themes cache lacks are tagged here, off the screen's thread.
                outcome->themes = PoolThemes::Of(*outcome->pool);
            }
        } catch (...) {
            // Shown on the screen's thread, as any error of a handler is:
            // none may end this thread.
            outcome->failure = std::current_exception();
        }
        post([this, outcome] { PoolRead(*outcome); });
    });
}

void TrainerScreen::ShowReading(int read, int toRead) {
    if (phase_ != TrainerPhase::Reading) {
        return;
    }
    // The reading threads post in turn, not always in order.
    filesRead_ = std::max(filesRead_, read);
    filesToRead_ = toRead;
    PublishReading();
}

void TrainerScreen::PublishReading() {
    const std::string progress =
        filesToRead_ == 0 ? Words("TrainerScreen", "Looking at the price files…")
                          : Fill(Words("TrainerScreen", "Reading the price files: %1 of %2"),
                                 {GroupedCount(filesRead_), GroupedCount(filesToRead_)});
    status_ = progress + "\n" +
              Words("TrainerScreen",
                    "The round starts when they are read; Exit stops, keeping what was read.");
    window_.ShowStatus(status_);
    // Only a build that reads files lasts long enough for the page to show.
    if (filesToRead_ > 0) {
        DrawStartPage(progress);
    }
}

// Takes over what the build brought and starts the round that waited. afterPool_ is moved out and
// the phase set to Start before Open, so the screen is in order again whatever comes next. A
// failure is rethrown before pool_ is touched, so the earlier pool stays, and then runs last
// because it may draw from the new one.
void TrainerScreen::PoolRead(PoolOutcome& outcome) {
    if (phase_ != TrainerPhase::Reading) {
        return;
    }
    // The work has ended; its thread goes too.
    runner_->Stop();
    busy_.reset();
    const std::function<void()> then = std::move(afterPool_);
    afterPool_ = nullptr;
    phase_ = TrainerPhase::Start;
    // The start page under whatever follows: a refused code or an empty pool
    // leaves it on screen.
    Open();
    if (outcome.failure) {
        std::rethrow_exception(outcome.failure);
    }
    if (!outcome.pool) {
        return;  // a source stopped without being asked to
    }
    pool_ = std::move(*outcome.pool);
    if (outcome.themes) {
        poolThemes_ = std::move(outcome.themes);
        poolThemesOf_ = pool_.Fingerprint();
    }
    ReportUnread();
    then();
}

void TrainerScreen::StopReading() {
    if (phase_ != TrainerPhase::Reading) {
        return;
    }
    // Stop comes first: once it returns, nothing the build posted runs any more, so the callback
    // and the busy mark can go without PoolRead still to come.
    runner_->Stop();
    afterPool_ = nullptr;
    busy_.reset();
    phase_ = TrainerPhase::Start;
}

void TrainerScreen::ReportUnread() {
    if ((pool_.UnreadStocks().empty() && pool_.CacheNotice().empty()) || unreadReported_) {
        return;
    }
    // Once per screen: the same files stay unreadable from round to round.
    unreadReported_ = true;
    std::string text = pool_.CacheNotice();
    if (pool_.UnreadStocks().empty()) {
        window_.ShowMessage(text);
        return;
    }
    if (!text.empty()) {
        text += "\n";
    }
    text += Words("TrainerScreen",
                  "These stocks of the master list could not be read and are left out:");
    for (const WindowPool::Unread& unread : pool_.UnreadStocks()) {
        text += "\n" + Fill(Words("TrainerScreen", "line %1: %2"),
                            {std::to_string(unread.masterLine), unread.reason});
    }
    window_.ShowMessage(text);
}

void TrainerScreen::BeginRound(std::uint64_t seed, std::string dailyDate) {
    round_ = pool_.DrawRound(seed);
    if (round_.empty()) {
        phase_ = TrainerPhase::Start;
        window_.ShowMessage(
            Words("TrainerScreen",
                  "No stock in the data folder has enough weeks for a trainer question."));
        return;
    }
    code_ = EncodeChallengeCode(seed, pool_.Fingerprint());
    // The code names the windows and the time names the playing of them, so one code played at two
    // different times gives two round ids.
    roundId_ = code_ + "@" + clock_.UtcNow();
    dailyDate_ = std::move(dailyDate);
    practice_ = false;
    focus_ = 0;
    PlayRound();
}

// Starts the round its callers have set up: round_ must hold a window, and code_ and dailyDate_
// must be final, since the summary copies them here. The round's sums start from zero, while the
// sums over all answers start from the history and are then carried on by Settle.
void TrainerScreen::PlayRound() {
    misses_.clear();
    summary_ = {.code = code_, .dailyDate = dailyDate_, .questions = {}, .figures = {}};
    window_.HideRoundSummary();
    roundStaked_ = 0;
    roundPaid_ = 0;
    roundScore_ = 0;
    // Summed by the history, not read answer by answer: it may hold millions.
    const auto totals = answerLog_->TotalsOf(history::Mode::Trainer);
    allStaked_ = std::llround(totals.staked);
    // Scaling to tenths and rounding turns the history's sum into a whole number, so 12.3 coins
    // become 123 and later payouts add up without rounding drift.
    allPaid_ = static_cast<CoinTenths>(std::llround(totals.paid * kTenthsPerCoin));
    questionNumber_ = 1;
    ShowQuestion();
}

const PoolStock& TrainerScreen::CurrentStock() const {
    return pool_.Stock(pool_.Window(round_[static_cast<std::size_t>(questionNumber_ - 1)]).stock);
}

// Fills question_ from the pool's history of the stock. On false it has already gone through Open,
// which empties round_ and sets the question number to 0, so a caller must return at once and not
// index the round again.
bool TrainerScreen::LoadRoundQuestion() {
    const WindowRef w = pool_.Window(round_[static_cast<std::size_t>(questionNumber_ - 1)]);
    // The pool only holds windows that are questions, unless the stock's file
    // changed or went away since the round began.
    try {
        question_ = MakeTrainerQuestion(pool_.History(w.stock), w.endLine);
    } catch (const platform::Error&) {
        question_.reset();
    }
    if (!question_) {
        Open();
        window_.ShowMessage(Words("TrainerScreen",
                                  "The price file of this question changed since the round began. "
                                  "Start a new round to play on the files as they are now."));
    }
    return question_.has_value();
}

void TrainerScreen::ShowQuestion() {
    if (!LoadRoundQuestion()) {
        return;
    }
    stakes_ = {};
    lastPayout_ = 0;
    phase_ = TrainerPhase::Question;
    // Taken after the question is loaded, so the time spent loading does not count in
    // secondsToAnswer.
    shownAt_ = clock_.SteadySeconds();
    window_.SetAnswerButton(AnswerButton::Answer);
    Draw();
    PublishStatus();
}

void TrainerScreen::DrawStartPage(std::optional<std::string> reading) {
    scene_ = {};
    scene_.words = TrainerChartWordsNow(labels_ == chart::ChartLabels::Japanese());
    scene_.page.heading = Words("TrainerScreen", "Trainer");
    scene_.page.lines = {
        Words("TrainerScreen", "Ten blind questions from any week of any stock."),
        Words("TrainerScreen",
              "Odds are fair, rounded down: guessing returns a little under 1.00 per coin "
              "staked.")};
    if (reading) {
        scene_.page.reading = std::move(reading);
        scene_.page.read = filesRead_;
        scene_.page.toRead = filesToRead_;
    }
    ShowChart();
}

void TrainerScreen::ShowChart() {
    // The cursor goes on a copy, so scene_ keeps the readout it had and can show it again once the
    // cursor frame is hidden. Under the cursor the cell's readout takes the place of a week's.
    shown_ = scene_;
    if (scene_.hasChart && CursorFrameShown()) {
        shown_.cursor = cursor().Cell();
        shown_.readoutCell = cursor().Cell();
        shown_.readoutWeek.reset();
    }
    window_.ShowChart(shown_);
}

// Rebuilds the whole scene from the question, stakes, toggles and phase, so a readout lasts until
// the next Draw unless it is passed in again. The stock's name goes into the caption only outside
// the Question phase. Without a question it does nothing, so callers need not test for one.
void TrainerScreen::Draw(std::optional<BoardCell> readoutCell) {
    if (!question_) {
        return;
    }
    TrainerCaption caption{questionNumber(), questionCount(), ""};
    if (phase_ != TrainerPhase::Question) {
        const master::StockLine& s = CurrentStock().stock;
        caption.stock = StockText(s);
    }
    scene_ = TrainerSceneOf(
        *question_, phase_ == TrainerPhase::Question ? TrainerView::Question : TrainerView::Answer,
        toggles_, stakes_, caption, labels_ == chart::ChartLabels::Japanese());
    scene_.readoutCell = readoutCell;
    ShowChart();
}

namespace {

// The names of the themes in set and what each suggests, a line each.
std::string ThemeLines(ThemeSet set) {
    std::string text;
    for (int t = 0; t < kThemeCount; ++t) {
        if (HasTheme(set, static_cast<Theme>(t))) {
            text +=
                "\n" + ThemeName(static_cast<Theme>(t)) + ": " + ThemeHint(static_cast<Theme>(t));
        }
    }
    return text;
}

std::string ThemeNames(ThemeSet set) {
    std::string text;
    for (int t = 0; t < kThemeCount; ++t) {
        if (HasTheme(set, static_cast<Theme>(t))) {
            text += (text.empty() ? "" : ", ") + ThemeName(static_cast<Theme>(t));
        }
    }
    return text;
}

}  // namespace

// Composes the status text for the phase and keeps it in status_. Going over a miss and a practice
// question have texts of their own and return early; the other cases share one text, in which a
// question shows the coins left and an answer its result and score. It reads lastPayout_,
// lastScore_ and the round's totals, so Settle updates those first.
void TrainerScreen::PublishStatus() {
    if (phase_ == TrainerPhase::Review) {
        const master::StockLine& s = CurrentStock().stock;
        const int staked = StakeSum(stakes_);
        const Miss& miss = misses_[static_cast<std::size_t>(reviewAt_)];
        status_ = Fill(Words("TrainerScreen",
                             "Review %1 of %2 (question %3; not scored): %4, paid %5 on %6 staked"),
                       {std::to_string(reviewAt_ + 1), std::to_string(missCount()),
                        std::to_string(questionNumber()),
                        platform::Cp932ToUtf8(s.code + " " + s.market + " " + s.name),
                        FormatCoins(lastPayout_), std::to_string(staked)}) +
                  (miss.themes == 0 ? "\n" + Words("TrainerScreen", "No theme: a plain chart.")
                                    : ThemeLines(miss.themes));
        window_.ShowStatus(status_);
        return;
    }
    if (practice_ && phase_ == TrainerPhase::Question) {
        status_ = Fill(Words("TrainerScreen", "Practice %1 of %2 (kept as practice): %3"),
                       {std::to_string(questionNumber()), std::to_string(questionCount()),
                        focus_ == 0 ? Words("TrainerScreen", "no weak theme yet, so a mixed round")
                                    : ThemeNames(focus_)}) +
                  "\n" +
                  Fill(Words("TrainerScreen",
                             "Coins to place: %1 of %2 (left click places one, right click "
                             "takes it back)"),
                       {std::to_string(coinsInHand()), std::to_string(kCoinsPerQuestion)});
        window_.ShowStatus(status_);
        return;
    }
    std::string text =
        practice_
            ? Fill(Words("TrainerScreen", "Practice %1 of %2 (kept as practice)"),
                   {std::to_string(questionNumber()), std::to_string(questionCount())})
            : Fill(Words("TrainerScreen", "Question %1 of %2    round code %3"),
                   {std::to_string(questionNumber()), std::to_string(questionCount()), code_});
    if (!practice_ && !dailyDate_.empty()) {
        text += "    " + Fill(Words("TrainerScreen", "today's round, %1"), {dailyDate_});
    }
    text += "\n";
    const int staked = StakeSum(stakes_);
    if (phase_ == TrainerPhase::Question) {
        text += Fill(Words("TrainerScreen",
                           "Coins to place: %1 of %2 (left click places one, right click takes it "
                           "back)"),
                     {std::to_string(coinsInHand()), std::to_string(kCoinsPerQuestion)}) +
                "\n";
    } else {
        const master::StockLine& s = CurrentStock().stock;
        // Payouts are in tenths, so the stake is scaled before it is taken off: 260 paid on 10
        // coins leaves 260 - 100 = 160, a gain of 16 coins.
        const CoinTenths result = lastPayout_ - staked * kTenthsPerCoin;
        // One line says what the answer earned: "won 26.0 on 10 staked".
        text += Fill(Words("TrainerScreen", "%1: won %2 on %3 staked (%4)"),
                     {StockText(s), FormatCoins(lastPayout_), std::to_string(staked),
                      (result > 0 ? "+" : "") + FormatCoins(result)}) +
                "\n";
        // The score says how far the stakes beat the model on what came in.
        text += Fill(Words("TrainerScreen", "Score %1; this round %2"),
                     {history::AnswerScoreLine(lastScore_.score, lastScore_.yours, lastScore_.model,
                                               lastScore_.floored),
                      history::SignedTwo(roundScore_)}) +
                "\n";
    }
    text += Fill(Words("TrainerScreen", "This round %1, all answers %2; chance gives about 0.99"),
                 {ReturnText(roundPaid_, roundStaked_), ReturnText(allPaid_, allStaked_)});
    if (phase_ == TrainerPhase::RoundOver) {
        text += "\n" + Words("TrainerScreen", "Round over. New round starts another.");
    }
    status_ = text;
    window_.ShowStatus(status_);
}

// Turns the stakes into a payout and a score, stores the answer, adds it to the summary and
// totals, and reveals the chart. Record comes before the totals and the phase change, so when it
// throws the question stays open with its stakes and nothing is counted.
void TrainerScreen::Settle() {
    const TrainerQuestion& q = *question_;
    const PoolStock& stock = CurrentStock();
    const CoinTenths payout = Payout(q.board, stakes_, q.answerClose);
    const auto won = q.board.WinningCells(q.answerClose);
    const int staked = StakeSum(stakes_);

    std::vector<history::CellRecord> cells;
    for (int i = 0; i < FairBoard::kCellCount; ++i) {
        const FairCell& cell = q.board.Cell(i);
        // In the units of the window the record is built from; the model's
        // probability is kept: the odds are rounded and judge nothing.
        cells.push_back({cell.column, cell.row, q.InFullUnits(cell.low), q.InFullUnits(cell.high),
                         cell.odds, stakes_[static_cast<std::size_t>(i)],
                         won[static_cast<std::size_t>(i)], cell.probability});
    }
    history::AnswerRecord record = history::BuildAnswerRecord({
        .mode = history::Mode::Trainer,
        .code = stock.stock.code,
        .market = stock.stock.market,
        .name = stock.stock.name,
        .weeks = q.full,
        .windowEndLine = q.endLine,
        .indicators = market::IndicatorListText(toggles_),
        .cells = std::move(cells),
        .payout = static_cast<double>(payout) / kTenthsPerCoin,
        .coinsBefore = kCoinsPerQuestion,
        .secondsToAnswer = clock_.SteadySeconds() - shownAt_,
        .answeredAt = clock_.UtcNow(),
    });
    record.roundId = roundId_;
    record.questionInRound = questionNumber();
    record.challengeCode = code_;
    // Tagged from the shown weeks, so the themes rest on what the player could see and not on the
    // weeks revealed later.
    record.themes = ShownThemes(q.shown);
    record.roundKind = practice_ ? std::string(history::kPracticeRound) : std::string();
    // Stored before anything is shown: an answer on screen is an answer kept.
    answerLog_->Record(record);
    lastScore_ = history::ScoreAnswer(record);
    roundScore_ += lastScore_.score;
    // A miss is an answer with a score below zero, whatever it paid. It keeps its own stakes
    // because the next question clears stakes_.
    if (lastScore_.score < 0) {
        misses_.push_back({questionNumber(), stakes_, record.themes});
    }
    std::vector<StakedBand> bands;
    for (int i = 0; i < FairBoard::kCellCount; ++i) {
        const auto at = static_cast<std::size_t>(i);
        if (stakes_[at] > 0) {
            const FairCell& cell = q.board.Cell(i);
            // Bounds are given as the change from the last shown close: a bound of 110 on a close
            // of 100 is 1.1 - 1, or 10 percent. Both are in the shown weeks' units, so neither is
            // converted.
            bands.push_back({cell.Cell(), stakes_[at], (cell.low / q.shownClose - 1) * 100,
                             (cell.high / q.shownClose - 1) * 100, won[at]});
        }
    }
    summary_.questions.push_back({staked, payout, (q.answerClose / q.shownClose - 1) * 100,
                                  StockText(stock.stock), std::move(bands)});
    summary_.figures.Add(record);

    lastPayout_ = payout;
    roundStaked_ += staked;
    roundPaid_ += payout;
    allStaked_ += staked;
    allPaid_ += payout;
    // The phase is set before Draw and PublishStatus because both read it: leaving Question is
    // what brings out the answer. After the last question, such as 10 of 10, the round is over and
    // the button offers a new one.
    phase_ = questionNumber() == questionCount() ? TrainerPhase::RoundOver : TrainerPhase::Answer;
    window_.SetAnswerButton(phase_ == TrainerPhase::RoundOver ? AnswerButton::NewRound
                                                              : AnswerButton::Next);
    Draw();
    PublishStatus();
    if (phase_ == TrainerPhase::RoundOver) {
        window_.ShowRoundSummary(summary_);
    }
}

// Lets one button carry the round on, with phase_ choosing what a press does. A press while the
// files are read is ignored, so it neither restarts the build nor replaces the round that waits.
void TrainerScreen::AnswerOrNext() {
    switch (phase_) {
        case TrainerPhase::Start:
        case TrainerPhase::RoundOver:
            StartNewRound();
            return;
        case TrainerPhase::Reading:
            return;  // the round asked for is on its way
        case TrainerPhase::Question:
            Settle();
            return;
        case TrainerPhase::Answer:
            // Stays within the round: Settle puts the last question in RoundOver, so this case has
            // a question after it.
            ++questionNumber_;
            ShowQuestion();
            return;
        case TrainerPhase::Review:
            if (++reviewAt_ < missCount()) {
                ShowReview();
                return;
            }
            // The review over, the round's end as it was.
            questionNumber_ = questionCount();
            phase_ = TrainerPhase::RoundOver;
            window_.SetAnswerButton(AnswerButton::NewRound);
            PublishStatus();
            window_.ShowRoundSummary(summary_);
            return;
    }
}

void TrainerScreen::ResetStakes() {
    if (phase_ != TrainerPhase::Question) {
        return;
    }
    stakes_ = {};
    Draw();
    PublishStatus();
}

void TrainerScreen::Stake(BoardCell cell) {
    if (phase_ != TrainerPhase::Question || coinsInHand() <= 0) {
        return;
    }
    ++stakes_[static_cast<std::size_t>(market::CellIndex(cell))];
    Draw(cell);
    PublishStatus();
}

void TrainerScreen::Unstake(BoardCell cell) {
    // The reference is taken before the phase is looked at, so the cell must be on the board in
    // any phase.
    int& stake = stakes_[static_cast<std::size_t>(market::CellIndex(cell))];
    if (phase_ != TrainerPhase::Question || stake <= 0) {
        return;
    }
    --stake;
    Draw(cell);
    PublishStatus();
}

void TrainerScreen::ShowWeek(int week) {
    if (!question_ || phase_ == TrainerPhase::Start) {
        return;
    }
    // Drawing first clears the earlier readout, so a week outside the range leaves none. The range
    // ends at the last shown week while the question is open, which keeps the hidden weeks from
    // being read out.
    Draw();
    const int lastDrawn = phase_ == TrainerPhase::Question ? kLastShownWeek : market::kWeekCount;
    if (week >= kFirstShownWeek && week <= lastDrawn) {
        scene_.readoutWeek = week;
        ShowChart();
    }
}

void TrainerScreen::ClearReadout() {
    if (question_ && phase_ != TrainerPhase::Start) {
        Draw();
    }
}

void TrainerScreen::TogglesChanged(const market::IndicatorToggles& toggles) {
    // Kept even when there is no question to draw: the next Draw uses them, and Settle writes them
    // into the record.
    toggles_ = toggles;
    Draw();
}

// Stops a build before the screen goes, so no round begins behind the menu. A round in play is
// left in place; Open is what clears it.
void TrainerScreen::Exit() {
    StopReading();
    window_.ShowMenu();
    window_.HideScreen();
}

// Lists the round's windows in playing order as code, market and end line, the same three values
// that Find takes; without a round the list is empty.
std::vector<std::tuple<std::string, std::string, int>> TrainerScreen::RoundWindowList() const {
    std::vector<std::tuple<std::string, std::string, int>> list;
    for (const int index : round_) {
        const WindowRef w = pool_.Window(index);
        const master::StockLine& s = pool_.Stock(w.stock).stock;
        list.emplace_back(s.code, s.market, w.endLine);
    }
    return list;
}

}  // namespace velmora::screens
