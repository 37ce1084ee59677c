#include "import/column_names.h"

#include <array>

namespace velmora::importer {
namespace {

struct KnownName {
    std::string_view name;
    PriceColumn column;
};

// Names as NormalizeColumnName leaves them.
constexpr std::array kKnownNames{
    KnownName{"date", PriceColumn::Date},
    KnownName{"day", PriceColumn::Date},
    KnownName{"datetime", PriceColumn::Date},
    KnownName{"timestamp", PriceColumn::Date},
    KnownName{"trade date", PriceColumn::Date},
    KnownName{"trading date", PriceColumn::Date},
    KnownName{"日付", PriceColumn::Date},
    KnownName{"年月日", PriceColumn::Date},
    KnownName{"日時", PriceColumn::Date},
    KnownName{"取引日", PriceColumn::Date},
    KnownName{"open", PriceColumn::Open},
    KnownName{"opening", PriceColumn::Open},
    KnownName{"open price", PriceColumn::Open},
    KnownName{"opening price", PriceColumn::Open},
    KnownName{"始値", PriceColumn::Open},
    KnownName{"始め値", PriceColumn::Open},
    KnownName{"寄付", PriceColumn::Open},
    KnownName{"寄付き", PriceColumn::Open},
    KnownName{"寄り付き", PriceColumn::Open},
    KnownName{"high", PriceColumn::High},
    KnownName{"high price", PriceColumn::High},
    KnownName{"highest", PriceColumn::High},
    KnownName{"高値", PriceColumn::High},
    KnownName{"最高値", PriceColumn::High},
    KnownName{"low", PriceColumn::Low},
    KnownName{"low price", PriceColumn::Low},
    KnownName{"lowest", PriceColumn::Low},
    KnownName{"安値", PriceColumn::Low},
    KnownName{"最安値", PriceColumn::Low},
    KnownName{"close", PriceColumn::Close},
    KnownName{"closing", PriceColumn::Close},
    KnownName{"close price", PriceColumn::Close},
    KnownName{"closing price", PriceColumn::Close},
    KnownName{"last", PriceColumn::Close},
    KnownName{"終値", PriceColumn::Close},
    KnownName{"終わり値", PriceColumn::Close},
    KnownName{"引値", PriceColumn::Close},
    KnownName{"volume", PriceColumn::Volume},
    KnownName{"vol", PriceColumn::Volume},
    KnownName{"vol.", PriceColumn::Volume},
    KnownName{"shares", PriceColumn::Volume},
    KnownName{"出来高", PriceColumn::Volume},
    KnownName{"売買高", PriceColumn::Volume},
};

constexpr std::string_view kIdeographicSpace = "\xE3\x80\x80";

// Opening and closing brackets of a unit suffix, ASCII and full width.
constexpr std::array<std::pair<std::string_view, std::string_view>, 4> kUnitBrackets{{
    {"(", ")"},
    {"[", "]"},
    {"\xEF\xBC\x88", "\xEF\xBC\x89"},  // （ ）
    {"\xE3\x80\x90", "\xE3\x80\x91"},  // 【 】
}};

std::string_view TrimNameBlanks(std::string_view text) {
    bool changed = true;
    while (changed && !text.empty()) {
        changed = false;
        if (text.front() == ' ' || text.front() == '\t') {
            text.remove_prefix(1);
            changed = true;
        } else if (text.starts_with(kIdeographicSpace)) {
            text.remove_prefix(kIdeographicSpace.size());
            changed = true;
        }
        if (!text.empty() && (text.back() == ' ' || text.back() == '\t')) {
            text.remove_suffix(1);
            changed = true;
        } else if (text.ends_with(kIdeographicSpace)) {
            text.remove_suffix(kIdeographicSpace.size());
            changed = true;
        }
    }
    return text;
}

}  // namespace

std::string_view ColumnLabel(PriceColumn column) {
    switch (column) {
        case PriceColumn::Date:
            return "date (日付)";
        case PriceColumn::Open:
            return "open (始値)";
        case PriceColumn::High:
            return "high (高値)";
        case PriceColumn::Low:
            return "low (安値)";
        case PriceColumn::Close:
            return "close (終値)";
        case PriceColumn::Volume:
            return "volume (出来高)";
    }
    return "?";
}

std::string NormalizeColumnName(std::string_view header) {
    std::string_view text = TrimNameBlanks(header);
    while (!text.empty() && text.back() == '*') {
        text = TrimNameBlanks(text.substr(0, text.size() - 1));
    }
    for (const auto& [open, close] : kUnitBrackets) {
        if (text.ends_with(close)) {
            const auto start = text.rfind(open);
            if (start != std::string_view::npos && start > 0) {
                text = TrimNameBlanks(text.substr(0, start));
            }
            break;
        }
    }
    std::string name;
    for (const char c : text) {
        if (c >= 'A' && c <= 'Z') {
            name += static_cast<char>(c - 'A' + 'a');
        } else if (c == '_') {
            name += ' ';
        } else {
            name += c;
        }
    }
    return name;
}

std::optional<PriceColumn> RecognizeColumn(std::string_view header) {
    const std::string name = NormalizeColumnName(header);
    for (const KnownName& known : kKnownNames) {
        if (known.name == name) {
            return known.column;
        }
    }
    return std::nullopt;
}

}  // namespace velmora::importer
