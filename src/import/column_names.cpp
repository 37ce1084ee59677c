#include "import/column_names.h"

#include <array>

namespace velmora::importer {
namespace {

// One row of the table below. The rows are written by position, so the order of the fields must
// stay as it is.
struct KnownName {
    // Must be spelled exactly as the normalized form: an entry "Close" or "trade_date" could never
    // match. Dots and accents survive normalizing, which is why "vol" and "vol.", or "clôture" and
    // "cloture", each have their own row.
    std::string_view name;
    PriceColumn column;
    // Set for names that may mean the column less surely, such as "price" for the close or
    // "tickvol" for the volume. The lookup only hands the flag on; it doesn't choose between two
    // columns.
    bool standIn = false;
    // Stays 0 for dates, volumes, tickers and other names that give no hint, so they don't count
    // in DecimalMarkOfHeader.
    char decimal = 0;  // the mark the name's language writes, when only one does
};

constexpr char kPoint = '.';
constexpr char kComma = ',';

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
    KnownName{"日付け", PriceColumn::Date},
    KnownName{"データ日付", PriceColumn::Date},
    KnownName{"datum", PriceColumn::Date},  // German, Dutch
    KnownName{"data", PriceColumn::Date},   // Portuguese, Polish, Italian
    KnownName{"fecha", PriceColumn::Date},  // Spanish
    KnownName{"open", PriceColumn::Open, false, kPoint},
    KnownName{"opening", PriceColumn::Open, false, kPoint},
    KnownName{"open price", PriceColumn::Open, false, kPoint},
    KnownName{"opening price", PriceColumn::Open, false, kPoint},
    KnownName{"始値", PriceColumn::Open, false, kPoint},
    KnownName{"始め値", PriceColumn::Open, false, kPoint},
    KnownName{"寄付", PriceColumn::Open, false, kPoint},
    KnownName{"寄付き", PriceColumn::Open, false, kPoint},
    KnownName{"寄り付き", PriceColumn::Open, false, kPoint},
    KnownName{"eröffnung", PriceColumn::Open, false, kComma},
    KnownName{"eröffn.", PriceColumn::Open, false, kComma},
    KnownName{"erster", PriceColumn::Open, false, kComma},
    KnownName{"ouverture", PriceColumn::Open, false, kComma},
    KnownName{"ouv.", PriceColumn::Open, false, kComma},
    KnownName{"apertura", PriceColumn::Open, false, kComma},
    KnownName{"abertura", PriceColumn::Open, false, kComma},
    KnownName{"otwarcie", PriceColumn::Open, false, kComma},
    KnownName{"high", PriceColumn::High, false, kPoint},
    KnownName{"high price", PriceColumn::High, false, kPoint},
    KnownName{"highest", PriceColumn::High, false, kPoint},
    KnownName{"高値", PriceColumn::High, false, kPoint},
    KnownName{"最高値", PriceColumn::High, false, kPoint},
    KnownName{"hoch", PriceColumn::High, false, kComma},
    KnownName{"höchst", PriceColumn::High, false, kComma},
    KnownName{"plus haut", PriceColumn::High, false, kComma},
    KnownName{"haut", PriceColumn::High, false, kComma},
    KnownName{"máximo", PriceColumn::High, false, kComma},
    KnownName{"máxima", PriceColumn::High, false, kComma},
    KnownName{"maximo", PriceColumn::High, false, kComma},
    KnownName{"maxima", PriceColumn::High, false, kComma},
    KnownName{"najwyższy", PriceColumn::High, false, kComma},
    KnownName{"najwyzszy", PriceColumn::High, false, kComma},
    KnownName{"low", PriceColumn::Low, false, kPoint},
    KnownName{"low price", PriceColumn::Low, false, kPoint},
    KnownName{"lowest", PriceColumn::Low, false, kPoint},
    KnownName{"安値", PriceColumn::Low, false, kPoint},
    KnownName{"最安値", PriceColumn::Low, false, kPoint},
    KnownName{"tief", PriceColumn::Low, false, kComma},
    KnownName{"tiefst", PriceColumn::Low, false, kComma},
    KnownName{"plus bas", PriceColumn::Low, false, kComma},
    KnownName{"bas", PriceColumn::Low, false, kComma},
    KnownName{"mínimo", PriceColumn::Low, false, kComma},
    KnownName{"mínima", PriceColumn::Low, false, kComma},
    KnownName{"minimo", PriceColumn::Low, false, kComma},
    KnownName{"minima", PriceColumn::Low, false, kComma},
    KnownName{"najniższy", PriceColumn::Low, false, kComma},
    KnownName{"najnizszy", PriceColumn::Low, false, kComma},
    KnownName{"close", PriceColumn::Close, false, kPoint},
    KnownName{"closing", PriceColumn::Close, false, kPoint},
    KnownName{"close price", PriceColumn::Close, false, kPoint},
    KnownName{"closing price", PriceColumn::Close, false, kPoint},
    KnownName{"last", PriceColumn::Close, false, kPoint},
    KnownName{"終値", PriceColumn::Close, false, kPoint},
    KnownName{"終わり値", PriceColumn::Close, false, kPoint},
    KnownName{"引値", PriceColumn::Close, false, kPoint},
    KnownName{"close/last", PriceColumn::Close, false, kPoint},
    KnownName{"price", PriceColumn::Close, true},
    KnownName{"schluss", PriceColumn::Close, false, kComma},
    KnownName{"schlusskurs", PriceColumn::Close, false, kComma},
    KnownName{"zuletzt", PriceColumn::Close, false, kComma},
    KnownName{"letzter", PriceColumn::Close, false, kComma},
    KnownName{"clôture", PriceColumn::Close, false, kComma},
    KnownName{"cloture", PriceColumn::Close, false, kComma},
    KnownName{"dernier", PriceColumn::Close, false, kComma},
    KnownName{"cierre", PriceColumn::Close, false, kComma},
    KnownName{"último", PriceColumn::Close, false, kComma},
    KnownName{"ultimo", PriceColumn::Close, false, kComma},
    KnownName{"fechamento", PriceColumn::Close, false, kComma},
    KnownName{"fecho", PriceColumn::Close, false, kComma},
    KnownName{"zamknięcie", PriceColumn::Close, false, kComma},
    KnownName{"zamkniecie", PriceColumn::Close, false, kComma},
    KnownName{"volume", PriceColumn::Volume},
    KnownName{"vol", PriceColumn::Volume},
    KnownName{"vol.", PriceColumn::Volume},
    KnownName{"shares", PriceColumn::Volume},
    KnownName{"出来高", PriceColumn::Volume},
    KnownName{"売買高", PriceColumn::Volume},
    KnownName{"volumen", PriceColumn::Volume},
    KnownName{"stücke", PriceColumn::Volume},
    KnownName{"wolumen", PriceColumn::Volume},
    KnownName{"volume negociado", PriceColumn::Volume},
    KnownName{"tickvol", PriceColumn::Volume, true},
    KnownName{"tick volume", PriceColumn::Volume, true},
    KnownName{"ticker", PriceColumn::Ticker},
    KnownName{"symbol", PriceColumn::Ticker},
    KnownName{"code", PriceColumn::Ticker},
    KnownName{"コード", PriceColumn::Ticker},
    KnownName{"銘柄コード", PriceColumn::Ticker},
    KnownName{"name", PriceColumn::Name},
    // Turkish, Chinese, Korean; a date and a time column apart.
    KnownName{"tarih", PriceColumn::Date},
    KnownName{"açılış", PriceColumn::Open, false, kComma},
    KnownName{"acilis", PriceColumn::Open, false, kComma},
    KnownName{"yüksek", PriceColumn::High, false, kComma},
    KnownName{"yuksek", PriceColumn::High, false, kComma},
    KnownName{"en yüksek", PriceColumn::High, false, kComma},
    KnownName{"düşük", PriceColumn::Low, false, kComma},
    KnownName{"dusuk", PriceColumn::Low, false, kComma},
    KnownName{"en düşük", PriceColumn::Low, false, kComma},
    KnownName{"kapanış", PriceColumn::Close, false, kComma},
    KnownName{"kapanis", PriceColumn::Close, false, kComma},
    KnownName{"şimdi", PriceColumn::Close, true, kComma},
    KnownName{"hacim", PriceColumn::Volume},
    KnownName{"日期", PriceColumn::Date},
    KnownName{"交易日期", PriceColumn::Date},
    KnownName{"开盘", PriceColumn::Open, false, kPoint},
    KnownName{"开盘价", PriceColumn::Open, false, kPoint},
    KnownName{"最高", PriceColumn::High, false, kPoint},
    KnownName{"最高价", PriceColumn::High, false, kPoint},
    KnownName{"最低", PriceColumn::Low, false, kPoint},
    KnownName{"最低价", PriceColumn::Low, false, kPoint},
    KnownName{"收盘", PriceColumn::Close, false, kPoint},
    KnownName{"收盘价", PriceColumn::Close, false, kPoint},
    KnownName{"成交量", PriceColumn::Volume},
    KnownName{"代码", PriceColumn::Ticker},
    KnownName{"股票代码", PriceColumn::Ticker},
    KnownName{"名称", PriceColumn::Name},
    KnownName{"날짜", PriceColumn::Date},
    KnownName{"일자", PriceColumn::Date},
    KnownName{"시가", PriceColumn::Open, false, kPoint},
    KnownName{"고가", PriceColumn::High, false, kPoint},
    KnownName{"저가", PriceColumn::Low, false, kPoint},
    KnownName{"종가", PriceColumn::Close, false, kPoint},
    KnownName{"거래량", PriceColumn::Volume},
    KnownName{"time", PriceColumn::Time},
    KnownName{"hora", PriceColumn::Time},
    KnownName{"zeit", PriceColumn::Time},
    KnownName{"時刻", PriceColumn::Time},
    KnownName{"时间", PriceColumn::Time},
    KnownName{"시간", PriceColumn::Time},
    KnownName{"company", PriceColumn::Name},
    KnownName{"銘柄名", PriceColumn::Name},
};

// A volume in a named unit ("Volume BTC", "Volume USD"): a stand-in, so that
// of two the first one counts.
constexpr std::string_view kVolumeInUnit = "volume ";

// U+3000, three bytes in UTF-8, so it is matched as a string and not as a single char.
constexpr std::string_view kIdeographicSpace = "\xE3\x80\x80";

// Opening and closing brackets of a unit suffix, ASCII and full width.
constexpr std::array<std::pair<std::string_view, std::string_view>, 4> kUnitBrackets{{
    {"(", ")"},
    {"[", "]"},
    {"\xEF\xBC\x88", "\xEF\xBC\x89"},  // （ ）
    {"\xE3\x80\x90", "\xE3\x80\x91"},  // 【 】
}};

// Takes at most one blank off each end per round and stops after a round that removed nothing, so
// ASCII and ideographic blanks may be mixed in any order. The result is a view into the argument's
// characters and lives no longer than they do.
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
        // The front step may have removed the last character, and back() on an empty view is
        // undefined, hence the second test for empty.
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

// The second byte of a UTF-8 capital letter from À to Þ, × excepted.
bool IsLatin1Capital(char c) {
    // char may be signed, and then bytes from 0x80 up are negative and would fail the range test.
    const auto b = static_cast<unsigned char>(c);
    // 0x9F is left out: it is ß, already a small letter. The test only makes sense after a 0xC3
    // byte, which the caller checks.
    return b >= 0x80 && b <= 0x9E && b != 0x97;
}

}  // namespace

