/*
 * Tests the question command and the trainer's chart, above all that nothing hidden from the
 * player leaks before the answer. A window that ends at line e shows lines e - 60 to e - 10 and
 * hides the ten after them, with the close of line e as the answer. Leaks are looked for by
 * running one command on two files that differ only in hidden or later lines and comparing the
 * results. Other tests build a folder of two stocks and compare the listings for a code or for
 * today with the window pool, also when a FIFO or an altered cache stands in the folder.
 */
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "command_run.h"
#include "platform/comma_fields.h"
#include "platform/text_lines.h"
#include "temp_dir.h"
#include "tools/velmora-data/commands.h"
#include "trainer/challenge_code.h"
#include "trainer/pool_cache.h"
#include "trainer/round_draw.h"
#include "trainer/weekly_lines.h"
#include "trainer/window_pool.h"
#include "within_a_minute.h"

namespace velmora::tools {
namespace {

using testing::RandomWalkCloses;
using testing::SeededNormal;
using testing::TempDir;
using testing::WeeklyFileText;

// The same seed and length give the same closes, so a test can write them to a file and still
// check the output against the vector.
std::vector<std::int32_t> Walk(std::uint64_t seed, int weeks) {
    SeededNormal normal(seed);
    return RandomWalkCloses(normal, weeks, 2500, 0.035);
}

// Two weekly files that differ only in lines from to to.
struct ChangedPair {
    TempDir dir;
    std::string a;
    std::string b;
    enum class Change {
        Prices,  // other closes
        Halves,  // the same closes with ".5" after them: one decimal more
    };
    // Both files start from the same walk, and from and to are line numbers counted from 1, both
    // included. Changed prices are written into closes and the whole file is made anew from them.
    // Halves are put into the finished text one line at a time, since closes holds whole numbers
    // only.
    ChangedPair(int lines, int from, int to, Change change) {
        std::vector<std::int32_t> closes = Walk(11, lines);
        const std::string text = WeeklyFileText(closes);
        a = dir.Write("a.dat", text).string();
        std::string changed = text;
        for (int line = from; line <= to; ++line) {
            // This is a reference, so the new price lands in closes, from which the second file is
            // written below.
            std::int32_t& close = closes[static_cast<std::size_t>(line - 1)];
            if (change == Change::Prices) {
                // Integer arithmetic from left to right: a close of 2500 becomes 5000 / 3 + 7 =
                // 1673 on an even line and 2500 / 3 + 7 = 840 on an odd one. The added 7 keeps
                // even a tiny close above zero.
                close = close * (line % 2 == 0 ? 2 : 1) / 3 + 7;
            } else {
                // 2500 becomes 2500.5, which changes the value and also gives the file one decimal
                // more.
                changed = testing::WithCloseText(changed, line, std::to_string(close) + ".5");
            }
        }
        b = dir.Write("b.dat", change == Change::Prices ? WeeklyFileText(closes) : changed)
                .string();
    }
};

// What a window ending at end shows before the answer comes from its shown
// lines alone: no hidden or later line changes a pixel of it, not even by the
// decimals its text carries.
struct LaterChange {
    const char* what;
    // The last line of the window, which holds the answer's close.
    int end;
    int from, to;  // the lines changed
    ChangedPair::Change change;
    // Whether the picture with --answer must differ between the two files.
    bool answerChanges;
};
constexpr LaterChange kLaterChanges[] = {
    {"hidden prices", 61, 52, 61, ChangedPair::Change::Prices, true},
    {"hidden prices", 120, 111, 120, ChangedPair::Change::Prices, true},
    {"hidden prices", 190, 181, 190, ChangedPair::Change::Prices, true},
    {"a half in the answer's close", 100, 100, 100, ChangedPair::Change::Halves, true},
    {"a half in a hidden close", 120, 115, 115, ChangedPair::Change::Halves, true},
    {"a half after the window", 90, 100, 100, ChangedPair::Change::Halves, false},
    {"halves in every later line", 61, 62, 200, ChangedPair::Change::Halves, false},
};

// An indicator worked out over the whole file, or a price scale that takes in hidden weeks, would
// make the two unanswered pictures differ.
TEST(TrainerChartCommand, HiddenLinesChangeNoPixelBeforeTheAnswer) {
    for (const LaterChange& c : kLaterChanges) {
        ChangedPair files(200, c.from, c.to, c.change);
        const std::string endText = std::to_string(c.end);
        // The indicators are spread over two charts, and the candles are on both.
        for (const char* indicators : {"candles,short,long,ichimoku", "candles,vr,rsi,psycho,sk"}) {
            const auto pa = (files.dir.path() / "a.png").string();
            const auto pb = (files.dir.path() / "b.png").string();
            // The assertions on the status matter: a run that failed could leave a picture of the
            // round before, and the comparison would then judge old files. Both runs get the same
            // --stock, so the different file names can't account for a difference.
            ASSERT_EQ(Velmora({"chart", files.a, "--trainer", "--end", endText, "-o", pa,
                               "--indicators", indicators, "--stock", "S"})
                          .status,
                      0);
            ASSERT_EQ(Velmora({"chart", files.b, "--trainer", "--end", endText, "-o", pb,
                               "--indicators", indicators, "--stock", "S"})
                          .status,
                      0);
            EXPECT_EQ(files.dir.Read("a.png"), files.dir.Read("b.png"))
                << c.what << ", end " << c.end << " " << indicators;

            // The answered charts overwrite the same two files, so the comparison of the
            // unanswered ones has to come before this.
            ASSERT_EQ(Velmora({"chart", files.a, "--trainer", "--end", endText, "-o", pa,
                               "--answer", "--indicators", indicators, "--stock", "S"})
                          .status,
                      0);
            ASSERT_EQ(Velmora({"chart", files.b, "--trainer", "--end", endText, "-o", pb,
                               "--answer", "--indicators", indicators, "--stock", "S"})
                          .status,
                      0);
            // This checks both directions: the pictures must differ where the answer changes and
            // be identical where it doesn't. A chart that ignored --answer would fail the first
            // kind.
            EXPECT_EQ(files.dir.Read("a.png") != files.dir.Read("b.png"), c.answerChanges)
                << c.what << ", end " << c.end;
        }
    }
}

// The trainer chart is painted for the size asked, 1200 x 800 unless told.
TEST(TrainerChartCommand, PaintsAtTheSizeAsked) {
    // Only the first file of the pair is used here. Its 200 lines leave room for the window that
    // ends at 150.
    ChangedPair files(200, 141, 150, ChangedPair::Change::Prices);
    const auto png = (files.dir.path() / "q.png").string();
    // A PNG's width and height stand big-endian at bytes 16 and 20.
    const auto size = [&] {
        // The file is read anew on each call, so the lambda measures the picture of the current
        // case.
        const std::string bytes = files.dir.Read("q.png");
        const auto at = [&](std::size_t i) {
            // For a width of 1200 the bytes are 00 00 04 B0, so 4 * 256 + 176. The casts are
            // needed where char is signed: B0 would otherwise become negative and spoil the sum.
            // at() throws if the file is too short to hold a size.
            return (static_cast<unsigned char>(bytes.at(i)) << 24) |
                   (static_cast<unsigned char>(bytes.at(i + 1)) << 16) |
                   (static_cast<unsigned char>(bytes.at(i + 2)) << 8) |
                   static_cast<unsigned char>(bytes.at(i + 3));
        };
        return std::pair{at(16), at(20)};
    };
    const struct {
        std::vector<std::string> extra;
        int status;
        // Left empty for the refused sizes, where it isn't looked at.
        std::pair<int, int> size;
    } cases[] = {
        {{}, 0, {1200, 800}},
        {{"--size", "1400x1000"}, 0, {1400, 1000}},
        {{"--answer", "--size", "2560x1440"}, 0, {2560, 1440}},
        {{"--size", "100x100"}, 2, {}},
        {{"--size", "1400"}, 2, {}},
        {{"--size", "1400x1000x2"}, 2, {}},
    };
    for (const auto& c : cases) {
        // The picture of the case before has to go, or a refused size would seem to have written
        // one.
        std::filesystem::remove(png);
        std::vector<std::string> args{"chart", files.a, "--trainer", "--end", "150", "-o", png};
        args.insert(args.end(), c.extra.begin(), c.extra.end());
        // The views point into args, which lives until the end of the round.
        const CommandRun run = Velmora(std::vector<std::string_view>(args.begin(), args.end()));
        ASSERT_EQ(run.status, c.status) << run.err;
        if (c.status == 0) {
            EXPECT_EQ(size(), c.size);
        } else {
            // A size that is too small, lacks its height or has a part too many gets the same
            // message, which states the expected form.
            EXPECT_NE(run.err.find("--size takes WIDTHxHEIGHT"), std::string::npos) << run.err;
            EXPECT_FALSE(std::filesystem::exists(png));
        }
    }
    // --size belongs to the trainer's chart.
    EXPECT_EQ(Velmora({"chart", files.a, "--size", "1400x1000", "-o", png}).status, 2);
}

// The JSON counterpart of the chart test above. The answer's close is the only field that may
// depend on hidden lines.
TEST(QuestionCommand, HiddenLinesChangeOnlyTheAnswerClose) {
    const LaterChange cases[] = {
        {"hidden prices", 150, 141, 150, ChangedPair::Change::Prices, true},
        {"a half in the answer's close", 100, 100, 100, ChangedPair::Change::Halves, true},
        {"a half in a hidden close", 100, 95, 95, ChangedPair::Change::Halves, false},
        {"halves in every later line", 100, 101, 150, ChangedPair::Change::Halves, false},
    };
    for (const LaterChange& c : cases) {
        ChangedPair files(150, c.from, c.to, c.change);
        const std::string end = std::to_string(c.end);
        const CommandRun a = Velmora({"question", files.a, "--end", end, "--json"});
        const CommandRun b = Velmora({"question", files.b, "--end", end, "--json"});
        ASSERT_EQ(a.status, 0) << a.err;
        ASSERT_EQ(b.status, 0) << b.err;
        nlohmann::json ja = nlohmann::json::parse(a.out);
        nlohmann::json jb = nlohmann::json::parse(b.out);
        EXPECT_EQ(ja["answer_close"] != jb["answer_close"], c.answerChanges) << c.what;
        // The one field allowed to differ is taken out of both objects, so the comparison after it
        // covers all the others, including fields added later.
        ja.erase("answer_close");
        jb.erase("answer_close");
        EXPECT_EQ(ja, jb) << c.what;
    }
}

TEST(QuestionCommand, JsonHoldsTheBoardTopBandFirstPerColumn) {
    TempDir dir;
    const std::vector<std::int32_t> closes = Walk(12, 90);
    const auto file = dir.Write("w.dat", WeeklyFileText(closes)).string();
    const CommandRun run = Velmora({"question", file, "--end", "85", "--json"});
    ASSERT_EQ(run.status, 0) << run.err;
    const nlohmann::json q = nlohmann::json::parse(run.out);
    EXPECT_EQ(q["end_line"], 85);
    EXPECT_EQ(q["shown_close"], closes[74]);
    EXPECT_EQ(q["answer_close"], closes[84]);
    EXPECT_GT(q["sigma_weekly"].get<double>(), 0.02);
    // Six cells at x8, three at x4 and two at x2 make the board of 11, in the order in which the
    // JSON must list them.
    const std::vector<std::string> columns{"x8", "x8", "x8", "x8", "x8", "x8",
                                           "x4", "x4", "x4", "x2", "x2"};
    ASSERT_EQ(q["cells"].size(), columns.size());
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const nlohmann::json& cell = q["cells"][i];
        EXPECT_EQ(cell["column"], columns[i]);
        EXPECT_LT(cell["low"].get<double>(), cell["high"].get<double>());
        EXPECT_GT(cell["odds"].get<double>(), 1.0);
        // Within a column each cell starts where the one above it ends, with no gap or overlap.
        // The first cell of a column, at 0, 6 and 9, has none above it and is left out.
        if (i > 0 && columns[i] == columns[i - 1]) {
            EXPECT_DOUBLE_EQ(cell["high"].get<double>(), q["cells"][i - 1]["low"].get<double>());
        }
    }
    EXPECT_EQ(q["cells"][9]["low"], closes[74]);  // "close or above" starts at the close
}

// The same walk written in thousandths is the same question at a thousandth
// of the prices: the odds do not move and the prices keep their decimals.
TEST(QuestionCommand, AFileInThousandthsGivesTheSameQuestionInItsOwnPrices) {
    TempDir dir;
    const std::vector<std::int32_t> closes = Walk(12, 90);
    const std::string whole = WeeklyFileText(closes);
    std::string thousandths;
    std::vector<std::string> fields;
    for (const std::string& line : platform::SplitTextLines(whole)) {
        platform::SplitCommaFields(line, fields);
        // Fields 3 to 6 hold the prices. Zeros in front bring a price to at least four digits, so
        // that one stays before the point: 950 becomes 0950 and then 0.950, and 2500 becomes
        // 2.500. The min keeps the unsigned subtraction from wrapping for a longer price such as
        // 12500.
        for (std::size_t field = 3; field <= 6; ++field) {
            std::string& price = fields[field];
            price.insert(0, std::string(4 - std::min<std::size_t>(price.size(), 4), '0'));
            price.insert(price.size() - 3, ".");
        }
        // The fields are joined again with the commas the split took away, so the two files differ
        // only in how the prices are written.
        for (std::size_t field = 0; field < fields.size(); ++field) {
            thousandths += (field > 0 ? "," : "") + fields[field];
        }
        thousandths += "\r\n";
    }
    const auto wholeFile = dir.Write("w.dat", whole).string();
    const auto smallFile = dir.Write("s.dat", thousandths).string();
    const CommandRun a = Velmora({"question", wholeFile, "--end", "85", "--json"});
    const CommandRun b = Velmora({"question", smallFile, "--end", "85", "--json"});
    ASSERT_EQ(a.status, 0) << a.err;
    ASSERT_EQ(b.status, 0) << b.err;
    const nlohmann::json qa = nlohmann::json::parse(a.out);
    const nlohmann::json qb = nlohmann::json::parse(b.out);
    EXPECT_DOUBLE_EQ(qb["shown_close"].get<double>(), closes[74] / 1000.0);
    EXPECT_DOUBLE_EQ(qb["answer_close"].get<double>(), closes[84] / 1000.0);
    // Sigma and the odds must be exactly equal, as they may depend only on how prices relate to
    // each other and not on their unit.
    EXPECT_EQ(qa["sigma_weekly"], qb["sigma_weekly"]);
    ASSERT_EQ(qa["cells"].size(), qb["cells"].size());
    for (std::size_t i = 0; i < qa["cells"].size(); ++i) {
        const nlohmann::json& ca = qa["cells"][i];
        const nlohmann::json& cb = qb["cells"][i];
        EXPECT_EQ(ca["odds"], cb["odds"]) << i;
        // Most thousandths have no exact binary form, so the limits are compared with a tolerance
        // that is relative to the price.
        EXPECT_NEAR(cb["low"].get<double>() * 1000, ca["low"].get<double>(),
                    1e-9 * ca["low"].get<double>())
            << i;
        EXPECT_NEAR(cb["high"].get<double>() * 1000, ca["high"].get<double>(),
                    1e-9 * ca["high"].get<double>())
            << i;
    }
}

TEST(QuestionCommand, AllPrintsEveryQuestionAsJsonLines) {
    TempDir dir;
    std::vector<std::int32_t> closes = Walk(13, 100);
    for (int line = 20; line <= 80; ++line) {
        closes[static_cast<std::size_t>(line - 1)] = 2000;  // windows 90..140 see no movement
    }
    const auto file = dir.Write("w.dat", WeeklyFileText(closes)).string();
    // The command must succeed although some windows give no question; those are passed over and
    // don't end the listing.
    const CommandRun all = Velmora({"question", file, "--all"});
    ASSERT_EQ(all.status, 0) << all.err;
    std::istringstream lines(all.out);
    std::vector<int> ends;
    for (std::string line; std::getline(lines, line);) {
        const nlohmann::json q = nlohmann::json::parse(line);
        ends.push_back(q["end_line"].get<int>());
        // Each line of the listing must equal what the command prints for that end alone, so the
        // two ways to ask can't drift apart.
        const CommandRun one =
            Velmora({"question", file, "--end", std::to_string(ends.back()), "--json"});
        EXPECT_EQ(nlohmann::json::parse(one.out), q);
    }
    // Window e shows lines e - 60 to e - 10; they hold a change from e = 91 on
    // (line 81 moves) and before e = 80 (line 19 moves).
    std::vector<int> expected;
    for (int e = 61; e <= 100; ++e) {
        if (e <= 79 || e >= 91) {
            expected.push_back(e);
        }
    }
    EXPECT_EQ(ends, expected);
}

// Status 2 stands for a call that is wrong in itself or asks for an end the file doesn't have.
// Status 1 stands for files that can't give a question, here one that is missing and one without
// movement.
TEST(QuestionCommand, RefusesBadCalls) {
    TempDir dir;
    std::vector<std::int32_t> closes = Walk(14, 80);
    const auto file = dir.Write("w.dat", WeeklyFileText(closes)).string();
    // Eighty equal closes are long enough for a question but show no movement to base the odds on.
    closes.assign(80, 3000);
    const auto flat = dir.Write("flat.dat", WeeklyFileText(closes)).string();
    // The views below point into these, which must outlive the table.
    const std::string none = (dir.path() / "none.dat").string();
    const std::string png = (dir.path() / "x.png").string();
    struct Case {
        std::vector<std::string_view> args;
        int status;
    };
    // The file has 80 lines, so 60 and 81 lie just outside the valid ends 61 to 80. --end and
    // --all exclude each other, yet one of them is required.
    const Case cases[] = {
        {{"question", file, "--end", "60"}, 2},
        {{"question", file, "--end", "81"}, 2},
        {{"question", file, "--end", "x"}, 2},
        {{"question", file, "--end", "70", "--all"}, 2},
        {{"question", file}, 2},
        {{"question", flat, "--end", "70"}, 1},
        {{"question", none, "--end", "70"}, 1},
        {{"question", "--code", "not-a-code"}, 2},
        {{"chart", file, "--trainer", "-o", png}, 2},
        {{"chart", file, "--answer", "--end", "70", "-o", png}, 2},
        {{"chart", flat, "--trainer", "--end", "70", "-o", png}, 1},
    };
    for (const Case& c : cases) {
        const CommandRun run = Velmora(c.args);
        // Each case has at least two arguments, so args[1] exists.
        EXPECT_EQ(run.status, c.status) << c.args[1] << " " << c.args.back() << ": " << run.err;
        EXPECT_FALSE(run.err.empty());
    }
    // The same file with a valid end is accepted, which shows that the refusals above come from
    // the arguments and not from the file.
    EXPECT_EQ(Velmora({"question", file, "--end", "70"}).status, 0);
}

// A data folder of two stocks of 120 weeks each.
void WriteTwoStocks(const TempDir& dir) {
    std::string master;
    // The code also serves as the seed, so the two stocks get different walks. Each gets a file
    // named after its code and market and one line in the master list.
    for (const std::string code : {"1111", "2222"}) {
        dir.Write("W" + code + "TSE.dat", WeeklyFileText(Walk(std::stoul(code), 120), code));
        master += "-0001," + code + ",N,R,TSE,S,M,T\r\n";
    }
    dir.Write("MMst.dat", master);
}

TEST(QuestionCommand, CodeListsTheRoundsWindowsOfItsFolderOnly) {
    TempDir dir;
    WriteTwoStocks(dir);
    const trainer::WindowPool pool = trainer::WindowPool::FromDataFolder(dir.path());
    // A challenge code carries the round's seed together with a fingerprint of the folder's price
    // files. The first decides which windows are drawn, the second on which folder the code is
    // accepted.
    const std::string code = trainer::EncodeChallengeCode(4242, pool.Fingerprint());
    const CommandRun run = Velmora({"question", "--code", code, "--data-dir", dir.path().string()});
    ASSERT_EQ(run.status, 0) << run.err;
    std::string expected;
    // The expected text is built from the same pool and the same draw, so the order of the windows
    // is checked as well.
    for (const int i : trainer::RoundWindows(4242, pool.WindowCount())) {
        const trainer::WindowRef w = pool.Window(i);
        expected += pool.Stock(w.stock).stock.code + " TSE " + std::to_string(w.endLine) + "\n";
    }
    EXPECT_EQ(run.out, expected);
    EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 10);

