/*
 * Both functions run one template, so their cuts cannot differ; only the element type decides
 * whether a field is a copy or a view.
 */
#include "platform/comma_fields.h"

namespace velmora::platform {
namespace {

template <typename Fields>
void Split(std::string_view line, Fields& fields) {
    fields.clear();
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = line.find(',', start);
        if (comma == std::string_view::npos) {
            fields.emplace_back(line.substr(start));
            return;
        }
        fields.emplace_back(line.substr(start, comma - start));
        // After a trailing comma this equals line.size(), which substr accepts: "a," gives "a" and
        // "".
        start = comma + 1;
    }
}

}  // namespace

void SplitCommaFields(std::string_view line, std::vector<std::string>& fields) {
    Split(line, fields);
}

void SplitCommaFieldViews(std::string_view line, std::vector<std::string_view>& fields) {
    Split(line, fields);
}

}  // namespace velmora::platform
