/*
 * Checks the conversions between CP932 (Shift-JIS) and UTF-8, and the tests that tell one encoding
 * from another. Expected Japanese text is written as UTF-8 literals and CP932 input as hex
 * escapes, so the cases need this source to be compiled as UTF-8. The file name check takes raw
 * bytes, where a backslash value may be half of a character.
 */
#include "platform/encoding.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/errors.h"
#include "utf16_text.h"

namespace velmora::platform {
namespace {

TEST(Cp932ToUtf8, DecodesShiftJisAndReplacesBadBytes) {
    EXPECT_EQ(Cp932ToUtf8("abc"), "abc");
    // 0x5C alone is a backslash, but here it is the trail byte of one character, so a decoder that
    // went byte by byte would split it.
    EXPECT_EQ(Cp932ToUtf8("\x95\x5C"), "表");
    EXPECT_EQ(Cp932ToUtf8("\xB1\xB2"), "ｱｲ");          // half-width katakana
    EXPECT_EQ(Cp932ToUtf8("a\x81"), "a\xEF\xBF\xBD");  // lead byte at the end
    EXPECT_EQ(Utf8ToCp932("ﾛｰｿｸ一目"), "\xDB\xB0\xBF\xB8\x88\xEA\x96\xDA");
}

TEST(IsValidUtf8, WellFormedSequencesOnly) {
    struct Case {
        const char* name;
        std::string bytes;
        bool valid;
    };
    // F4 8F BF BF and F4 90 80 80 lie on either side of the U+10FFFF limit. C0 AF and E0 80 AF are
    // both longer spellings of the slash 0x2F.
    const Case cases[] = {
        {"empty", "", true},
        {"ascii", "Date,Open", true},
        {"japanese", "日付,始値", true},
        {"four bytes", "\xF0\x9F\x98\x80", true},
        {"largest code point", "\xF4\x8F\xBF\xBF", true},
        {"shift-jis", "\x93\xFA\x95\x74", false},
        {"cut at the end", "a\xE6\x97", false},
        {"overlong", "\xC0\xAF", false},
        {"overlong three bytes", "\xE0\x80\xAF", false},
        {"surrogate", "\xED\xA0\x80", false},
        {"past U+10FFFF", "\xF4\x90\x80\x80", false},
        {"stray continuation", "\x80", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsValidUtf8(c.bytes), c.valid) << c.name;
    }
}

TEST(Utf8OrCp932ToUtf8, KeepsUtf8AndDecodesTheRestAsShiftJis) {
    EXPECT_EQ(Utf8OrCp932ToUtf8("plain"), "plain");
    EXPECT_EQ(Utf8OrCp932ToUtf8("テスト"), "テスト");
    EXPECT_EQ(Utf8OrCp932ToUtf8("\x83\x65\x83\x58\x83\x67"), "テスト");
    // One bad byte is enough to read the whole text as Shift-JIS.
    EXPECT_EQ(Utf8OrCp932ToUtf8("\xE3\x83\x86\x95\x5C"), Cp932ToUtf8("\xE3\x83\x86\x95\x5C"));
}

TEST(CheckFileNamePart, RejectsWhatCouldLeaveTheFolder) {
    // The empty part passes, so this check does not prove that a name is present.
    for (const char* ok : {"7203", "T", "", "\x95\x5C", "\x83\x5C", "a.b", "東証"}) {
        EXPECT_NO_THROW(CheckFileNamePart(ok)) << ok;
    }
    // CP932 trail bytes start at 0x40, so 0x2E, 0x2F and 0x3F after a lead byte still count as
    // themselves.
    for (const char* bad : {"../x", "..", "a/b", "a\\b", "C:", "a\tb", "a\x7F", "\x95", "x\x81",
                            // A lead byte followed by no trail byte must not hide what follows.
                            "\x81/x", "\x81/", "\xE0\x2E\x2E", "\x9F\x3F"}) {
        EXPECT_THROW(CheckFileNamePart(bad), UnsafeNameError) << bad;
    }
}

TEST(LooksLikeUtf16, TellsUtf16FromShiftJisText) {
    using namespace std::string_literals;
    using velmora::testing::Utf16;
    struct Case {
        std::string bytes;
        bool utf16;
    };
    // The s suffix keeps the full length, so the NUL in the middle of a case reaches the function.
    const Case cases[] = {
        {"\xFF\xFE"s + Utf16("-0001,7203", false), true},  // little-endian mark
        {"\xFE\xFF"s + Utf16("-0001,7203", true), true},   // big-endian mark
        {Utf16("-0001,7203,Name\r\n", false), true},       // no mark
        {Utf16("-0001,7203,Name\r\n", true), true},
        {"-0001,7203,\x83\x67\x83\x88\x83\x5E,,TSE\r\n"s, false},  // Shift-JIS
        {"-0001,7203\r\n-0002\0,9999\r\n"s, false},                // one NUL is no UTF-16
        {""s, false},
        {"a"s, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LooksLikeUtf16(c.bytes), c.utf16) << ::testing::PrintToString(c.bytes);
    }
}

}  // namespace
}  // namespace velmora::platform