// The views point to string literals, so they stay valid for the whole run. The switch has no
// default, which lets a compiler warn about an enumerator without a label; a value with no case
// gets "?".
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
        case PriceColumn::Ticker:
            return "ticker (コード)";
        case PriceColumn::Name:
            return "name (銘柄名)";
        case PriceColumn::Time:
            return "time (時刻)";
    }
    return "?";
}

// The steps depend on their order: angle brackets, then stars, then the unit, then the letters.
// "Close (USD)*" becomes "close", because the star is gone before the bracket is looked for, but
// "Close* (USD)" becomes "close*".
std::string NormalizeColumnName(std::string_view header) {
    std::string_view text = TrimNameBlanks(header);
    // The size test leaves a bare "<>" as it is; "<CLOSE>" goes on as "CLOSE".
    if (text.size() > 2 && text.front() == '<' && text.back() == '>') {
        text = TrimNameBlanks(text.substr(1, text.size() - 2));
    }
    // Trimming inside the loop lets stars set apart by blanks go too, as in "Close * *".
    while (!text.empty() && text.back() == '*') {
        text = TrimNameBlanks(text.substr(0, text.size() - 1));
    }
    for (const auto& [open, close] : kUnitBrackets) {
        if (text.ends_with(close)) {
            // The last opening bracket is taken, so only the final suffix is cut: "Close (adj)
            // (USD)" keeps "(adj)".
            const auto start = text.rfind(open);
            // A cell that is nothing but a bracketed text, such as "(USD)", is kept whole and not
            // cut down to an empty name.
            if (start != std::string_view::npos && start > 0) {
                text = TrimNameBlanks(text.substr(0, start));
            }
            // One suffix at most is removed. Without this, "Close 【a】 [b]" would lose both, since
            // the later bracket pairs would still be tried.
            break;
        }
    }
    std::string name;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Compares the range directly, so the result doesn't depend on the locale and bytes of
        // multibyte characters are not touched.
        if (c >= 'A' && c <= 'Z') {
            name += static_cast<char>(c - 'A' + 'a');
        } else if (c == '_') {
            // Makes "trade_date" equal to "trade date". This comes after the trimming, so an
            // underscore at either end leaves a blank in the name.
            name += ' ';
        } else if (c == '\xC3' && i + 1 < text.size() && IsLatin1Capital(text[i + 1])) {
            // À to Þ (but not ×) in UTF-8: the small letter is 0x20 further on.
            name += c;
            // Ö is C3 96 and becomes C3 B6, ö, so "ERÖFFNUNG" matches "eröffnung". The index moves
            // on here so that the second byte isn't handled again.
            name += static_cast<char>(text[++i] + 0x20);
        } else {
            // Capitals beyond those two ranges pass unchanged: Ş (C5 9E) doesn't become ş, so a
            // name with ş matches only when the cell has the small letter.
            name += c;
        }
    }
    return name;
}

