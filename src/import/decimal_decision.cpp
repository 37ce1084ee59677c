/*
 * Works out which decimal mark a file's numbers use by sorting the cells of each row into shapes.
 * Note sends telling cells to Evidence, which fixes the mark on the first one and passes a
 * contradiction to Conflict; cells that read either way are kept as witnesses. Finish belongs
 * after the last row and turns an ambiguous witness into a question if the mark is still open. A
 * mark given to the constructor switches the collecting off.
 */
#include "import/decimal_decision.h"

#include <algorithm>

#include "import/csv_text.h"
#include "platform/words.h"

namespace velmora::importer {
namespace {

std::string MarkName(DecimalMark mark) {
    return mark == DecimalMark::Comma ? platform::Words("Import", "a decimal comma")
                                      : platform::Words("Import", "a decimal point");
}

}  // namespace

DecimalDecision::DecimalDecision(DecimalMark given, char fieldSeparator, ProblemCollector& problems)
    : mark_(given),
      given_(given != DecimalMark::Unknown),
      fieldSeparator_(fieldSeparator),
      problems_(problems) {}

bool DecimalDecision::Note(const RowCells& row) {
    if (given_) {
        return true;
    }
    bool readable = true;
    for (const PriceColumn c : {PriceColumn::Open, PriceColumn::High, PriceColumn::Low,
                                PriceColumn::Close, PriceColumn::Volume}) {
        const std::string_view cell = row[c];
        // Once decided, only a cell holding the other mark can tell otherwise.
        if (decided() && std::find(cell.begin(), cell.end(),
                                   mark_ == DecimalMark::Point ? ',' : '.') == cell.end()) {
            // With a point decided, 12.50 holds no comma and is done here, without the cost of
            // ShapeOf; 1,234.5 is looked at again and agrees.
            continue;
        }
        // Digits alone (and nothing) read the same with either mark.
        if (std::all_of(cell.begin(), cell.end(), [](char d) { return d >= '0' && d <= '9'; })) {
            continue;
        }
        switch (ShapeOf(cell)) {
            case NumberShape::Point:
                Evidence(DecimalMark::Point, cell, row.line);
                break;
            case NumberShape::Comma:
                Evidence(DecimalMark::Comma, cell, row.line);
                break;
            case NumberShape::AmbiguousComma:
                // The row stays readable here, as 1,000 is taken for a thousand; the first such
                // cell is kept because a later decimal comma would contradict it. With any other
                // separator the cell falls through and is as open as 118.894.
                if (fieldSeparator_ == ',') {
                    if (!decided() && !takenAsThousands_) {
                        takenAsThousands_ = Witness{std::string(TrimBlanks(cell)), row.line};
                    }
                    break;
                }
                [[fallthrough]];
            case NumberShape::AmbiguousPoint:
                if (!decided()) {
                    readable = false;
                    if (!ambiguous_) {
                        ambiguous_ = Witness{std::string(TrimBlanks(cell)), row.line};
                    }
                }
                break;
            case NumberShape::Whole:
            case NumberShape::NotANumber:
                break;
        }
    }
    return readable;
}

void DecimalDecision::Evidence(DecimalMark mark, std::string_view cell, int line) {
    if (!decided()) {
        // Rows with cells like 1,000 were already reported as readable with a point, so 12,5
        // arriving now is a conflict even though no mark has been decided.
        if (mark == DecimalMark::Comma && takenAsThousands_) {
            Conflict(*takenAsThousands_, DecimalMark::Point, cell, line);
        }
        mark_ = mark;
        evidence_ = Witness{std::string(TrimBlanks(cell)), line};
        return;
    }
    if (mark != mark_) {
        Conflict(*evidence_, mark_, cell, line);
    }
}

void DecimalDecision::Conflict(const Witness& first, DecimalMark firstMark, std::string_view cell,
                               int line) {
    // One conflict is enough to refuse the file; reporting every later cell would only repeat it.
    if (conflictReported_) {
        return;
    }
    conflictReported_ = true;
    // The two cells disagree, so the new one must use the mark that first does not: with first
    // 12.5 and cell 3,75, other is Comma.
    const DecimalMark other =
        firstMark == DecimalMark::Comma ? DecimalMark::Point : DecimalMark::Comma;
    problems_.Add(line,
                  platform::Fill(platform::Words("Import",
                                                 "\"%1\" is written with %2, but \"%3\" on line %4 "
                                                 "with %5"),
                                 {TrimBlanks(cell), MarkName(other), first.cell,
                                  std::to_string(first.line), MarkName(firstMark)}),
                  ProblemKind::DecimalConflict,
                  {std::string(TrimBlanks(cell)), first.cell, std::to_string(first.line)});
}

void DecimalDecision::Finish() {
    if (!decided() && ambiguous_) {
        // Both readings are worked out so that the message can show what each choice would mean; a
        // reading that fails is shown as a question mark.
        const auto point = ReadNumber(ambiguous_->cell, DecimalMark::Point);
        const auto comma = ReadNumber(ambiguous_->cell, DecimalMark::Comma);
        std::vector<std::string> values{ambiguous_->cell, point ? point->text : "?",
                                        comma ? comma->text : "?"};
        // The message has to be built before the call below, which moves values away.
        std::string message = platform::Fill(
            platform::Words(
                "Import",
                "\"%1\" is %2 with a decimal point but %3 with a decimal comma, and no number "
                "in the file tells which"),
            {values[0], values[1], values[2]});
        problems_.Add(ambiguous_->line, std::move(message), ProblemKind::DecimalUnknown,
                      std::move(values));
    }
}

}  // namespace velmora::importer
