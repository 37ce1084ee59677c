/*
 * Turns the raw bytes of a CSV file into UTF-8 text and cuts single lines of it into fields. Line
 * ends, NULs, quotes and separators are looked for as single bytes, so the text has to be decoded
 * first. SplitCsvRow runs SplitCsvFields and copies the views it yields, so its result outlives
 * both the line and the scratch string.
 */
#include "import/csv_text.h"

#include <algorithm>

#include "platform/encoding.h"
#include "platform/errors.h"

namespace velmora::importer {

std::string DecodeCsvBytes(std::string_view bytes) {
    if (platform::LooksLikeUtf16(bytes)) {
        return platform::Utf16ToUtf8(bytes);
    }
    // Left in, the mark would stand in front of the first header cell.
    if (bytes.starts_with("\xEF\xBB\xBF")) {
        bytes.remove_prefix(3);
    }
    return platform::Utf8OrCp932ToUtf8(bytes);
}

std::vector<int> LinesWithNul(std::string_view text) {
    std::vector<int> lines;
    int line = 1;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            // "\r\n" is one line end: stepping over the "\n" keeps the line from being counted
            // twice.
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
                ++i;
            }
            ++line;
        } else if (c == '\0' && (lines.empty() || lines.back() != line)) {
            // Line numbers only rise here, so comparing with the last one kept is enough to list a
            // line with several NULs once.
            lines.push_back(line);
        }
    }
    return lines;
}

char DetectSeparator(std::string_view headerLine) {
    if (headerLine.find('\t') != std::string_view::npos) {
        return '\t';
    }
    // A comma wins over semicolons: "Date;Open,High" is cut at the comma.
    if (headerLine.find(';') != std::string_view::npos &&
        headerLine.find(',') == std::string_view::npos) {
        return ';';
    }
    return ',';
}

void SplitCsvFields(std::string_view line, char separator, std::vector<std::string_view>& fields,
                    std::string& unquoted) {
    // Clearing unquoted ends the views handed out for the line before.
    fields.clear();
    unquoted.clear();
    // Every field built in unquoted takes fewer bytes than it had in line, so
    // this reserve keeps unquoted from moving while views point into it.
    unquoted.reserve(line.size());
    std::size_t i = 0;
    while (true) {
        std::size_t start = i;
        while (start < line.size() && line[start] == ' ') {
            ++start;
        }
        if (start >= line.size() || line[start] != '"') {
            // Unquoted: the field runs to the separator, leading blanks and all.
            const std::size_t end = line.find(separator, i);
            // After a trailing separator i equals line.size() and the loop lands here once more:
            // "a," gives "a" and an empty field, and an empty line gives one empty field.
            if (end == std::string_view::npos) {
                fields.push_back(line.substr(i));
                return;
            }
            fields.push_back(line.substr(i, end - i));
            i = end + 1;
            continue;
        }
        // Quoted: "" inside stands for one quote; anything after the closing
        // quote runs to the separator and belongs to the field too.
        const std::size_t built = unquoted.size();
        i = start + 1;
        std::size_t contentEnd = line.size();
        bool escaped = false;
        while (i < line.size()) {
            const std::size_t quote = line.find('"', i);
            // With no closing quote the field takes the rest of the line, separators included.
            if (quote == std::string_view::npos) {
                unquoted.append(line.substr(i));
                i = line.size();
                break;
            }
            unquoted.append(line.substr(i, quote - i));
            if (quote + 1 < line.size() && line[quote + 1] == '"') {
                unquoted += '"';
                escaped = true;
                i = quote + 2;
                continue;
            }
            contentEnd = quote;
            i = quote + 1;
            break;
        }
        const std::size_t end = line.find(separator, i);
        const std::string_view rest =
            line.substr(i, end == std::string_view::npos ? std::string_view::npos : end - i);
        if (!escaped && rest.empty()) {
            // The common case needs no copy: the text between the quotes.
            unquoted.resize(built);
            fields.push_back(line.substr(start + 1, std::min(contentEnd, line.size()) - start - 1));
        } else {
            // For "a""b"c the loop has built a"b; the trailing c is added and the view covers
            // a"bc.
            unquoted.append(rest);
            fields.push_back(std::string_view(unquoted).substr(built));
        }
        if (end == std::string_view::npos) {
            return;
        }
        i = end + 1;
    }
}

std::vector<std::string> SplitCsvRow(std::string_view line, char separator) {
    std::vector<std::string_view> views;
    std::string unquoted;
    SplitCsvFields(line, separator, views, unquoted);
    return std::vector<std::string>(views.begin(), views.end());
}

}  // namespace velmora::importer
