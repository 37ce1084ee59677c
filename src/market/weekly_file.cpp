#include "market/weekly_file.h"

#include <string>
#include <vector>

#include "platform/comma_fields.h"
#include "platform/encoding.h"
#include "platform/errors.h"
#include "platform/numbers.h"
#include "platform/text_lines.h"

namespace velmora::market {

using platform::FieldAt;

std::filesystem::path WeeklyFilePath(const std::filesystem::path& dataDir, std::string_view code,
                                     std::string_view market) {
    platform::CheckFileNamePart(code);
    platform::CheckFileNamePart(market);
    std::string name = "W";
    name.append(code).append(market).append(".dat");
    return dataDir / name;
}

void LoadWeeklyText(std::string_view text, const std::filesystem::path& file, Weeks& weeks,
                    int firstLine) {
    const std::vector<std::string_view> lines = platform::SplitTextLineViews(text);
    weeks.ClearWeeks();

    std::vector<std::string_view> fields;
    int slot = kWeekCount;
    for (int index = static_cast<int>(lines.size()) - 1; index >= 0 && slot >= 1; --index, --slot) {
        // The context is built only on failure: this loop runs for every question.
        try {
            platform::SplitCommaFieldViews(lines[static_cast<std::size_t>(index)], fields);
            Week& week = weeks[slot];
            auto number = [&fields](int field) {
                try {
                    return platform::ParseRoundedInt(FieldAt(fields, field));
                } catch (const platform::Error& e) {
                    e.rethrowWith({.field = field});
                }
                throw;  // not reached: rethrowWith always throws
            };
            // The order of the stores decides what a failing line leaves behind.
            week.date = std::string(FieldAt(fields, 2));
            week.open = number(3);
            week.close = number(6);
            week.high = number(4);
            week.low = number(5);
            week.volume = number(7);
        } catch (const platform::Error& e) {
            e.rethrowWith({.file = file.string(), .line = firstLine + index});
        }
    }
}

void LoadWeeklyFile(const std::filesystem::path& file, Weeks& weeks) {
    const std::string bytes = platform::ReadFileBytes(file);
    if (platform::LooksLikeUtf16(bytes)) {
        // Read as Shift-JIS it would fail on its first line with a puzzling message.
        throw platform::DataError("This file is UTF-16; save it as Shift-JIS",
                                  {.file = file.string()});
    }
    LoadWeeklyText(bytes, file, weeks);
}

}  // namespace velmora::market