    // Another fingerprint with the same seed stands for a code made on other price files. It must
    // be refused, since the same seed would draw different windows there.
    const std::string foreign = trainer::EncodeChallengeCode(4242, pool.Fingerprint() + 1);
    const CommandRun refused =
        Velmora({"question", "--code", foreign, "--data-dir", dir.path().string()});
    EXPECT_EQ(refused.status, 1);
    EXPECT_NE(refused.err.find("other price files"), std::string::npos);
}

// A FIFO in place of the master list or of a listed price file is not
// waited on: the check names it, and so does the listing for the master
// list; the listing plays the other stock's windows past a price file.
TEST(QuestionCommand, AMasterListOrPriceFileThatIsAFifoIsNotWaitedOn) {
    for (const std::string name : {"MMst.dat", "W2222TSE.dat"}) {
        SCOPED_TRACE(name);
        TempDir dir;
        // The folder is first written complete and then one file is swapped for a FIFO, so nothing
        // else in it can cause the messages.
        WriteTwoStocks(dir);
        const std::filesystem::path fifo = dir.path() / name;
        std::filesystem::remove(fifo);
        ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
        const std::string folder = dir.path().string();
        // Opening a FIFO to read normally blocks until someone opens it to write, and nobody does
        // here. Without a limit on the time, a command that waited would hang the whole test run.
        const CommandRun check = testing::WithinAMinute(
            [&] {
                return Velmora({"check", folder});
            },
            fifo);
        EXPECT_NE(check.status, 0);
        // The check reports its findings on standard output, while the listing's refusal below is
        // looked for in the error output.
        EXPECT_NE(check.out.find(name + ": Cannot open file: it is not a regular file"),
                  std::string::npos)
            << check.out;
        const CommandRun listing = testing::WithinAMinute(
            [&] {
                return Velmora({"question", "--today", "--data-dir", folder});
            },
            fifo);
        // Without the master list no stock is known, so the listing has to fail. Without one price
        // file the other stock still has enough windows for a round, so it succeeds and names only
        // 1111.
        if (name == "MMst.dat") {
            EXPECT_NE(listing.status, 0);
            EXPECT_NE(listing.err.find("not a regular file (file " + fifo.string()),
                      std::string::npos)
                << listing.err;
        } else {
            EXPECT_EQ(listing.status, 0) << listing.err;
            EXPECT_EQ(listing.out.find("2222"), std::string::npos) << listing.out;
            EXPECT_NE(listing.out.find("1111 TSE"), std::string::npos) << listing.out;
        }
    }
}

