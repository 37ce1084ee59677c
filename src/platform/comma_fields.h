#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace velmora::platform {

// Cuts line at every comma: n commas give n + 1 fields, empty ones included.
// No quoting, escaping or trimming. Clears fields first.
void SplitCommaFields(std::string_view line, std::vector<std::string>& fields);

// The same cut as views into line, for readers that only look at the fields.
void SplitCommaFieldViews(std::string_view line, std::vector<std::string_view>& fields);

// fields[index], or IndexError naming the index when the line is shorter.
template <typename Fields>
const typename Fields::value_type& FieldAt(const Fields& fields, int index);

}  // namespace velmora::platform

#include "platform/errors.h"

namespace velmora::platform {

template <typename Fields>
const typename Fields::value_type& FieldAt(const Fields& fields, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= fields.size()) {
        throw IndexError("The line has too few fields (" + std::to_string(fields.size()) + ")",
                         {.field = index});
    }
    return fields[static_cast<std::size_t>(index)];
}

}  // namespace velmora::platform
