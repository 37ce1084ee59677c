#pragma once

#include <iosfwd>
#include <span>
#include <string_view>

namespace velmora::tools {

// What a command needs from its surroundings; tests pass string streams.
struct CommandIo {
    std::ostream& out;
    std::ostream& err;
};

// One subcommand of velmora-data. args excludes the program and command names.
// Returns the exit status.
struct Command {
    std::string_view name;
    std::string_view usage;    // one line: the command with its arguments
    std::string_view summary;  // what it does, a few lines
    int (*run)(std::span<const std::string_view> args, CommandIo io);
};

int RunShow(std::span<const std::string_view> args, CommandIo io);
int RunImport(std::span<const std::string_view> args, CommandIo io);
int RunCheck(std::span<const std::string_view> args, CommandIo io);
int RunChart(std::span<const std::string_view> args, CommandIo io);
int RunQuestion(std::span<const std::string_view> args, CommandIo io);
int RunHistory(std::span<const std::string_view> args, CommandIo io);

// Dispatches argv to a command; prints help for --help or a bad call.
int RunVelmoraData(std::span<const std::string_view> args, CommandIo io);

}  // namespace velmora::tools
