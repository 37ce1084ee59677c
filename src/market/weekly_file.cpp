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

namespace {

// PriceDigitsOf a line with no point and no exponent, as most are: its
// prices have no fraction, and a whole number's digits are counted without
// the general grammar. A field that is not one counts for nothing, as there.
platform::DecimalDigits WholeLineDigits(std::string_view line) {
    // One pass over the bytes of fields 3 to 6: blanks, a sign, digits,
    // blanks, each part optional but the digits.
    enum class Part { Before, Digits, After, NoNumber };
    int most = 0;
    int field = 0;
    int digits = 0;         // after the leading zeros
    bool anyDigit = false;  // zeros included
    Part part = Part::Before;
    const auto close = [&] {
        if (field >= 3 && anyDigit && part != Part::NoNumber) {
            most = std::max(most, digits);
        }
    };
    for (const char c : line) {
        if (c == ',') {
            close();
            if (++field > 6) {
                return {.integer = most, .fraction = 0};
            }
            digits = 0;
            anyDigit = false;
            part = Part::Before;
            continue;
        }
        if (field < 3 || part == Part::NoNumber) {
            continue;
        }
        if (c >= '0' && c <= '9') {
            part = part == Part::After ? Part::NoNumber : Part::Digits;
            digits += (digits > 0 || c != '0') ? 1 : 0;
            anyDigit = true;
        } else if (c == ' ') {
            part = part == Part::Digits ? Part::After : part;
        } else if ((c == '+' || c == '-') && part == Part::Before && !anyDigit) {
            part = Part::Digits;  // a sign, then only digits
            anyDigit = false;
        } else {
            part = Part::NoNumber;
        }
    }
    close();
    return {.integer = most, .fraction = 0};
}

}  // namespace

platform::DecimalDigits PriceDigitsOf(std::string_view line,
                                      std::vector<std::string_view>& fields) {
    if (std::none_of(line.begin(), line.end(),
                     [](char c) { return c == '.' || c == 'e' || c == 'E'; })) {
        return WholeLineDigits(line);
    }
    platform::DecimalDigits most;
    platform::SplitCommaFieldViews(line, fields);
    for (std::size_t field = 3; field <= 6 && field < fields.size(); ++field) {
        // Only a long text can be a float printed in full.
        const std::string_view text = fields[field];
        const platform::DecimalDigits digits =
            text.size() < platform::kBinaryNoiseDigits
                ? platform::DigitsOf(text)
                : platform::DigitsOf(platform::WithoutBinaryNoise(text));
        most.fraction = std::max(most.fraction, digits.fraction);
        most.integer = std::max(most.integer, digits.integer);
    }
    return most;
}

int PriceDecimalsFor(platform::DecimalDigits most) {
    return std::clamp(std::min(most.fraction, kMostPriceDigits - most.integer), 0,
                      kMostPriceDecimals);
}

int WeeklyFileDecimals(std::span<const std::string_view> lines) {
    // Every line counts for the highest price, whole ones and whatever their
    // other fields hold.
    platform::DecimalDigits most;
    std::vector<std::string_view> fields;
    for (const std::string_view line : lines) {
        const platform::DecimalDigits digits = PriceDigitsOf(line, fields);
        most.fraction = std::max(most.fraction, digits.fraction);
        most.integer = std::max(most.integer, digits.integer);
    }
    return PriceDecimalsFor(most);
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
    const std::string bytes = platform::ReadRegularFileBytes(file);
    if (platform::LooksLikeUtf16(bytes)) {
        // Read as Shift-JIS it would fail on its first line with a puzzling message.
        throw platform::DataError("This file is UTF-16; save it as Shift-JIS",
                                  {.file = file.string()});
    }
    LoadWeeklyText(bytes, file, weeks);
}

}  // namespace velmora::market
