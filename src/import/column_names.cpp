#include "import/column_names.h"

#include <array>

namespace velmora::importer {
namespace {

struct KnownName {
    // Compared byte for byte with the reduced cell, so an entry needs small letters and no
    // underscores, outer blanks or bracketed unit; "Trade_Date" could not match. The reduction
    // keeps dots, which is why "vol" and "vol." are separate entries.
    std::string_view name;
    PriceColumn column;
    bool standIn = false;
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
    KnownName{"日付け", PriceColumn::Date},
    KnownName{"データ日付", PriceColumn::Date},
    KnownName{"datum", PriceColumn::Date},  // German, Dutch
    KnownName{"data", PriceColumn::Date},   // Portuguese, Polish, Italian
    KnownName{"fecha", PriceColumn::Date},  // Spanish
    KnownName{"open", PriceColumn::Open},
    KnownName{"opening", PriceColumn::Open},
    KnownName{"open price", PriceColumn::Open},
    KnownName{"opening price", PriceColumn::Open},
    KnownName{"始値", PriceColumn::Open},
    KnownName{"始め値", PriceColumn::Open},
    KnownName{"寄付", PriceColumn::Open},
    KnownName{"寄付き", PriceColumn::Open},
    KnownName{"寄り付き", PriceColumn::Open},
    KnownName{"eröffnung", PriceColumn::Open},
    KnownName{"eröffn.", PriceColumn::Open},
    KnownName{"erster", PriceColumn::Open},
    KnownName{"ouverture", PriceColumn::Open},
    KnownName{"ouv.", PriceColumn::Open},
    KnownName{"apertura", PriceColumn::Open},
    KnownName{"abertura", PriceColumn::Open},
    KnownName{"otwarcie", PriceColumn::Open},
    KnownName{"high", PriceColumn::High},
    KnownName{"high price", PriceColumn::High},
    KnownName{"highest", PriceColumn::High},
    KnownName{"高値", PriceColumn::High},
    KnownName{"最高値", PriceColumn::High},
    KnownName{"hoch", PriceColumn::High},
    KnownName{"höchst", PriceColumn::High},
    KnownName{"plus haut", PriceColumn::High},
    KnownName{"haut", PriceColumn::High},
    KnownName{"máximo", PriceColumn::High},
    KnownName{"máxima", PriceColumn::High},
    KnownName{"maximo", PriceColumn::High},
    KnownName{"maxima", PriceColumn::High},
    KnownName{"najwyższy", PriceColumn::High},
    KnownName{"najwyzszy", PriceColumn::High},
    KnownName{"low", PriceColumn::Low},
    KnownName{"low price", PriceColumn::Low},
    KnownName{"lowest", PriceColumn::Low},
    KnownName{"安値", PriceColumn::Low},
    KnownName{"最安値", PriceColumn::Low},
    KnownName{"tief", PriceColumn::Low},
    KnownName{"tiefst", PriceColumn::Low},
    KnownName{"plus bas", PriceColumn::Low},
    KnownName{"bas", PriceColumn::Low},
    KnownName{"mínimo", PriceColumn::Low},
    KnownName{"mínima", PriceColumn::Low},
    KnownName{"minimo", PriceColumn::Low},
    KnownName{"minima", PriceColumn::Low},
    KnownName{"najniższy", PriceColumn::Low},
    KnownName{"najnizszy", PriceColumn::Low},
    KnownName{"close", PriceColumn::Close},
    KnownName{"closing", PriceColumn::Close},
    KnownName{"close price", PriceColumn::Close},
    KnownName{"closing price", PriceColumn::Close},
    KnownName{"last", PriceColumn::Close},
    KnownName{"終値", PriceColumn::Close},
    KnownName{"終わり値", PriceColumn::Close},
    KnownName{"引値", PriceColumn::Close},
    KnownName{"close/last", PriceColumn::Close},
    KnownName{"price", PriceColumn::Close, true},
    KnownName{"schluss", PriceColumn::Close},
    KnownName{"schlusskurs", PriceColumn::Close},
    KnownName{"zuletzt", PriceColumn::Close},
    KnownName{"letzter", PriceColumn::Close},
    KnownName{"clôture", PriceColumn::Close},
    KnownName{"cloture", PriceColumn::Close},
    KnownName{"dernier", PriceColumn::Close},
    KnownName{"cierre", PriceColumn::Close},
    KnownName{"último", PriceColumn::Close},
    KnownName{"ultimo", PriceColumn::Close},
    KnownName{"fechamento", PriceColumn::Close},
    KnownName{"fecho", PriceColumn::Close},
    KnownName{"zamknięcie", PriceColumn::Close},
    KnownName{"zamkniecie", PriceColumn::Close},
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
    KnownName{"company", PriceColumn::Name},
    KnownName{"銘柄名", PriceColumn::Name},
};

// A volume in a named unit ("Volume BTC", "Volume USD"): a stand-in, so that
// of two the first one counts.
constexpr std::string_view kVolumeInUnit = "volume ";

constexpr std::string_view kIdeographicSpace = "\xE3\x80\x80";

// Opening and closing brackets of a unit suffix, ASCII and full width.
constexpr std::array<std::pair<std::string_view, std::string_view>, 4> kUnitBrackets{{
    {"(", ")"},
    {"[", "]"},
    {"\xEF\xBC\x88", "\xEF\xBC\x89"},  // （ ）
    {"\xE3\x80\x90", "\xE3\x80\x91"},  // 【 】
}};

// Takes at most one blank from each end per pass and stops after a pass that finds none, so ASCII
// and ideographic blanks may be mixed in any order. The result is a view into the caller's text
// and must not outlive it.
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

// The second byte of a UTF-8 capital letter from À to Þ, × excepted.
bool IsLatin1Capital(char c) {
    // Where char is signed, bytes from 0x80 up are negative and would fail the range test without
    // this cast.
    const auto b = static_cast<unsigned char>(c);
    return b >= 0x80 && b <= 0x9E && b != 0x97;
}

}  // namespace

// The labels are string literals, so the views stay valid for the whole run. The switch has no
// default, which lets a compiler warn when a new PriceColumn value lacks a label.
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
    }
    return "?";
}

