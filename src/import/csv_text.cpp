/*
 * Turns the raw bytes of a CSV file into UTF-8 text and cuts its lines into fields. Decoding has
 * to come first, since the other functions look for single ASCII bytes; the separator found in the
 * header line can then be passed to the row splitter.
 */
#include "import/csv_text.h"

#include "platform/encoding.h"
#include "platform/errors.h"

namespace velmora::importer {

std::string DecodeCsvBytes(std::string_view bytes) {
    if (platform::LooksLikeUtf16(bytes)) {
        return platform::Utf16ToUtf8(bytes);
    }
    // Left in place, the mark would stick to the first header name, and "Date" would not be
    // recognised.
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
            // CR LF is one line end, so both bytes are passed over together; counted apart, they
            // would advance the line number twice.
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
                ++i;
            }
            ++line;
        } else if (c == '\0' && (lines.empty() || lines.back() != line)) {
            lines.push_back(line);
        }
    }
    return lines;
}

char DetectSeparator(std::string_view headerLine) {
    if (headerLine.find('\t') != std::string_view::npos) {
        return '\t';
    }
    if (headerLine.find(';') != std::string_view::npos &&
        headerLine.find(',') == std::string_view::npos) {
        return ';';
    }
    return ',';
}

// An empty line gives one empty field, and a separator at the end gives an empty last field: "a,"
// becomes "a" and "".
std::vector<std::string> SplitCsvRow(std::string_view line, char separator) {
    std::vector<std::string> fields;
    std::size_t i = 0;
    while (true) {
        std::string field;
        std::size_t start = i;
        while (start < line.size() && line[start] == ' ') {
            ++start;
        }
        // Blanks before an opening quote are dropped. For an unquoted field i still stands at the
        // field's start, so its leading blanks are kept.
        if (start < line.size() && line[start] == '"') {
            i = start + 1;
            while (i < line.size()) {
                if (line[i] == '"') {
                    if (i + 1 < line.size() && line[i + 1] == '"') {
                        field += '"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                field += line[i++];
            }
        }
        // Anything after a closing quote (or an unquoted field) runs to the separator.
        const std::size_t end = line.find(separator, i);
        field.append(
            line.substr(i, end == std::string_view::npos ? std::string_view::npos : end - i));
        fields.push_back(std::move(field));
        if (end == std::string_view::npos) {
            return fields;
        }
        i = end + 1;
    }
}

std::string_view TrimBlanks(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

}  // namespace velmora::importer
