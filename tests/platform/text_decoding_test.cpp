/*
 * Checks the decoding of CP932 and UTF-8 bytes into code points. The two whole-text decoders put
 * U+FFFD in place of bad bytes, while DecodeUtf8Sequence reads just the front of its input and
 * returns nullopt if that is malformed. DecodeCp932 is tested against fixed answers first and then
 * against the longer route through Cp932ToUtf8, so the two routes must also agree on bad input.
 */
#include "platform/text_decoding.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/encoding.h"

namespace velmora::platform {
namespace {

TEST(TextDecodingTest, CodePointsOfEachCharacterSet) {
    struct Case {
        const char* name;
        // A function pointer, so that cases for both decoders share one table and one loop.
        std::u32string (*decode)(std::string_view);
        std::string bytes;
        std::u32string expected;
    };
    // In UTF-8 each bad byte gives its own U+FFFD: the cut pair E3 81 gives two, and the surrogate
    // ED A0 80 gives three.
    const std::vector<Case> cases{
        {"cp932 ascii", DecodeCp932, "x8 +30%", U"x8 +30%"},
        {"cp932 title", DecodeCp932, "\x8F\x54\x91\xAB(", U"週足("},
        {"cp932 half-width katakana", DecodeCp932, "\xB1", U"ｱ"},
        {"cp932 cut character", DecodeCp932, "A\x82", U"A\uFFFD"},
        {"cp932 unused bytes", DecodeCp932, "\xFF", U"\uFFFD"},
        {"utf-8 mixed", DecodeUtf8, "a☆あ", U"a☆あ"},
        {"utf-8 four bytes", DecodeUtf8, "\xF0\x9F\x98\x80", U"\U0001F600"},
        {"utf-8 cut sequence", DecodeUtf8, "\xE3\x81", U"\uFFFD\uFFFD"},
        {"utf-8 overlong slash", DecodeUtf8, "\xC0\xAF", U"\uFFFD\uFFFD"},
        {"utf-8 surrogate", DecodeUtf8, "\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},
        {"utf-8 stray continuation", DecodeUtf8, "\x80z", U"\uFFFDz"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.decode(c.bytes), c.expected);
    }
}

// Straight to code points gives what a detour through UTF-8 gives, bad bytes
// and all.
TEST(TextDecodingTest, Cp932StraightMatchesTheDetourThroughUtf8) {
    // The text with a NUL states its length of 5, because a string built from the bare literal
    // would stop after the first byte.
    const std::vector<std::string> texts{
        "",
        "plain",
        "\x83\x65\x83\x58\x83\x67",           // テスト
        "\x81\x99\x81\x99Game Over\x81\x99",  // ☆☆Game Over☆
        "\x95\x5C\x8E\xA6",                   // 0x5C as a trail byte
        "\x87\x40\xED\x40\xFA\x40",           // NEC and IBM extensions
        "\xA1\xDF",                           // half-width katakana
        "\x82",                               // a lead byte at the end
        "\x82\x20\x82\xA0",                   // a lead byte before a space
        "\x80\xA0\xFD\xFE\xFF",               // bytes CP932 never uses
        std::string("a\0b\x82\xA0", 5),       // a NUL byte
        "\xF0\x40\xF9\xFC",                   // user-defined area
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(::testing::PrintToString(text));
        EXPECT_EQ(DecodeCp932(text), DecodeUtf8(Cp932ToUtf8(text)));
    }
    // Every two-byte combination, in one text each.
    for (int lead = 0x80; lead <= 0xFF; ++lead) {
        std::string text;
        for (int trail = 0x00; trail <= 0xFF; ++trail) {
            text += static_cast<char>(lead);
            text += static_cast<char>(trail);
        }
        SCOPED_TRACE(lead);
        EXPECT_EQ(DecodeCp932(text), DecodeUtf8(Cp932ToUtf8(text)));
    }
}

TEST(TextDecodingTest, Utf8SequenceAtTheFront) {
    struct Case {
        std::string bytes;
        std::optional<Utf8Sequence> expected;
    };
    // length counts only the bytes used, so "az" gives 1 and the rest is ignored. E0 9F BF would
    // be U+07FF, which fits in two bytes, and F8 does not start a valid UTF-8 sequence.
    const std::vector<Case> cases{
        {"", std::nullopt},
        {"az", Utf8Sequence{U'a', 1}},
        {"\xC3\xA9!", Utf8Sequence{U'é', 2}},
        {"\xE3\x81\x82", Utf8Sequence{U'あ', 3}},
        {"\xF4\x8F\xBF\xBF", Utf8Sequence{U'\U0010FFFF', 4}},
        {"\xF4\x90\x80\x80", std::nullopt},  // past U+10FFFF
        {"\xE0\x9F\xBF", std::nullopt},      // overlong
        {"\xF8\x88\x80\x80\x80", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.bytes));
        const std::optional<Utf8Sequence> got = DecodeUtf8Sequence(c.bytes);
        // ASSERT stops the test on a mismatch, so that the lines below do not read an empty
        // expected value.
        ASSERT_EQ(got.has_value(), c.expected.has_value());
        if (got) {
            EXPECT_EQ(got->codePoint, c.expected->codePoint);
            EXPECT_EQ(got->length, c.expected->length);
        }
    }
}

}  // namespace
}  // namespace velmora::platform
