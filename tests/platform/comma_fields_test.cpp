/*
 * Tests splitting a line at its commas, as strings and as views, and reading one field by its
 * index with an error for a missing one. Quotes and spaces are ordinary characters, and a line
 * with n commas gives n + 1 fields, so an empty line gives one empty field.
 */
#include "platform/comma_fields.h"

#include <gtest/gtest.h>

#include "platform/errors.h"

namespace velmora::platform {
namespace {

TEST(SplitCommaFields, EveryCommaSeparates) {
    const struct {
        const char* line;
        std::vector<std::string> fields;
    } cases[] = {
        {"O", {"O"}},    {"a,,b,", {"a", "", "b", ""}}, {"", {""}},
        {",", {"", ""}}, {"\"a,b\"", {"\"a", "b\""}},   {" x , y", {" x ", " y"}},
    };
    // The vectors are reused between cases, so a split must replace what they held.
    std::vector<std::string> fields{"stale"};
    std::vector<std::string_view> views;
    for (const auto& c : cases) {
        SplitCommaFields(c.line, fields);
        EXPECT_EQ(fields, c.fields) << c.line;
        SplitCommaFieldViews(c.line, views);
        EXPECT_EQ(std::vector<std::string>(views.begin(), views.end()), c.fields) << c.line;
    }
}

TEST(FieldAt, MissingFieldIsAListIndexErrorNamingTheField) {
    const std::vector<std::string> fields{"a", "b"};
    EXPECT_EQ(FieldAt(fields, 1), "b");
    try {
        FieldAt(fields, 5);
        FAIL();
    } catch (const IndexError& e) {
        EXPECT_EQ(e.context().field, 5);
    }
}

}  // namespace
}  // namespace velmora::platform
