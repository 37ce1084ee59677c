#include "tools/velmora-data/problem_flags.h"

namespace velmora::tools {
namespace {

// What a user gives to settle a kind of problem; empty where no option does.
const char* FlagHint(importer::ProblemKind kind) {
    using importer::ProblemKind;
    switch (kind) {
        case ProblemKind::NoMarket:
            return "; give --market";
        case ProblemKind::NoCode:
            return "; give --code";
        case ProblemKind::DecimalUnknown:
        case ProblemKind::DecimalConflict:
            return "; give --decimal point or --decimal comma";
        case ProblemKind::DateOrderUnknown:
            return "; give --date-order dmy or --date-order mdy";
        case ProblemKind::VolumeTooLarge:
            return "; give --volume-unit 1000 to write thousands";
        case ProblemKind::VolumeUnitTooSmall:  // the tool refuses such a unit itself
        case ProblemKind::TooFewWeeks:
        case ProblemKind::NotWeekly:
        case ProblemKind::Other:
            break;
    }
    return "";
}

}  // namespace

importer::Problems WithFlags(importer::Problems problems) {
    for (importer::Problem& p : problems) {
        p.message += FlagHint(p.kind);
    }
    return problems;
}

}  // namespace velmora::tools
