#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace velmora::importer {

// The columns an importer reads from a price CSV. Date to Close are needed;
// a file without volumes has none, and the ticker and name columns, when
// present, name the stock.
enum class PriceColumn { Date, Open, High, Low, Close, Volume, Ticker, Name };

inline constexpr int kPriceColumnCount = 8;

inline bool IsRequiredColumn(PriceColumn column) {
    return column <= PriceColumn::Close;
}

// A recognised header cell. A stand-in names its column only where no cell
// names it plainly: "Price" for the close, "<TICKVOL>" (a count of ticks) and
// the volume in a currency beside the volume traded ("Volume USD" beside
// "Volume BTC"; the first one counts).
struct ColumnName {
    PriceColumn column = PriceColumn::Date;
    bool standIn = false;

    bool operator==(const ColumnName&) const = default;
};

// The name used for a column in messages, English and Japanese.
std::string_view ColumnLabel(PriceColumn column);

// Recognises a header cell in English, Japanese, German, French, Spanish,
// Portuguese or Polish ("Close", "Closing Price", "<CLOSE>", "Close/Last",
// "終値", "終値(円)", "Schlusskurs", "Clôture", "Cierre", "Fechamento",
// "Zamknięcie", "Close*" ...). Adjusted columns ("Adj Close", "調整後終値")
// and anything else give nothing, so they are ignored.
std::optional<ColumnName> RecognizeColumnName(std::string_view header);

// The column of RecognizeColumnName, stand-in or not.
std::optional<PriceColumn> RecognizeColumn(std::string_view header);

// A header cell reduced to the form the names are compared in: ASCII and
// Latin-1 letters in lower case, blanks trimmed, "_" as a space, angle
// brackets around the name ("<DATE>"), trailing "*" marks and a trailing unit
// in brackets ("(円)", "（株）", "[USD]") removed.
std::string NormalizeColumnName(std::string_view header);

}  // namespace velmora::importer
