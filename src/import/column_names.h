#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace velmora::importer {

// The columns an importer needs from a price CSV.
enum class PriceColumn { Date, Open, High, Low, Close, Volume };

inline constexpr int kPriceColumnCount = 6;

// The name used for a column in messages, English and Japanese.
std::string_view ColumnLabel(PriceColumn column);

// Recognises a header cell in English or Japanese ("Close", "Closing Price",
// "終値", "終値(円)", "Close*" ...). Adjusted columns ("Adj Close",
// "調整後終値") and anything else give nothing, so they are ignored.
std::optional<PriceColumn> RecognizeColumn(std::string_view header);

// A header cell reduced to the form the names are compared in: ASCII letters
// in lower case, blanks trimmed, "_" as a space, trailing "*" marks and a
// trailing unit in brackets ("(円)", "（株）", "[USD]") removed.
std::string NormalizeColumnName(std::string_view header);

}  // namespace velmora::importer
