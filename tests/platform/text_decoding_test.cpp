#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/text_decoding.h"

namespace velmora::platform {
namespace {

TEST(TextDecodingTest, Cp932) {
    struct Case {
        const char* name;
        std::string bytes;
        std::u32string expected;
    };
    const std::vector<Case> cases{
        {"ascii", "x8 +30%", U"x8 +30%"},      {"title", "\x8F\x54\x91\xAB(", U"週足("},
        {"half-width katakana", "\xB1", U"ｱ"}, {"cut character", "A\x82", U"A\uFFFD"},
        {"unused bytes", "\xFF", U"\uFFFD"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DecodeCp932(c.bytes), c.expected);
    }
}

TEST(TextDecodingTest, Utf8) {
    struct Case {
        const char* name;
        std::string bytes;
        std::u32string expected;
    };
    const std::vector<Case> cases{
        {"mixed", "a☆あ", U"a☆あ"},
        {"four bytes", "\xF0\x9F\x98\x80", U"\U0001F600"},
        {"cut sequence", "\xE3\x81", U"\uFFFD\uFFFD"},
        {"overlong slash", "\xC0\xAF", U"\uFFFD\uFFFD"},
        {"surrogate", "\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},
        {"stray continuation", "\x80z", U"\uFFFDz"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DecodeUtf8(c.bytes), c.expected);
    }
}

}  // namespace
}  // namespace velmora::platform
