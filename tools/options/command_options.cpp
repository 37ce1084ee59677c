/*
 * Sorts arguments from left to right into positional ones and a map of option values. The first
 * mistake sets error and returns at once with what was gathered so far, so a caller must look at
 * error before using the rest. Names and values are views of the caller's text, which has to
 * outlive the result.
 */
#include "tools/options/command_options.h"

#include <algorithm>

namespace velmora::tools {

CommandOptions ParseCommandOptions(std::span<const std::string_view> args,
                                   std::span<const std::string_view> known,
                                   std::span<const std::string_view> flags) {
    CommandOptions result;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        if (!arg.starts_with("--")) {
            result.positional.push_back(arg);
            continue;
        }
        const auto equals = arg.find('=');
        const std::string_view name = arg.substr(0, equals);
        // Flags are compared with the whole argument, so a flag written with "=value" does not
        // match here and goes on to the check against known.
        if (std::find(flags.begin(), flags.end(), arg) != flags.end()) {
            if (!result.values.emplace(arg, std::string_view()).second) {
                result.error = "option " + std::string(arg) + " is given twice";
                return result;
            }
            continue;
        }
        if (std::find(known.begin(), known.end(), name) == known.end()) {
            result.error = "unknown option " + std::string(name);
            return result;
        }
        std::string_view value;
        if (equals != std::string_view::npos) {
            value = arg.substr(equals + 1);
        } else if (i + 1 < args.size()) {
            // The next argument is taken as it stands, even with leading dashes: "--seed --end"
            // gives --seed the value "--end".
            value = args[++i];
        } else {
            result.error = "option " + std::string(name) + " needs a value";
            return result;
        }
        if (!result.values.emplace(name, value).second) {
            result.error = "option " + std::string(name) + " is given twice";
            return result;
        }
    }
    return result;
}

}  // namespace velmora::tools
