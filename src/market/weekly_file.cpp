#include "market/weekly_file.h"

#include <algorithm>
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

int WeeklyFileDecimals(std::span<const std::string_view> lines) {
    int fraction = 0;
    int integer = 0;
    std::vector<std::string_view> fields;
    for (const std::string_view line : lines) {
        // A whole price has no point and no exponent; most files are all whole.
        if (std::none_of(line.begin(), line.end(),
                         [](char c) { return c == '.' || c == 'e' || c == 'E'; })) {
            continue;
        }
        platform::SplitCommaFieldViews(line, fields);
        for (std::size_t field = 3; field <= 6 && field < fields.size(); ++field) {
            // Only a long text can be a float printed in full.
            const std::string_view text = fields[field];
            const platform::DecimalDigits digits =
                text.size() < platform::kBinaryNoiseDigits
                    ? platform::DigitsOf(text)
                    : platform::DigitsOf(platform::WithoutBinaryNoise(text));
            fraction = std::max(fraction, digits.fraction);
            integer = std::max(integer, digits.integer);
        }
    }
    return std::clamp(std::min(fraction, kMostPriceDigits - integer), 0, kMostPriceDecimals);
}

void LoadWeeklyText(std::string_view text, const std::filesystem::path& file, Weeks& weeks,
                    int firstLine, std::optional<int> decimals) {
    const std::vector<std::string_view> lines = platform::SplitTextLineViews(text);
    const int places = decimals ? *decimals : WeeklyFileDecimals(lines);
    weeks.ClearWeeks();
    weeks.SetPriceDecimals(places);

    std::vector<std::string_view> fields;
    int slot = kWeekCount;
    for (int index = static_cast<int>(lines.size()) - 1; index >= 0 && slot >= 1; --index, --slot) {
        // The context is built only on failure: this loop runs for every question.
        try {
            platform::SplitCommaFieldViews(lines[static_cast<std::size_t>(index)], fields);
            Week& week = weeks[slot];
            const auto read = [&fields](int field, auto parse) {
                try {
                    return parse(FieldAt(fields, field));
                } catch (const platform::Error& e) {
                    e.rethrowWith({.field = field});
                }
                throw;  // not reached: rethrowWith always throws
            };
            const auto price = [&](int field) {
                return read(field, [places](std::string_view t) {
                    return platform::ParseRoundedInt(t, places);
                });
            };
            // The order of the stores decides what a failing line leaves behind.
            week.date = std::string(FieldAt(fields, 2));
            week.open = price(3);
            week.close = price(6);
            week.high = price(4);
            week.low = price(5);
            week.volume =
                read(7, [](std::string_view t) { return platform::ParseRoundedUnits(t, 0); });
        } catch (const platform::Error& e) {
            e.rethrowWith({.file = file.string(), .line = firstLine + index});
        }
    }
    bool anyVolume = false;
    bool anyPrice = false;
    for (int week = 1; week <= kWeekCount; ++week) {
        anyVolume = anyVolume || weeks[week].volume > 0;
        anyPrice = anyPrice || weeks[week].priced();
    }
    weeks.SetWithoutVolumes(anyPrice && !anyVolume);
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
