#pragma once

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "tools/velmora-data/commands.h"

namespace velmora::tools {

// What one velmora-data call printed and returned, run in this process.
struct CommandRun {
    int status;
    std::string out;
    std::string err;
};

inline CommandRun Velmora(std::vector<std::string_view> args) {
    std::ostringstream out;
    std::ostringstream err;
    const int status = RunVelmoraData(args, {out, err});
    return {status, out.str(), err.str()};
}

}  // namespace velmora::tools