// Peels the cell from the outside in and trims again after each removal, since that can lay bare
// more blanks. " Closing_Price * " loses its outer blanks, then the star and the blank before it,
// and ends as "closing price".
std::string NormalizeColumnName(std::string_view header) {
    std::string_view text = TrimNameBlanks(header);
    // The size test leaves a bare "<>" as it is. "<TICKVOL>" has 9 characters, of which the middle
    // 7 are kept.
    if (text.size() > 2 && text.front() == '<' && text.back() == '>') {
        text = TrimNameBlanks(text.substr(1, text.size() - 2));
    }
    while (!text.empty() && text.back() == '*') {
        text = TrimNameBlanks(text.substr(0, text.size() - 1));
    }
    // The stars must be gone by now: in "Close (USD)*" the star would hide the closing bracket
    // from ends_with.
    for (const auto& [open, close] : kUnitBrackets) {
        if (text.ends_with(close)) {
            // Searching from the end finds the last suffix: "Close (adj) (USD)" becomes "Close
            // (adj)", which equals no table entry and so is not taken for the plain close.
            const auto start = text.rfind(open);
            // At position 0 the brackets hold the whole cell, so "(USD)" is kept rather than
            // emptied.
            if (start != std::string_view::npos && start > 0) {
                text = TrimNameBlanks(text.substr(0, start));
            }
            // At most one suffix is removed; without the break, a second one in a later bracket
            // style would go too.
            break;
        }
    }
    std::string name;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= 'A' && c <= 'Z') {
            name += static_cast<char>(c - 'A' + 'a');
        } else if (c == '_') {
            name += ' ';
        } else if (c == '\xC3' && i + 1 < text.size() && IsLatin1Capital(text[i + 1])) {
            // À to Þ (but not ×) in UTF-8: the small letter is 0x20 further on.
            name += c;
            // Takes the second byte along, so the loop does not look at it again. Ö is C3 96 and
            // becomes C3 B6, ö, which lets "ERÖFFNUNG" match.
            name += static_cast<char>(text[++i] + 0x20);
        } else {
            name += c;
        }
    }
    return name;
}

std::optional<ColumnName> RecognizeColumnName(std::string_view header) {
    const std::string name = NormalizeColumnName(header);
    for (const KnownName& known : kKnownNames) {
        if (known.name == name) {
            return ColumnName{known.column, known.standIn};
        }
    }
    // Exactly one word may follow: "Volume_USD" is reduced to "volume usd" and passes, while
    // "volume in usd" has a second blank and does not. "Volume (USD)" has already lost its unit
    // and matched "volume" as a plain name.
    if (name.starts_with(kVolumeInUnit) && name.size() > kVolumeInUnit.size() &&
        name.find(' ', kVolumeInUnit.size()) == std::string::npos) {
        return ColumnName{PriceColumn::Volume, true};
    }
    return std::nullopt;
}

std::optional<PriceColumn> RecognizeColumn(std::string_view header) {
    const auto name = RecognizeColumnName(header);
    return name ? std::optional(name->column) : std::nullopt;
}

}  // namespace velmora::importer
