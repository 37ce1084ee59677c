#include "platform/encoding.h"

#include <gtest/gtest.h>

#include "platform/errors.h"

namespace velmora::platform {
namespace {

TEST(Cp932ToUtf8, DecodesShiftJisAndReplacesBadBytes) {
    EXPECT_EQ(Cp932ToUtf8("abc"), "abc");
    EXPECT_EQ(Cp932ToUtf8("\x95\x5C"), "表");
    EXPECT_EQ(Cp932ToUtf8("\xB1\xB2"), "ｱｲ");          // half-width katakana
    EXPECT_EQ(Cp932ToUtf8("a\x81"), "a\xEF\xBF\xBD");  // lead byte at the end
    EXPECT_EQ(Utf8ToCp932("ﾛｰｿｸ一目"), "\xDB\xB0\xBF\xB8\x88\xEA\x96\xDA");
}

TEST(CheckFileNamePart, RejectsWhatCouldLeaveTheFolder) {
    for (const char* ok : {"7203", "T", "", "\x95\x5C", "\x83\x5C", "a.b", "東証"}) {
        EXPECT_NO_THROW(CheckFileNamePart(ok)) << ok;
    }
    for (const char* bad : {"../x", "..", "a/b", "a\\b", "C:", "a\tb", "a\x7F", "\x95", "x\x81"}) {
        EXPECT_THROW(CheckFileNamePart(bad), UnsafeNameError) << bad;
    }
}

}  // namespace
}  // namespace velmora::platform
