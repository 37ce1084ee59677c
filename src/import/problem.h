#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/errors.h"

namespace velmora::importer {

// The problems a program words itself, with its own controls for the way
// to settle them; message says what is wrong, and never which option or
// control settles it, which each program adds in its own words.
enum class ProblemKind {
    Other,
    NoMarket,            // values: the file's name
    NoCode,              // values: the file's name
    DecimalUnknown,      // values: the cell, read with a point, read with a comma
    DecimalConflict,     // values: the cell, the earlier cell, its line
    DateOrderUnknown,    // values: the date
    TooFewWeeks,         // values: the weeks, the weeks a question needs
    NotWeekly,           // values: the days between rows
    VolumeTooLarge,      // values: the week's date
    VolumeUnitTooSmall,  // values: none; a call that sets the unit below 1
};

// One thing wrong with a data file, with the place it was found.
// Texts are UTF-8 for the terminal.
struct Problem {
    std::string file;         // empty for a problem of the call itself
    std::optional<int> line;  // from 1; none when the file as a whole is at fault
    std::string message;
    ProblemKind kind = ProblemKind::Other;
    std::vector<std::string> values;  // what a program needs to word the kind

    bool operator==(const Problem&) const = default;
};

using Problems = std::vector<Problem>;

// The message of a platform error without its place: its summary, then the
// field and the text it names (see DisplayText).
std::string DescribeWithoutPlace(const platform::Error& error);

// A text for the terminal: kept when it is UTF-8, else decoded from CP932,
// with control characters shown escaped (\e, \t, \x01, \u009b) so that echoed
// input cannot move the cursor, clear the screen or forge a line. Every
// message that repeats what a user or a file gave goes through it.
std::string DisplayText(std::string_view text);

// A path for the terminal: data folders are typed in UTF-8, while weekly file
// names are built from CP932 master fields; a last part that is not UTF-8 is
// decoded from CP932.
std::string DisplayPath(std::string_view path);

// A problem made from a platform error, placed where the error says.
Problem ProblemFrom(const platform::Error& error);

// Prints "file:line: message" per problem, one a line ("message" alone when
// there is no file).
void PrintProblems(const Problems& problems, std::ostream& out);

}  // namespace velmora::importer
