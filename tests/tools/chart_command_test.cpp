/*
 * Runs the chart command and checks its exit status, its error text and the PNG it writes. The
 * expected picture comes from calling the drawing code directly: the same weekly file is loaded,
 * its indicators are computed and the chart is drawn into a bitmap, which must equal the decoded
 * PNG pixel for pixel. The command runs inside the test process with string streams, except in the
 * font test, which starts the built program so that it can have its own environment. Arguments are
 * string views, so the strings and paths behind them must outlive each call.
 */
#include <gtest/gtest.h>

#include <png.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "chart/draw_chart.h"
#include "draw/bitmap.h"
#include "market/indicators.h"
#include "market/weekly_file.h"
#include "temp_dir.h"
#include "tools/velmora-data/commands.h"

namespace velmora::tools {
namespace {

struct ChartRun {
    int status;
    std::string err;
};

// Puts the subcommand name in front, so callers pass only what follows "chart". Standard output is
// captured and then dropped: a test that needs it calls RunVelmoraData itself.
ChartRun Chart(std::vector<std::string_view> args) {
    args.insert(args.begin(), "chart");
    std::ostringstream out;
    std::ostringstream err;
    const int status = RunVelmoraData(args, {out, err});
    return {status, err.str()};
}

// 160 weeks of a zigzag, enough for every indicator.
std::string WeeklyText() {
    std::string text;
    for (int i = 0; i < 160; ++i) {
        // The two remainders have different periods, so the close moves up and down between 940
        // and 1320. For i = 50 it is 1000 + 16 * 20 - 0 = 1320, for i = 34 it is 1000 + 0 - 60 =
        // 940. High is always 30 above the close and low 40 below it, so every week is consistent.
        const int close = 1000 + (i % 17) * 20 - (i % 5) * 15;
        text += "x,y,2008/" + std::to_string(i) + "," + std::to_string(close - 10) + "," +
                std::to_string(close + 30) + "," + std::to_string(close - 40) + "," +
                std::to_string(close) + "," + std::to_string(5000 + 300 * (i % 11)) + "\r\n";
    }
    return text;
}

draw::Bitmap ReadPng(const std::filesystem::path& file) {
    png_image image{};
    // libpng's simplified reader needs a zeroed structure with the version set before the first
    // call.
    image.version = PNG_IMAGE_VERSION;
    // EXPECT and not ASSERT, because GoogleTest's ASSERT macros return without a value and cannot
    // be used in a function that returns a bitmap.
    EXPECT_NE(png_image_begin_read_from_file(&image, file.c_str()), 0);
    // The format has to be chosen between the two read calls: the buffer size below depends on it,
    // and the second call converts the pixels to it, whatever the file stores.
    image.format = PNG_FORMAT_RGB;
    std::vector<png_byte> rgb(PNG_IMAGE_SIZE(image));
    EXPECT_NE(png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr), 0);
    draw::Bitmap bitmap(static_cast<int>(image.width), static_cast<int>(image.height));
    for (int y = 0; y < bitmap.height(); ++y) {
        for (int x = 0; x < bitmap.width(); ++x) {
            // Three bytes per pixel and no padding between rows, as the row stride of 0 asks for.
            // With a width of 510, pixel x = 2, y = 1 starts at byte (510 + 2) * 3 = 1536.
            const std::size_t at = (static_cast<std::size_t>(y) * bitmap.width() + x) * 3;
            bitmap.SetPixel(x, y, draw::Color(rgb[at], rgb[at + 1], rgb[at + 2]));
        }
    }
    return bitmap;
}

// What the game screen draws for the file with empty stakes.
draw::Bitmap GameChart(const std::filesystem::path& file, int shown,
                       const market::IndicatorToggles& toggles, const std::string& stock) {
    // Loading comes first because the indicators are computed from the loaded weeks and stored
    // back into them.
    market::Weeks weeks;
    market::LoadWeeklyFile(file, weeks);
    market::ComputeIndicators(weeks);
    draw::Bitmap bitmap;
    chart::DrawChart(bitmap, weeks, shown, toggles, {stock, "", ""}, market::ClassicBandsFor(weeks),
                     market::BoardState{});
    return bitmap;
}

TEST(ChartCommand, DrawsWhatTheGameScreenDraws) {
    velmora::testing::TempDir dir;
    const auto weekly = dir.Write("W1T.dat", WeeklyText());
    // Pairs the command's options with the arguments GameChart needs for the same picture. The
    // title is given twice in different encodings: UTF-8 in the options, Shift-JIS bytes in stock,
    // so the last case also checks the conversion.
    struct Case {
        const char* name;
        std::vector<std::string_view> options;
        int shown;
        market::IndicatorToggles toggles;
        std::string stock;
    };
    // Starts from nothing ticked, so that exactly these five are on. The command line names the
    // same five in another order and partly by short names, such as sk for stochastics and vr for
    // volumeRatio.
    market::IndicatorToggles oscillators = market::IndicatorToggles::None();
    for (const std::string_view key :
         {"candles", "psychoLine", "volumeRatio", "rsi", "stochastics"}) {
        oscillators.Set(market::IndicatorIndex(key), true);
    }
    const std::vector<Case> cases{
        {"defaults", {}, 140, market::IndicatorToggles{}, ""},
        {"answer with oscillators",
         {"--shown", "150", "--indicators", "candles,rsi,sk,vr,psycho"},
         150,
         oscillators,
         ""},
        {"nothing ticked, a title",
         {"--indicators", "none", "--stock", "7203 トヨタ"},
         140,
         market::IndicatorToggles::None(),
         "7203 \x83\x67\x83\x88\x83\x5E"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case writes to the same path, so from the second case on the command also has to
        // replace an existing file.
        const auto png = dir.path() / "chart.png";
        std::vector<std::string_view> args{weekly.native(), "-o", png.native()};
        args.insert(args.end(), c.options.begin(), c.options.end());
        const ChartRun run = Chart(args);
        // Stops here on failure, since the file could still hold the picture of the case before.
        ASSERT_EQ(run.status, 0) << run.err;
        const draw::Bitmap written = ReadPng(png);
        EXPECT_EQ(written.width(), 510);
        EXPECT_EQ(written.height(), 360);
        EXPECT_EQ(written, GameChart(weekly, c.shown, c.toggles, c.stock));
    }
}

TEST(ChartCommand, BadCallsAndUnusableFiles) {
    velmora::testing::TempDir dir;
    const auto weekly = dir.Write("W1T.dat", WeeklyText());
    const auto bad = dir.Write("W2T.dat", "x,y,2008/01/07,100,abc,90,110,500\r\n");
    // Kept as named strings because the cases below store only views of them.
    const std::string png = (dir.path() / "out.png").string();
    const std::string nowhere = (dir.path() / "missing" / "out.png").string();
    const std::string missing = (dir.path() / "W9T.dat").string();
    // Special files in the test's own folder; they must stay what they are.
    const std::string fifo = (dir.path() / "fifo.png").string();
    const std::string device = (dir.path() / "null.png").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    // The result is kept and not asserted, so the other cases still run where the node cannot be
    // made.
    const bool haveDevice = ::mknod(device.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;
    struct Case {
        const char* name;
        std::vector<std::string_view> args;
        int status;
        std::string message;  // part of the error output
    };
    market::IndicatorToggles oscillators = market::IndicatorToggles::None();
    for (const std::string_view key :
         {"candles", "psychoLine", "volumeRatio", "rsi", "stochastics"}) {
        oscillators.Set(market::IndicatorIndex(key), true);
    }
    // Status 2 stands for a call that is wrong in itself, status 1 for a well-formed call whose
    // input or output file cannot be used. Weeks 0 and 151 lie just outside the accepted range;
    // 150 is accepted in the test above. "14x" must be refused and not read as 14.
    const std::vector<Case> cases{
        {"no output", {weekly.native()}, 2, "usage"},
        {"unknown indicator",
         {weekly.native(), "-o", png, "--indicators", "candles,macd"},
         2,
         "--indicators"},
        {"week 0", {weekly.native(), "-o", png, "--shown", "0"}, 2, "--shown"},
        {"week 151", {weekly.native(), "-o", png, "--shown", "151"}, 2, "--shown"},
        {"not a number", {weekly.native(), "-o", png, "--shown", "14x"}, 2, "--shown"},
        {"missing file", {missing, "-o", png}, 1, "W9T.dat"},
        {"bad number in the file", {bad.native(), "-o", png}, 1, "abc"},
        {"unwritable output", {weekly.native(), "-o", nowhere}, 1, "out.png"},
        {"empty output name",
         {weekly.native(), "-o", ""},
         2,
         "-o was given an empty file name: give the file to write"},
        {"a FIFO", {weekly.native(), "-o", fifo}, 1, "it is a FIFO, not a regular file"},
        {"a device node", {weekly.native(), "-o", device}, 1, "it is a device, not a regular file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // args[2] is the name after -o, because "chart" is added only later. The size is tested
        // first since the case without output has a single argument.
        if (c.args.size() > 2 && c.args[2] == device && !haveDevice) {
            continue;  // making a device node needs root
        }
        const ChartRun run = Chart(c.args);
        EXPECT_EQ(run.status, c.status);
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    }
    // Every case that names this output must fail before anything is left under that name.
    EXPECT_FALSE(std::filesystem::exists(png));
    EXPECT_TRUE(std::filesystem::is_fifo(fifo));
    if (haveDevice) {
        EXPECT_TRUE(std::filesystem::is_character_file(device));
    }
}

TEST(ChartCommand, DashWritesToStandardOutputAndALinkKeepsItsPlace) {
    velmora::testing::TempDir dir;
    const auto weekly = dir.Write("W1T.dat", WeeklyText());
    std::ostringstream out;
    std::ostringstream err;
    const std::vector<std::string_view> toStdout{"chart", weekly.native(), "-o", "-"};
    ASSERT_EQ(RunVelmoraData(toStdout, {out, err}), 0) << err.str();
    EXPECT_TRUE(out.str().starts_with("\x89PNG\r\n"));
    // The one entry is the weekly file, so this count has to be taken before real.png and the link
    // are made.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()),
                            std::filesystem::directory_iterator()),
              1);  // no file named "-"

    const auto target = dir.Write("real.png", "old");
    const auto link = dir.path() / "chart.png";
    // The relative target is resolved from the link's own folder, so it leads to the real.png
    // written above.
    std::filesystem::create_symlink("real.png", link);
    const std::vector<std::string_view> toLink{"chart", weekly.native(), "-o", link.native()};
    ASSERT_EQ(RunVelmoraData(toLink, {out, err}), 0) << err.str();
    // Renaming a finished file over the link would replace it with a regular file; the output has
    // to go to the link's target.
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    // out still holds the first run's bytes. Had the second run printed anything there, the two
    // would differ.
    EXPECT_EQ(dir.Read("real.png"), out.str());  // the same PNG as on standard output
}

TEST(ChartCommand, WithoutFontsItNamesTheFaceAndThePackageAndExitsWithTwo) {
    velmora::testing::TempDir dir;
    const auto weekly = dir.Write("W1T.dat", WeeklyText());
    // A Fontconfig configuration that knows no font folder: no font at all.
    const auto config = dir.Write(
        "fonts.conf", "<?xml version=\"1.0\"?>\n<fontconfig>\n<cachedir>" +
                          (dir.path() / "cache").string() + "</cachedir>\n</fontconfig>\n");
    const auto png = dir.path() / "out.png";
    const auto errFile = dir.path() / "err.txt";
    // The variable is set for the child process alone, and single quotes keep the shell from
    // splitting paths at spaces.
    const std::string command = "FONTCONFIG_FILE='" + config.string() + "' '" +
                                VELMORA_DATA_PROGRAM + "' chart '" + weekly.string() + "' -o '" +
                                png.string() + "' 2>'" + errFile.string() + "'";
    const int status = std::system(command.c_str());
    // std::system returns a wait status, and WEXITSTATUS has a meaning only after a normal exit.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 2);
    const std::string err = dir.Read("err.txt");
    EXPECT_NE(
        err.find("velmora-data chart: could not run: No font found for the Japanese gothic face"),
        std::string::npos)
        << err;
    EXPECT_NE(err.find("MS Gothic"), std::string::npos) << err;
    EXPECT_NE(err.find("fonts-ipafont-gothic"), std::string::npos) << err;
    // The C++ runtime prints this word when an exception escapes, so its absence shows that the
    // error was caught and reported.
    EXPECT_EQ(err.find("terminate"), std::string::npos) << err;
    EXPECT_FALSE(std::filesystem::exists(png));
}

}  // namespace
}  // namespace velmora::tools
