#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace velmora::importer {

// The text of a downloaded CSV file as UTF-8. A UTF-8 byte order mark is
// dropped; bytes that are not valid UTF-8 are taken as Shift-JIS (CP932).
// Throws DataError for UTF-16, which would need a different reader.
std::string DecodeCsvBytes(std::string_view bytes);

// True when bytes are well-formed UTF-8 (no overlong forms, no surrogates).
bool IsValidUtf8(std::string_view bytes);

// The separator a header line uses: a tab if it has one, else a semicolon if
// it has one and no comma, else a comma.
char DetectSeparator(std::string_view headerLine);

// Cuts one CSV line at separator. A field that starts with a double quote
// runs to the matching quote ("" inside stands for one quote), so quoted
// fields may hold separators.
std::vector<std::string> SplitCsvRow(std::string_view line, char separator);

// text without leading and trailing ASCII blanks (space, tab).
std::string_view TrimBlanks(std::string_view text);

}  // namespace velmora::importer
