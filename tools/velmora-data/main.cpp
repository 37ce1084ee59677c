#include <cstdio>
#include <iostream>
#include <string_view>
#include <vector>

#include "tools/velmora-data/commands.h"

int main(int argc, char** argv) {
    try {
        const std::vector<std::string_view> args(argv + 1, argv + argc);
        return velmora::tools::RunVelmoraData(args, {std::cout, std::cerr});
    } catch (...) {
        // Even the help text could not be printed; never abort.
        std::fputs("velmora-data: could not run\n", stderr);
        return 2;
    }
}
