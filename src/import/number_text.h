#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace velmora::importer {

// The character a file writes between a number's whole part and its
// fraction. A file uses one throughout; its other mark (and blanks) then
// separate thousands.
enum class DecimalMark { Unknown, Point, Comma };

// What one number cell tells about its file's decimal mark.
enum class NumberShape {
    NotANumber,
    Whole,           // 1234, 1 234: reads the same either way
    Point,           // 12.5, 1,234.5, 1,234,567: the mark is a point
    Comma,           // 12,5, 1.234,5, 1.234.567: the mark is a comma
    AmbiguousPoint,  // 118.894: 118.894, or 118894 with a dot between thousands
    AmbiguousComma,  // 1,000: 1000, or 1.000 with a decimal comma
};

// A number as read: its text in the grammar of the weekly file (a decimal
// point, no separators) and its value.
struct NumberText {
    std::string text;
    double value = 0.0;
    int places = 0;  // value is text times 10^places: 3, 6, 9 for K, M, B
};

// The shape of a number cell (blanks, a sign, currency signs and a trailing
// K, M or B taken off).
NumberShape ShapeOf(std::string_view cell);

// Reads a number cell written with mark (Unknown reads as Point): "1,234.5"
// -> 1234.5 with a point, "1.234,5" or "1 234,5" -> 1234.5 with a comma;
// $, ¥, ￥, €, £ and R$ before it and € or zł after it are taken off. With
// multipliers a trailing K, M or B multiplies by a thousand, million or
// billion ("628.04M"). Nothing when it is not a number.
std::optional<NumberText> ReadNumber(std::string_view cell, DecimalMark mark,
                                     bool multipliers = false);

// A cell of digits alone, or of digits, the decimal mark and digits ("1234",
// "12.50" with a point, "12,50" with a comma): most cells of a download.
// value is what ReadNumber gives for it, and rounded is the whole number
// platform::ParseRoundedInt gives (half to even), both from one pass.
struct PlainNumber {
    double value = 0.0;
    std::int64_t rounded = 0;
};

// Reads the cell into number; false for any other cell, and for one of more
// than 15 digits, which ReadNumber reads. (An out parameter: an optional
// returned and taken apart at once stalls on every cell.)
bool ReadPlainNumber(std::string_view cell, char mark, PlainNumber& number);

// ReadPlainNumber for a cell that lies inside around, whose bytes may all be
// read: a cell of up to eight bytes is then read as one word.
bool ReadPlainNumber(std::string_view cell, std::string_view around, char mark,
                     PlainNumber& number);

// A cell that stands for no value: empty, "-", "null", "N/A", "NaN".
bool IsMissingValue(std::string_view cell);

}  // namespace velmora::importer
