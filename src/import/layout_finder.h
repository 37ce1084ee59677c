#pragma once

#include <optional>
#include <span>
#include <string>

#include "import/header_finder.h"

namespace velmora::importer {

// A line of the file as the layout finder sees it.
struct NumberedLine {
    std::string text;
    int line = 0;  // from 1
};

// Lines looked at before the columns are decided.
inline constexpr int kLayoutLines = 60;

// Finds the columns of a price table from the values of its first rows, with
// or without a header: the separator that cuts most lines into the same
// fields of dates and numbers; the date column, whose cells read as dates (or
// unix times) running one way; a time-of-day column beside it; of the number
// columns, the high that lies at or above three others in every row and the
// low at or below them (the tightest such, so that a volume above every price
// is no high), the open and close between them, and after them the volume, a
// number column that is no price. Names in a header line just above the
// first row, in any language the importer knows, settle what the values
// leave open (which of two prices between the low and the high is the open,
// which number column is the volume). Header.line is the line before the
// first row; nothing when no lines hold a table of dates and prices.
std::optional<Header> FindColumnsByContent(std::span<const NumberedLine> lines);

}  // namespace velmora::importer
