/*
 * Turns platform errors into problems with a place and prints them one to a line. ProblemFrom
 * builds the path and the message separately, and both rely on DisplayText to decode and escape
 * given text. PrintProblems escapes once more on output, which also covers messages built
 * elsewhere.
 */
#include "import/problem.h"

#include <ostream>

#include "import/csv_text.h"
#include "platform/encoding.h"

namespace velmora::importer {

// Decoding comes first because the escaping below works on UTF-8 bytes. A backslash is kept as it
// is, so text already escaped passes through unchanged.
std::string DisplayText(std::string_view text) {
    const std::string utf8 = platform::Utf8OrCp932ToUtf8(text);
    static constexpr char kHex[] = "0123456789abcdef";
    std::string shown;
    shown.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        // C1 controls arrive in UTF-8 as C2 80 to C2 9F; some terminals obey them.
        const bool c1 = b == 0xC2 && i + 1 < utf8.size() &&
                        static_cast<unsigned char>(utf8[i + 1]) >= 0x80 &&
                        static_cast<unsigned char>(utf8[i + 1]) <= 0x9F;
        if (c1) {
            const auto code = static_cast<unsigned char>(utf8[++i]);
            shown += "\\u00";
            shown += kHex[code >> 4];
            shown += kHex[code & 15];
        } else if (b == '\t') {
            shown += "\\t";
        } else if (b == '\n') {
            shown += "\\n";
        } else if (b == '\r') {
            shown += "\\r";
        } else if (b == 0x1B) {
            shown += "\\e";
        } else if (b < 0x20 || b == 0x7F) {
            shown += "\\x";
            shown += kHex[b >> 4];
            shown += kHex[b & 15];
        } else {
            shown += static_cast<char>(b);
        }
    }
    return shown;
}

std::string DescribeWithoutPlace(const platform::Error& error) {
    std::string message = error.summary();
    const platform::ErrorContext& c = error.context();
    std::string details;
    if (c.field) {
        details = "field " + std::to_string(*c.field);
    }
    if (c.text) {
        // Field 3 with text 12x gives (field 3, text "12x"); without a field the comma is left
        // out.
        details +=
            (details.empty() ? "" : ", ") + std::string("text \"") + DisplayText(*c.text) + "\"";
    }
    if (!details.empty()) {
        message += " (" + details + ")";
    }
    return message;
}

std::string DisplayPath(std::string_view path) {
    // The parts are decoded separately, or a CP932 name would make a UTF-8 folder be read as CP932
    // too. A slash byte is never the second half of a CP932 character, so this search cannot cut
    // one.
    const auto slash = path.rfind('/');
    const std::size_t start = slash == std::string_view::npos ? 0 : slash + 1;
    const std::string_view name = path.substr(start);
    // The folder part is typed, so only escaped; the name may be CP932.
    return DisplayText(path.substr(0, start)) + DisplayText(name);
}

Problem ProblemFrom(const platform::Error& error) {
    return {.file = DisplayPath(error.context().file),
            .line = error.context().line,
            .message = DescribeWithoutPlace(error)};
}

void PrintProblems(const Problems& problems, std::ostream& out) {
    for (const Problem& p : problems) {
        // Escaping twice changes nothing, so a message escaped in part is safe here.
        if (!p.file.empty()) {
            out << DisplayText(p.file);
            if (p.line) {
                out << ':' << *p.line;
            }
            out << ": ";
        }
        out << DisplayText(p.message) << '\n';
    }
}

}  // namespace velmora::importer
