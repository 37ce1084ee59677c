/*
 * Turns a stock given as UTF-8 options into a line of the master list. EncodeStockEntry must run
 * first: it converts and checks the texts, and PutStockLine then compares and joins them as CP932
 * bytes without checking them again. PutStockLine scans the whole list before it changes anything,
 * so a name clash throws with the lines untouched.
 */
#include "master/stock_entry.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "master/master_list.h"
#include "platform/comma_fields.h"
#include "platform/encoding.h"
#include "platform/errors.h"

namespace velmora::master {
namespace {

// Rejects bytes that would break a comma-separated line, looking at whole
// CP932 characters so that trail bytes are not mistaken for ASCII.
void CheckFieldText(std::string_view option, std::string_view bytes) {
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        if (platform::IsCp932LeadByte(b)) {
            // Steps over the trail byte as well; a lead byte at the very end just finishes the
            // loop.
            ++i;
            continue;
        }
        if (b == ',') {
            throw platform::DataError(std::string(option) + " must not hold a comma",
                                      {.text = std::string(bytes)});
        }
        // This covers CR and LF, which would split one stock over two lines, and TAB, which
        // separates the columns of the editor's rows.
        if (b < 0x20 || b == 0x7F) {
            throw platform::DataError(std::string(option) + " must not hold a control character",
                                      {.text = std::string(bytes)});
        }
    }
}

std::string Encode(std::string_view option, std::string_view utf8) {
    // Conversion comes first because the check below walks CP932 bytes; the context adds the
    // original text to a conversion error.
    std::string bytes = platform::WithErrorContext({.text = std::string(utf8)},
                                                   [&] { return platform::Utf8ToCp932(utf8); });
    CheckFieldText(option, bytes);
    return bytes;
}

std::optional<std::string> EncodeOptional(std::string_view option,
                                          const std::optional<std::string>& utf8) {
    // Absent and empty differ: in an update, an absent text keeps the old field, while an empty
    // one overwrites it.
    if (!utf8) {
        return std::nullopt;
    }
    return Encode(option, *utf8);
}

// The number after the mark in field 0, or 0 when it is not a plain number.
int ListNumber(std::string_view field0) {
    // At most nine digits may follow the mark, so the largest result, 999999999, fits a 32-bit
    // int. A field with the mark alone counts as 0.
    if (field0.size() < 2 || field0.size() > 10) {
        return 0;
    }
    int number = 0;
    for (const char c : field0.substr(1)) {
        if (c < '0' || c > '9') {
            return 0;
        }
        // For "-0012" the digits give 0, 0, 1 and then 1 * 10 + 2 = 12.
        number = number * 10 + (c - '0');
    }
    return number;
}

// Joins without quoting or escaping, so a comma inside a field would shift every field after it;
// CheckFieldText keeps commas out of new texts.
std::string JoinFields(const std::vector<std::string>& fields) {
    std::string line;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) {
            line += ',';
        }
        line += fields[i];
    }
    return line;
}

}  // namespace

StockEntry EncodeStockEntry(const StockEntry& utf8) {
    // The initializers run in order, so when several texts are bad, the error names the first one,
    // starting with the code.
    StockEntry out{.code = Encode("--code", utf8.code),
                   .market = Encode("--market", utf8.market),
                   .name = Encode("--name", utf8.name),
                   .reading = EncodeOptional("--reading", utf8.reading),
                   .sector = EncodeOptional("--sector", utf8.sector),
                   .memo = EncodeOptional("--memo", utf8.memo),
                   .marketName = EncodeOptional("--market-name", utf8.marketName)};
    for (const auto& [option, text] :
         {std::pair{"--code", &out.code}, std::pair{"--market", &out.market},
          std::pair{"--name", &out.name}}) {
        if (text->empty()) {
            throw platform::DataError(std::string(option) + " must not be empty");
        }
    }
    // Code and market become part of the weekly file's name, so they must pass the same check that
    // WeeklyFilePath makes.
    platform::CheckFileNamePart(out.code);
    platform::CheckFileNamePart(out.market);
    return out;
}

StockRow PutStockLine(std::vector<std::string>& lines, const StockEntry& stock) {
    const std::string weeklyName = stock.code + stock.market;
    std::vector<std::string> fields;
    int lastNumber = 0;
    std::optional<std::size_t> match;
    for (std::size_t row = 0; row < lines.size(); ++row) {
        platform::SplitCommaFields(lines[row], fields);
        // Done before the length test, so lines too short to name a stock still count towards the
        // highest list number.
        lastNumber = std::max(lastNumber, ListNumber(fields[0]));
        if (fields.size() <= kFieldMarket) {
            continue;
        }
        const std::string& code = fields[kFieldCode];
        const std::string& market = fields[kFieldMarket];
        if (code == stock.code && market == stock.market) {
            // Keeps the first matching row when a stock is listed twice. The scan goes on after a
            // match, because a later row may still clash over the weekly file name.
            match = match.value_or(row);
        } else if (code + market == weeklyName) {
            throw platform::DataError("The weekly file W" + platform::Cp932ToUtf8(weeklyName) +
                                      ".dat already belongs to row " + std::to_string(row) +
                                      " (code \"" + platform::Cp932ToUtf8(code) + "\", market \"" +
                                      platform::Cp932ToUtf8(market) + "\")");
        }
    }
    if (match) {
        // Split again, because after the scan fields holds the last line of the list, not the
        // matching one.
        platform::SplitCommaFields(lines[*match], fields);
        // Pads a short line with empty fields so that the indexes below exist; max keeps a longer
        // line from being cut.
        fields.resize(std::max<std::size_t>(fields.size(), kEditorFieldCount));
        fields[kFieldName] = stock.name;
        auto replace = [&fields](int index, const std::optional<std::string>& text) {
            if (text) {
                fields[static_cast<std::size_t>(index)] = *text;
            }
        };
        replace(kFieldReading, stock.reading);
        replace(kFieldSector, stock.sector);
        replace(kFieldMemo, stock.memo);
        replace(kFieldMarketName, stock.marketName);
        lines[*match] = JoinFields(fields);
        return {static_cast<int>(*match), false};
    }
    char number[16];
    // With 12 as the highest number this gives "-0013". Four digits are a minimum, so 12345 is
    // followed by "-12346", and even ten digits with the mark and the final NUL fit the buffer.
    std::snprintf(number, sizeof number, "%c%04d", kMarkOpen, lastNumber + 1);
    // The order here sets the field positions 0 to 7, so it must agree with the kField constants
    // used for updates.
    lines.push_back(JoinFields({number, stock.code, stock.name, stock.reading.value_or(""),
                                stock.market, stock.sector.value_or(""), stock.memo.value_or(""),
                                stock.marketName.value_or(stock.market)}));
    return {static_cast<int>(lines.size()) - 1, true};
}

}  // namespace velmora::master