// A FIFO where the pool cache belongs is not waited on: the listing is made
// from the files and says once that the cache was left alone.
TEST(QuestionCommand, ListingsDoNotWaitOnACacheThatIsNoRegularFile) {
    TempDir dir;
    WriteTwoStocks(dir);
    // This run with nothing in the way gives the reference for the listing made beside the FIFO.
    const CommandRun plain = Velmora({"question", "--today", "--data-dir", dir.path().string()});
    ASSERT_EQ(plain.status, 0) << plain.err;
    const std::filesystem::path fifo = dir.path() / std::string(trainer::kPoolCacheName);
    // remove only returns false if there is no such file, so this holds whether or not the first
    // run left a cache.
    std::filesystem::remove(fifo);
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const CommandRun run = testing::WithinAMinute(
        [&] {
            return Velmora({"question", "--today", "--data-dir", dir.path().string()});
        },
        fifo);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, plain.out);
    std::size_t notices = 0;
    // Counts how often the path occurs. Each search starts one character behind the last hit, so
    // the loop moves on and ends when nothing more is found.
    for (std::size_t at = run.err.find(fifo.string()); at != std::string::npos;
         at = run.err.find(fifo.string(), at + 1)) {
        ++notices;
    }
    EXPECT_EQ(notices, 1u) << run.err;
    // The FIFO must still be there: replacing it with a new cache would also have avoided the
    // wait, but would destroy something that isn't the program's.
    EXPECT_TRUE(std::filesystem::is_fifo(fifo));
}

