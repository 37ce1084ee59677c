/*
 * Checks that numbered places in a pattern are filled from a list, and that a lookup asks the
 * installed translator and gives the English text when none is set. A translated pattern may name
 * its places in another order than the English one.
 */
#include "platform/words.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmora::platform {
namespace {

TEST(Fill, PutsEachArgumentInItsPlace) {
    struct Case {
        const char* pattern;
        std::string filled;
    };
    const Case cases[] = {
        {"Question %1 of %2", "Question 3 of 10"},
        {"%2問中%1問目", "10問中3問目"},  // a translation turns the order round
        {"%1%1", "33"},
        {"100%", "100%"},
        {"50% off %3", "50% off %3"},  // no third argument: kept as written
        {"%0 and %a", "%0 and %a"},
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Fill(c.pattern, {"3", "10"}), c.filled) << c.pattern;
    }
}

TEST(Words, GoesThroughTheInstalledTranslatorAndIsEnglishWithout) {
    EXPECT_EQ(Words("TrainerScreen", "Trainer"), "Trainer");
    std::vector<std::string> asked;
    SetTranslator([&asked](const char* context, const char* english) {
        asked.push_back(std::string(context) + "|" + english);
        return std::string(english) == "Trainer" ? std::string("練習") : std::string(english);
    });
    EXPECT_EQ(Words("TrainerScreen", "Trainer"), "練習");
    EXPECT_EQ(Words("Strategies", VELMORA_WORD("Strategies", "hold")), "hold");
    EXPECT_EQ(asked, (std::vector<std::string>{"TrainerScreen|Trainer", "Strategies|hold"}));
    // The installed translator outlives this test and holds a reference to the local asked, so it
    // is taken out before asked goes away.
    SetTranslator({});
    EXPECT_EQ(Words("TrainerScreen", "Trainer"), "Trainer");
}

}  // namespace
}  // namespace velmora::platform
