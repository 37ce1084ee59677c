#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora::importer {

// The columns an importer reads from a price CSV. Date to Close are needed;
// a file without volumes has none, and the ticker and name columns, when
// present, name the stock; a time column beside the date orders the bars
// of one day.
enum class PriceColumn { Date, Open, High, Low, Close, Volume, Ticker, Name, Time };

inline constexpr int kPriceColumnCount = 9;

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
    // The decimal mark the name's language writes: English, Japanese, Chinese
    // and Korean a point; German, French, Spanish, Portuguese, Polish and
    // Turkish a comma; Unknown for names several of them share ("date").
    char decimal = 0;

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

// The decimal mark a header's language writes, '.' or ',', by the price
// columns it names; 0 when they do not agree or name none. English names
// between semicolons tell nothing: semicolons separate where the comma is
// the decimal mark. Names in angle brackets ("<OPEN>", chart programs'
// exports) always write a point.
char DecimalMarkOfHeader(const std::vector<std::string>& cells, char separator);

// The column of RecognizeColumnName, stand-in or not.
std::optional<PriceColumn> RecognizeColumn(std::string_view header);

// A header cell reduced to the form the names are compared in: ASCII and
// Latin-1 letters in lower case, blanks trimmed, "_" as a space, angle
// brackets around the name ("<DATE>"), trailing "*" marks and a trailing unit
// in brackets ("(円)", "（株）", "[USD]") removed.
std::string NormalizeColumnName(std::string_view header);

}  // namespace velmora::importer