// The whole normalized name must match, so "adj close" is not taken for a close and gives nullopt.
// The first matching row wins.
std::optional<ColumnName> RecognizeColumnName(std::string_view header) {
    const std::string name = NormalizeColumnName(header);
    for (const KnownName& known : kKnownNames) {
        if (known.name == name) {
            return ColumnName{known.column, known.standIn, known.decimal};
        }
    }
    if (name.starts_with(kVolumeInUnit) && name.size() > kVolumeInUnit.size() &&
        name.find(' ', kVolumeInUnit.size()) == std::string::npos) {
        return ColumnName{PriceColumn::Volume, true};
    }
    return std::nullopt;
}

// Returns '.', ',' or 0 when the names don't settle it. Only names tied to one mark count, and a
// single name for the other mark cancels the hint: "Open" beside "Hoch" gives 0.
char DecimalMarkOfHeader(const std::vector<std::string>& cells, char separator) {
    int points = 0;
    int commas = 0;
    bool angled = false;
    for (const std::string& cell : cells) {
        const std::string_view trimmed = TrimNameBlanks(cell);
        // Looked for in the raw cell, since normalizing removes the angle brackets. One such cell
        // is enough for the whole row.
        angled = angled || (trimmed.starts_with('<') && trimmed.ends_with('>'));
        if (const auto name = RecognizeColumnName(cell)) {
            points += name->decimal == kPoint ? 1 : 0;
            commas += name->decimal == kComma ? 1 : 0;
        }
    }
    if (points > 0 && commas == 0) {
        // Between semicolons, names that suggest a point are not proof enough, as that separator
        // is common where the comma is the decimal mark. "Date;Open;Close" gives 0,
        // "<DATE>;<OPEN>;<CLOSE>" gives '.', and "Date,Open,Close" gives '.' too.
        return separator != ';' || angled ? kPoint : 0;
    }
    // The separator plays no part here: "Datum;Hoch;Tief" counts two commas and no point and gives
    // ','.
    return commas > 0 && points == 0 ? kComma : 0;
}

std::optional<PriceColumn> RecognizeColumn(std::string_view header) {
    const auto name = RecognizeColumnName(header);
    return name ? std::optional(name->column) : std::nullopt;
}

}  // namespace velmora::importer
