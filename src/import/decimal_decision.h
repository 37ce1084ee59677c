#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "import/number_text.h"
#include "import/problem_collector.h"
#include "import/row_reader.h"

namespace velmora::importer {

// Decides a file's decimal mark from its numbers, all of them if need be:
// "12.5" or "1,234.5" tells a point, "12,5" or "1.234,5" a comma. A cell
// that reads both ways ("118.894") cannot be read until another cell tells;
// if none does, the file is refused, naming the option that settles it.
// In a comma-separated file "1,000" is a thousand unless a decimal comma
// shows up, and then the file is refused as well. Nothing is ever guessed.
class DecimalDecision {
  public:
    DecimalDecision(DecimalMark given, char fieldSeparator, ProblemCollector& problems);

    // Notes what a row's numbers tell; true when the row reads the same
    // whatever is decided later.
    bool Note(const RowCells& row);
    // The mark the rows read so far are read with.
    DecimalMark mark() const { return mark_ == DecimalMark::Unknown ? DecimalMark::Point : mark_; }
    bool decided() const { return mark_ != DecimalMark::Unknown; }
    // Settles the mark where no number told it (the header's language does).
    void Decide(DecimalMark mark) { mark_ = mark; }
    // Reports the first cell that could not be read, when nothing decided.
    void Finish();

  private:
    struct Witness {
        std::string cell;
        int line = 0;
    };
    void Evidence(DecimalMark mark, std::string_view cell, int line);
    void Conflict(const Witness& first, DecimalMark firstMark, std::string_view cell, int line);

    DecimalMark mark_;
    bool given_;
    char fieldSeparator_;
    ProblemCollector& problems_;
    std::optional<Witness> evidence_;          // the cell that decided
    std::optional<Witness> ambiguous_;         // the first cell waiting for a decision
    std::optional<Witness> takenAsThousands_;  // "1,000" read as a thousand
    bool conflictReported_ = false;
};

}  // namespace velmora::importer
