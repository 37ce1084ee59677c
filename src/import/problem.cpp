#include "import/problem.h"

#include <ostream>

#include "import/csv_text.h"
#include "platform/encoding.h"

namespace velmora::importer {

std::string DisplayText(std::string_view text) {
    return platform::Utf8OrCp932ToUtf8(text);
}

std::string DescribeWithoutPlace(const platform::Error& error) {
    std::string message = error.summary();
    const platform::ErrorContext& c = error.context();
    std::string details;
    if (c.field) {
        details = "field " + std::to_string(*c.field);
    }
    if (c.text) {
        details +=
            (details.empty() ? "" : ", ") + std::string("text \"") + DisplayText(*c.text) + "\"";
    }
    if (!details.empty()) {
        message += " (" + details + ")";
    }
    return message;
}

std::string DisplayPath(std::string_view path) {
    const auto slash = path.rfind('/');
    const std::size_t start = slash == std::string_view::npos ? 0 : slash + 1;
    const std::string_view name = path.substr(start);
    return std::string(path.substr(0, start)) + DisplayText(name);
}

Problem ProblemFrom(const platform::Error& error) {
    return {.file = DisplayPath(error.context().file),
            .line = error.context().line,
            .message = DescribeWithoutPlace(error)};
}

void PrintProblems(const Problems& problems, std::ostream& out) {
    for (const Problem& p : problems) {
        if (!p.file.empty()) {
            out << p.file;
            if (p.line) {
                out << ':' << *p.line;
            }
            out << ": ";
        }
        out << p.message << '\n';
    }
}

}  // namespace velmora::importer
