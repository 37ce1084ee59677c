#include <iostream>
#include <string_view>
#include <vector>

#include "tools/velmora-data/commands.h"

int main(int argc, char** argv) {
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    return velmora::tools::RunVelmoraData(args, {std::cout, std::cerr});
}
