/*
 * Checks how the text of a weekly price file ends up in the 150 week slots. Line and FileOf build
 * a text whose values depend on the line index, and Load parses it into a fresh Weeks. Lines are
 * read from the newest, at the end of the text, back to the oldest, and this order decides which
 * slots are filled when a line fails. The tests also cover the file name, a file that cannot be
 * opened and the bounds of the slots.
 */
#include "market/weekly_file.h"

#include <gtest/gtest.h>

#include "platform/errors.h"
#include "temp_dir.h"

namespace velmora::market {
namespace {

using velmora::testing::TempDir;

// Each price starts from a different base, so a mix-up of two fields shows. Line(3) has open 103,
// high 123, low 93, close 113 and volume 503.
std::string Line(int i) {
    // Two unread fields, a date, open, high, low, close, volume.
    return "X,1," + std::to_string(2000 + i) + "/01/07," + std::to_string(100 + i) + "," +
           std::to_string(120 + i) + "," + std::to_string(90 + i) + "," + std::to_string(110 + i) +
           "," + std::to_string(500 + i);
}

// The line end is also added after the last line; tests that need another ending cut or add to the
// result.
std::string FileOf(int lines, const std::string& eol = "\r\n") {
    std::string text;
    for (int i = 0; i < lines; ++i) {
        text += Line(i) + eol;
    }
    return text;
}

Weeks Load(const std::string& text) {
    Weeks weeks;
    LoadWeeklyText(text, "W1T.dat", weeks);
    return weeks;
}

TEST(LoadWeeklyFile, NewestLineLandsInSlot150) {
    const struct {
        int lines;
        int firstFilled;  // slot of the oldest line read
        int firstLine;    // index of the line that lands there
    } cases[] = {{0, 151, 0}, {1, 150, 0}, {60, 91, 0}, {150, 1, 0}, {200, 1, 50}};
    for (const auto& c : cases) {
        const Weeks weeks = Load(FileOf(c.lines));
        for (int slot = 1; slot <= kWeekCount; ++slot) {
            if (slot < c.firstFilled) {
                EXPECT_EQ(weeks[slot], Week{}) << c.lines << " lines, slot " << slot;
            } else {
                const int i = c.firstLine + slot - c.firstFilled;
                EXPECT_EQ(weeks[slot].date, std::to_string(2000 + i) + "/01/07");
                EXPECT_EQ(weeks[slot].close, 110 + i);
            }
        }
    }
}

TEST(LoadWeeklyFile, StoresEachFieldAndIgnoresWhatFollowsTheVolume) {
    // Blanks around a number are accepted, 90.5 and 110.5 are stored as 90 and 110, and the
    // exponent form 1e3 is read as 1000.
    const Weeks weeks = Load("any,text,2004/08/20, 100 ,120,90.5,110.5,1e3,extra,more\r\n");
    const Week& w = weeks[150];
    EXPECT_EQ(w.date, "2004/08/20");
    EXPECT_EQ(w.open, 100);
    EXPECT_EQ(w.high, 120);
    EXPECT_EQ(w.low, 90);
    EXPECT_EQ(w.close, 110);
    EXPECT_EQ(w.volume, 1000);
    EXPECT_EQ(w.adjustFactor, 1.0);
}

TEST(LoadWeeklyFile, LineEndsDoNotChangeWhatIsRead) {
    const Weeks crlf = Load(FileOf(3));
    EXPECT_EQ(Load(FileOf(3, "\n"))[148], crlf[148]);
    // Cuts the two characters of the final CR LF, so the newest line ends with the text itself.
    const std::string noFinalBreak = FileOf(3).substr(0, FileOf(3).size() - 2);
    EXPECT_EQ(Load(noFinalBreak)[150], crlf[150]);
    // The unread old lines may be anything, even a header.
    EXPECT_EQ(Load("Date,Open\r\n" + FileOf(150))[1].date, "2000/01/07");
}

// A bad line stops the load where it is: newer slots are filled, the failing
// slot has what was stored before the bad field, older slots are empty.
TEST(LoadWeeklyFile, FailingLineLeavesThePartialState) {
    // Fields count from 0, so the date is 2, open 3, high 4, low 5 and close 6. The order of
    // storing shows in the last row: high fails with a range error at field 4, yet close is
    // already 110, while in the first row the missing close is reported although low is missing
    // too.
    const struct {
        const char* badLine;
        int field;
        const char* kind;
        std::string date;
        int open;
        int close;
    } cases[] = {
        {"a,b,D,100,120", 6, "list", "D", 100, 0},  // Close is stored before High
        {"a,b,D,100,120,90", 6, "list", "D", 100, 0},
        {"a,b", 2, "list", "", 0, 0},
        {"", 2, "list", "", 0, 0},
        {"a,b,D,1x0,120,90,110,500", 3, "conversion", "D", 0, 0},
        {"a,b,D,100,120,90,,500", 6, "conversion", "D", 100, 0},
        {"a,b,D,100,1e12,90,110,500", 4, "range", "D", 100, 110},
    };
    for (const auto& c : cases) {
        // Two good lines after the bad one; a good one before it is never reached.
        const std::string text =
            Line(0) + "\r\n" + c.badLine + "\r\n" + Line(2) + "\r\n" + Line(3) + "\r\n";
        Weeks weeks;
        weeks[10].close = 77;  // left from an earlier stock: must be cleared
        try {
            LoadWeeklyText(text, "W1T.dat", weeks);
            ADD_FAILURE() << c.badLine;
        } catch (const platform::Error& e) {
            EXPECT_EQ(e.context().file, "W1T.dat");
            // Lines count from 1 at the top of the text, although reading starts at the bottom:
            // the bad line is the third one read but is reported as 2.
            EXPECT_EQ(e.context().line, 2) << c.badLine;
            EXPECT_EQ(e.context().field, c.field) << c.badLine;
            const std::string kind = c.kind;
            // A conversion error is recognised only by being neither of these two types.
            EXPECT_EQ(kind == "list", dynamic_cast<const platform::IndexError*>(&e) != nullptr);
            EXPECT_EQ(kind == "range", dynamic_cast<const platform::RangeError*>(&e) != nullptr);
        }
        EXPECT_EQ(weeks[150].close, 113);
        EXPECT_EQ(weeks[149].close, 112);
        EXPECT_EQ(weeks[148].date, c.date) << c.badLine;
        EXPECT_EQ(weeks[148].open, c.open) << c.badLine;
        EXPECT_EQ(weeks[148].close, c.close) << c.badLine;
        EXPECT_EQ(weeks[148].volume, 0);
        EXPECT_EQ(weeks[147], Week{});
        EXPECT_EQ(weeks[10], Week{});
    }
}

TEST(LoadWeeklyFile, SecondLineBreakAtTheEndIsAnEmptyLine) {
    Weeks weeks;
    // The extra break makes an empty newest line. It is read first and has no date field, so the
    // load stops before it reaches the two good lines and slot 150 stays empty.
    EXPECT_THROW(LoadWeeklyText(FileOf(2) + "\r\n", "W.dat", weeks), platform::IndexError);
    EXPECT_EQ(weeks[150], Week{});
}

TEST(LoadWeeklyFile, MissingFileLeavesThePreviousStock) {
    TempDir dir;
    Weeks weeks;
    LoadWeeklyFile(dir.Write("W1T.dat", FileOf(5)), weeks);
    // A file that cannot be opened must fail before the slots are cleared. A bad line is
    // different: by then the old weeks are already gone.
    const Weeks before = weeks;
    try {
        LoadWeeklyFile(dir.path() / "W2T.dat", weeks);
        FAIL();
    } catch (const platform::FileOpenError& e) {
        EXPECT_NE(std::string(e.what()).find("W2T.dat"), std::string::npos);
    }
    for (int i = 1; i <= kWeekCount; ++i) {
        EXPECT_EQ(weeks[i], before[i]);
    }
}

// Both the code and the market are checked. The check has to go by character: a plain search for
// the byte 0x5C would also refuse the double-byte name, while a backslash standing alone must be
// refused.
TEST(WeeklyFilePath, JoinsCodeAndMarketAndRefusesEscapes) {
    EXPECT_EQ(WeeklyFilePath("/d/Data", "7203", "T"), std::filesystem::path("/d/Data/W7203T.dat"));
    // 0x5C as the second byte of a double-byte character is no separator.
    EXPECT_EQ(WeeklyFilePath("/d", "\x95\x5C", "T").filename().string(), "W\x95\x5CT.dat");
    EXPECT_THROW(WeeklyFilePath("/d", "../../etc/passwd", "x"), platform::UnsafeNameError);
    EXPECT_THROW(WeeklyFilePath("/d", "7203", "\\x"), platform::UnsafeNameError);
}

TEST(Weeks, IndexOutsideTheSlotsIsAnError) {
    // Slots are numbered from 1 to 150, so 0 and 151 are the nearest indices outside.
    Weeks weeks;
    EXPECT_THROW(weeks[0], platform::IndexError);
    EXPECT_THROW(weeks[151], platform::IndexError);
}

}  // namespace
}  // namespace velmora::market
