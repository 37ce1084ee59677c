#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace velmora::tools {

// A command line cut into positional arguments and options. Options are
// "--name VALUE" or "--name=VALUE", flags "--name" alone; each may be given
// once.
struct CommandOptions {
    std::vector<std::string_view> positional;
    std::map<std::string_view, std::string_view, std::less<>> values;
    std::string error;  // what is wrong with the call; empty when nothing is

    bool Has(std::string_view name) const { return values.contains(name); }
};

// Parses args against the option and flag names a command knows (with
// their "--"). A flag given has an empty value.
CommandOptions ParseCommandOptions(std::span<const std::string_view> args,
                                   std::span<const std::string_view> known,
                                   std::span<const std::string_view> flags = {});

}  // namespace velmora::tools