// A cache rewritten with a right checksum but windows past the files' ends:
// no window listed lies beyond its file.
TEST(QuestionCommand, CodeListsNoWindowPastItsFilesEnd) {
    TempDir dir;
    WriteTwoStocks(dir);  // 120 lines each
    // Built as if later, so that the cache keeps the files just written.
    const auto later = std::chrono::system_clock::now() + std::chrono::minutes(1);
    // The pool itself isn't needed here. It is built for the cache it leaves in the folder, which
    // is read back on the next line.
    trainer::WindowPool::FromDataFolder(dir.path(), later);
    trainer::PoolCache cache = trainer::ReadPoolCache(dir.path());
    ASSERT_EQ(cache.size(), 2u);
    // Only this stock's entry is altered; the other stays as it was built, so a round can still be
    // filled with valid windows. WritePoolCache then saves it in the proper form, so the cache
    // isn't turned down as damaged.
    cache.at("W1111TSE.dat").questionEnds = {{61, 60}, {200, 500}};
    trainer::WritePoolCache(dir.path(), cache);
    // The fingerprint is taken after the cache was altered, so the codes made from it fit the
    // folder as it now stands.
    const std::uint64_t fingerprint =
        trainer::WindowPool::FromDataFolder(dir.path(), later).Fingerprint();
    // The altered cache must have survived the building of the pool. Had it been made anew from
    // the files, the rounds below would no longer test anything.
    ASSERT_EQ(trainer::ReadPoolCache(dir.path()), cache);
    // Each seed draws another round, which makes it more likely that a window past the end would
    // turn up if one were in the pool.
    for (std::uint64_t seed = 1; seed <= 5; ++seed) {
        const std::string code = trainer::EncodeChallengeCode(seed, fingerprint);
        const CommandRun run =
            Velmora({"question", "--code", code, "--data-dir", dir.path().string()});
        ASSERT_EQ(run.status, 0) << run.err;
        std::istringstream lines(run.out);
        std::string stock;
        std::string market;
        int end = 0;
        int listed = 0;
        // Each line holds code, market and end line; the loop stops when no further three can be
        // read.
        while (lines >> stock >> market >> end) {
            EXPECT_LE(end, 120) << stock << " in round " << code;
            ++listed;
        }
        // A window past the end may not simply be dropped from the output: the round must still
        // have ten.
        EXPECT_EQ(listed, 10) << run.out;
    }
}

