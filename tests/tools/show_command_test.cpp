/*
 * Checks the show command, which prints a weekly file as comma-separated slots with their
 * indicators, and the exit statuses of the tool as a whole. Files are written to a temporary
 * folder, and the printed text is compared with values worked out from their prices.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "command_run.h"
#include "temp_dir.h"
#include "tools/velmora-data/commands.h"

namespace velmora::tools {
namespace {

TEST(ShowCommand, PrintsEverySlotWithItsIndicators) {
    velmora::testing::TempDir dir;
    std::string text;
    for (int i = 0; i < 30; ++i) {
        text += "x,y,2004/" + std::to_string(i) + "," + std::to_string(100 + i) + "," +
                std::to_string(110 + i) + "," + std::to_string(90 + i) + "," +
                std::to_string(105 + i) + ",1000\r\n";
    }
    const auto file = dir.Write("W1T.dat", text);
    const CommandRun run = Velmora({"show", file.string()});
    ASSERT_EQ(run.status, 0) << run.err;
    std::istringstream lines(run.out);
    std::string line;
    std::vector<std::string> all;
    while (std::getline(lines, line)) {
        all.push_back(line);
    }
    // A header and 150 slots. The 30 weeks fill the last slots, 121 to 150, so slot 1 is empty and
    // slot 150 holds the week of i = 29 with close 105 + 29 = 134.
    ASSERT_EQ(all.size(), 151u);
    EXPECT_EQ(all[0],
              "Week,Date,Open,High,Low,Close,Volume,ShortAverage,LongAverage,ConversionLine,"
              "BaseLine,LeadingSpan2,LeadingSpan1,LaggingSpan,PsychoLine,VolumeRatio,RSI,SK,SD,"
              "Change,AdjustFactor");
    EXPECT_EQ(all[1], "1,,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,1");
    // Slot 150: closes 105..134 rising by 1, so averages and oscillators are known.
    // Worked by hand: conversion line 115..139, base line 118..139, span 2 from
    // 105..134 of weeks 136..145, SK = 81 / 96.
    EXPECT_EQ(all[150],
              "150,2004/29,129,139,119,134,1000,128,122,127,128,119,122,0,100,100,100,"
              "84,84,1,1");
    // The input lines end in CR LF, and the CR must not get into the output.
    EXPECT_EQ(run.out.find('\r'), std::string::npos);
}

TEST(ShowCommand, BadFileNamesFileLineAndFieldAndFails) {
    velmora::testing::TempDir dir;
    const auto file = dir.Write("W1T.dat", "x,y,d,1,2,3,4,5\r\nx,y,d,1,2,abc,4,5\r\n");
    const CommandRun run = Velmora({"show", file.string()});
    EXPECT_EQ(run.status, 1);
    // The good first line must not be printed before the second one fails.
    EXPECT_TRUE(run.out.empty());
    EXPECT_NE(run.err.find("W1T.dat"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("line 2"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("field 5"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("\"abc\""), std::string::npos) << run.err;
    EXPECT_EQ(Velmora({"show", (dir.path() / "none.dat").string()}).status, 1);
}

TEST(VelmoraData, HelpAndBadCalls) {
    const CommandRun help = Velmora({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("velmora-data show WEEKLY_FILE"), std::string::npos);
    EXPECT_EQ(Velmora({}).status, 2);
    EXPECT_EQ(Velmora({"frobnicate"}).status, 2);
    EXPECT_EQ(Velmora({"show"}).status, 2);
}

}  // namespace
}  // namespace velmora::tools
