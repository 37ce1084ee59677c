#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace velmora::master {

// A text from a data file (a name column, a list of names) made fit for a
// master line, which is Shift-JIS and cut at every comma: a character with
// no Shift-JIS form becomes its nearest Latin form ("Estée" -> "Estee",
// "–" -> "-"), or "?" when it has none; a comma becomes a blank (", " one
// blank), a control character a blank. UTF-8 in and out.
struct ListText {
    std::string text;
    // Each character replaced, as "é" or ",", once each, in order of first
    // appearance; empty when the text went in unchanged.
    std::vector<std::string> replaced;
};
ListText FitListText(std::string_view utf8);

}  // namespace velmora::master