TEST(QuestionCommand, TodayPrintsTheCodeOfTheDatesRoundAndItsWindows) {
    TempDir dir;
    WriteTwoStocks(dir);
    const CommandRun run = Velmora({"question", "--today", "--data-dir", dir.path().string()});
    ASSERT_EQ(run.status, 0) << run.err;
    // The first line is the code with 10 characters, one separator and the date with 10, so 21 in
    // all. The length is asserted because the two substr calls after it rely on it.
    const std::string firstLine = run.out.substr(0, run.out.find('\n'));
    ASSERT_EQ(firstLine.size(), 21u) << firstLine;
    const std::string code = firstLine.substr(0, 10);
    const std::string date = firstLine.substr(11);
    // The code is the date's daily seed on this folder, and lists the same windows.
    const auto decoded = trainer::DecodeChallengeCode(code);
    ASSERT_TRUE(decoded);
    // The seed must follow from the printed date alone, so that everyone with the same files gets
    // the same round on that day.
    EXPECT_EQ(decoded->seed, trainer::DailySeed(date));
    const CommandRun listed =
        Velmora({"question", "--code", code, "--data-dir", dir.path().string()});
    ASSERT_EQ(listed.status, 0) << listed.err;
    // After its first line the output must be what --code prints for that code, so a player can
    // pass the code on and get the same windows.
    EXPECT_EQ(run.out, firstLine + "\n" + listed.out);
    // One line for the code and the date, and ten for the windows.
    EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 11);

    // --today and --code both choose the round, so giving both is refused as a wrong call.
    EXPECT_EQ(
        Velmora({"question", "--today", "--code", code, "--data-dir", dir.path().string()}).status,
        2);
    // An empty master list is readable but names no stock, so there is no window to draw and the
    // command fails with status 1.
    TempDir empty;
    empty.Write("MMst.dat", "");
    EXPECT_EQ(Velmora({"question", "--today", "--data-dir", empty.path().string()}).status, 1);
}

}  // namespace
}  // namespace velmora::tools
