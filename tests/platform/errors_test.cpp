/*
 * Checks that an error thrown with a field and text gains file and line from the WithErrorContext
 * around it, while summary() keeps the bare message.
 */
#include "platform/errors.h"

#include <gtest/gtest.h>

namespace velmora::platform {
namespace {

TEST(Error, MessageNamesFileLineFieldAndText) {
    try {
        WithErrorContext({.file = "W7203T.dat", .line = 12}, []() -> int {
            throw ConversionError("Not a number", {.field = 4, .text = "12a"});
        });
        FAIL();
    } catch (const ConversionError& e) {
        EXPECT_STREQ(e.what(), "Not a number (file W7203T.dat, line 12, field 4, text \"12a\")");
        EXPECT_EQ(e.summary(), "Not a number");
    }
}

}  // namespace
}  // namespace velmora::platform
