#include "trainer/trainer_question.h"

#include <gtest/gtest.h>

#include "market/weekly_file.h"
#include "platform/errors.h"
#include "trainer/window_pool.h"
#include "weekly_lines.h"

namespace velmora::trainer {
namespace {

using testing::RandomWalkCloses;
using testing::SeededNormal;
using testing::WeeklyFileText;
using testing::WithCloseText;

std::vector<std::int32_t> Walk(std::uint64_t seed, int weeks) {
    SeededNormal normal(seed);
    return RandomWalkCloses(normal, weeks, 5000, 0.03);
}

TEST(WeeklyHistory, AWindowLoadsAsAFileEndingAtItsLastLine) {
    const std::vector<std::int32_t> closes = Walk(1, 200);
    const WeeklyHistory history(WeeklyFileText(closes), "W9999TSE.dat");
    ASSERT_EQ(history.LineCount(), 200);
    struct Case {
        int end;
        int slot;
        int line;  // 0: the slot is empty
    };
    const Case cases[] = {{200, 150, 200}, {200, 1, 51}, {180, 150, 180}, {180, 1, 31},
                          {61, 150, 61},   {61, 90, 1},  {61, 89, 0},     {150, 1, 1}};
    for (const Case& c : cases) {
        market::Weeks weeks;
        history.LoadWindow(c.end, weeks);
        const std::int32_t expected =
            c.line == 0 ? 0 : closes[static_cast<std::size_t>(c.line - 1)];
        EXPECT_EQ(weeks[c.slot].close, expected) << "end " << c.end << " slot " << c.slot;
    }
    market::Weeks weeks;
    // Valid ends are 1 to 200; the first number on either side has to throw.
    EXPECT_THROW(history.LoadWindow(0, weeks), platform::IndexError);
    EXPECT_THROW(history.LoadWindow(201, weeks), platform::IndexError);
}

TEST(WeeklyHistory, EveryWindowLoadsAsTheFileCutAfterItsLastLine) {
    // Mixed line ends and an unreadable line: the window's own lines must load
    // exactly as the whole text up to its end, errors and their line included.
    std::string text = WeeklyFileText(Walk(9, 400));
    std::size_t at = 0;
    for (int line = 1; line <= 400; ++line) {
        at = text.find("\r\n", at);
        // Line ends that are a multiple of 7 become LF, other multiples of 11 become CR, and the
        // rest stay CR LF.
        if (line % 7 == 0) {
            text.replace(at, 2, "\n");
        } else if (line % 11 == 0) {
            text.replace(at, 2, "\r");
        }
        // Moves to the start of the next line, where the next search begins.
        at = text.find_first_not_of("\r\n", at);
        if (line == 229) {
            text.insert(at, "9999,TSE,2001/1/1,1,1,x,1,1\r\n");
        }
    }
    const WeeklyHistory history(text, "W9999TSE.dat");
    ASSERT_EQ(history.LineCount(), 401);
    for (int end = 1; end <= history.LineCount(); ++end) {
        const std::string_view last = history.Line(end);
        const std::string_view whole = history.text();
        // Cuts right after the last line's text, without its line end. The subtraction works
        // because Line returns a view into the same text that text() returns.
        const std::string_view cut =
            whole.substr(0, static_cast<std::size_t>(last.data() - whole.data()) + last.size());
        market::Weeks expected;
        market::Weeks loaded;
        std::string expectedError;
        std::string loadedError;
        try {
            market::LoadWeeklyText(cut, "W9999TSE.dat", expected);
        } catch (const platform::Error& e) {
            expectedError = e.what();
        }
        try {
            history.LoadWindow(end, loaded);
        } catch (const platform::Error& e) {
            loadedError = e.what();
        }
        // Comparing the messages also covers the case where just one side throws, since the other
        // is then empty. Weeks are compared only if both loaded.
        ASSERT_EQ(loadedError, expectedError) << "end " << end;
        if (expectedError.empty()) {
            for (int slot = 1; slot <= market::kWeekCount; ++slot) {
                ASSERT_EQ(loaded[slot], expected[slot]) << "end " << end << " slot " << slot;
            }
        }
    }
}

TEST(TrainerQuestion, ShowsWeeksUpTo140AndSettlesOnWeek150) {
    const std::vector<std::int32_t> closes = Walk(2, 170);
    const WeeklyHistory history(WeeklyFileText(closes));
    const auto q = MakeTrainerQuestion(history, 165);
    ASSERT_TRUE(q);
    EXPECT_EQ(q->shownClose, closes[165 - 10 - 1]);
    EXPECT_EQ(q->answerClose, closes[165 - 1]);
    EXPECT_EQ(q->volatility.returns, 50);
    EXPECT_DOUBLE_EQ(q->board.low(), FairBoard(q->shownClose, q->volatility.sigma).low());
    // The hidden weeks must be blank in shown, date and volume included, yet still be priced in
    // full.
    for (int week = kLastShownWeek + 1; week <= market::kWeekCount; ++week) {
        const market::Week& w = q->shown[week];
        EXPECT_TRUE(w.date.empty() && w.open == 0 && w.high == 0 && w.low == 0 && w.close == 0 &&
                    w.volume == 0)
            << week;
        EXPECT_GT(q->full[week].close, 0) << week;
    }
    EXPECT_EQ(q->shown[kLastShownWeek].close, q->full[kLastShownWeek].close);
}

// Nothing before the answer may depend on the hidden weeks or on anything
// later, neither their prices nor the decimals their text carries.
TEST(TrainerQuestion, NothingInTheShownWeeksDependsOnTheHiddenLines) {
    const int end = 175;
    const std::vector<std::int32_t> closes = Walk(3, 190);
    const std::string text = WeeklyFileText(closes);
    const auto half = [&](std::string changed, int first, int last) {
        for (int line = first; line <= last; ++line) {
            changed = WithCloseText(
                changed, line, std::to_string(closes[static_cast<std::size_t>(line - 1)]) + ".5");
        }
        return changed;
    };
    std::vector<std::int32_t> risen = closes;
    for (int line = end - 9; line <= end; ++line) {
        risen[static_cast<std::size_t>(line - 1)] *= 3;
    }
    const struct {
        const char* what;
        std::string text;
        bool answerChanges;  // the answer close or the full window
    } cases[] = {
        {"a huge rise hidden", WeeklyFileText(risen), true},
        {"a half in the answer's close", half(text, end, end), true},
        {"a half in a hidden close", half(text, end - 5, end - 5), true},
        {"halves in every line after the window", half(text, end + 1, 190), false},
        {"a price of nine digits after the window", WithCloseText(text, 180, "123456789"), false},
    };
    const auto before = MakeTrainerQuestion(WeeklyHistory(text), end);
    ASSERT_TRUE(before);
    for (const auto& c : cases) {
        const auto after = MakeTrainerQuestion(WeeklyHistory(c.text), end);
        ASSERT_TRUE(after) << c.what;
        EXPECT_EQ(after->shown.priceDecimals(), before->shown.priceDecimals()) << c.what;
        for (int week = 1; week <= market::kWeekCount; ++week) {
            ASSERT_EQ(before->shown[week], after->shown[week]) << c.what << ", week " << week;
        }
        EXPECT_EQ(before->shownClose, after->shownClose) << c.what;
        EXPECT_EQ(before->volatility.sigma, after->volatility.sigma) << c.what;
        for (int i = 0; i < FairBoard::kCellCount; ++i) {
            EXPECT_EQ(before->board.Cell(i).low, after->board.Cell(i).low) << c.what;
            EXPECT_EQ(before->board.Cell(i).high, after->board.Cell(i).high) << c.what;
            EXPECT_EQ(before->board.Cell(i).odds, after->board.Cell(i).odds) << c.what;
        }
        EXPECT_EQ(before->answerClose != after->answerClose || before->full != after->full,
                  c.answerChanges)
            << c.what;
    }
    // The answer's close keeps its half; the answer's chart counts in tenths.
    const auto halved = MakeTrainerQuestion(WeeklyHistory(half(text, end, end)), end);
    EXPECT_EQ(halved->answerClose, closes[end - 1] + 0.5);
    EXPECT_EQ(halved->full.priceDecimals(), 1);
    EXPECT_EQ(halved->InFullUnits(halved->shownClose), halved->full[kLastShownWeek].close);
    // The full window does see the hidden rise: the moving averages of week 150 differ.
    EXPECT_NE(before->full[150].shortAverage,
              MakeTrainerQuestion(WeeklyHistory(cases[0].text), end)->full[150].shortAverage);
}

// The windows listed are exactly those MakeTrainerQuestion makes a question
// of, also where windows count in different decimals.
TEST(QuestionEnds, EveryLineFrom61WhoseShownWeeksMove) {
    std::vector<std::int32_t> closes = Walk(4, 140);
    // Lines 71 to 125 flat: a window whose shown lines all lie among them has
    // no movement; one moving pair among them is enough to price it.
    for (int line = 71; line <= 125; ++line) {
        closes[static_cast<std::size_t>(line - 1)] = 4000;
    }
    const std::string flat = WeeklyFileText(closes);
    // Small closes that only windows holding a line in hundredths price, and
    // moves among the flat lines that only hundredths see.
    std::string mixed = WithCloseText(flat, 64, "0.4");
    mixed = WithCloseText(mixed, 66, "0.25");
    mixed = WithCloseText(mixed, 100, "4000.004");
    mixed = WithCloseText(mixed, 110, "4000.01");
    mixed = WithCloseText(mixed, 134, "0.3");
    for (const auto& [what, text] : {std::pair{"flat", flat}, {"mixed", mixed}}) {
        const WeeklyHistory history(text);
        const std::vector<int> ends = QuestionEnds(history);
        for (int end = 1; end <= history.LineCount(); ++end) {
            bool isQuestion = false;
            if (end >= kFirstWindowEnd) {
                isQuestion = MakeTrainerQuestion(history, end).has_value();
            }
            const bool listed = std::find(ends.begin(), ends.end(), end) != ends.end();
            EXPECT_EQ(listed, isQuestion) << what << ", end " << end;
        }
    }
    const WeeklyHistory history(flat);
    const std::vector<int> ends = QuestionEnds(history);
    // Shown lines end-60..end-10 all inside 71..125: no movement.
    EXPECT_EQ(std::find(ends.begin(), ends.end(), 133), ends.end());
    EXPECT_NE(std::find(ends.begin(), ends.end(), 61), ends.end());
    EXPECT_TRUE(MakeTrainerQuestion(history, 130).has_value());   // lines 70..120 shown
    EXPECT_FALSE(MakeTrainerQuestion(history, 131).has_value());  // lines 71..121 shown
    // In the thousandths of line 100 the flat lines move, and 0.3 is a price.
    EXPECT_TRUE(MakeTrainerQuestion(WeeklyHistory(mixed), 134).has_value());
}

TEST(QuestionEnds, LeavesOutWindowsHoldingALineTheLoaderRejects) {
    std::string text = WeeklyFileText(Walk(5, 100));
    const WeeklyHistory good(text);
    const std::size_t at = text.find("\r\n", text.find("9999,TSE", 0));  // end of line 1
    std::string broken = text.substr(0, at) + "\r\n9999,TSE,2001/1/1,abc,1,1,1,1" + text.substr(at);
    const WeeklyHistory bad(broken);  // line 2 is unreadable, 101 lines
    EXPECT_EQ(QuestionEnds(good).front(), 61);
    // Windows reach back 149 lines: every window up to line 150 holds line 2.
    EXPECT_TRUE(QuestionEnds(bad).empty());
    market::Weeks weeks;
    // Loading such a window directly throws, whereas QuestionEnds just leaves it out.
    EXPECT_THROW(bad.LoadWindow(80, weeks), platform::ConversionError);
}

}  // namespace
}  // namespace velmora::trainer
