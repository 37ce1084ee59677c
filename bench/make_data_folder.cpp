// Writes a large simulated data folder for the scale benchmarks:
//   velmora-make-data-folder FOLDER STOCKS WEEKS [SEED]
#include <charconv>
#include <exception>
#include <iostream>
#include <string_view>

#include "bench/data_folder.h"

namespace {

// Accepts a whole positive number only. Parsing stops at the first non-digit, so "12x" fails the
// end check; empty or overflowing text fails the error check, and "0" the last one.
bool ParseCount(std::string_view text, long long& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && value > 0;
}

}  // namespace

int main(int argc, char** argv) {
    long long stocks = 0;
    long long weeks = 0;
    long long seed = 1;
    // The argument count is tested first, so argv is not read past its end. The upper limits also
    // make the later casts to int lossless.
    if ((argc != 4 && argc != 5) || !ParseCount(argv[2], stocks) || !ParseCount(argv[3], weeks) ||
        stocks > 99999 || weeks > 100000 || (argc == 5 && !ParseCount(argv[4], seed))) {
        std::cerr << "usage: velmora-make-data-folder FOLDER STOCKS WEEKS [SEED]\n"
                     "Writes a master list and STOCKS simulated weekly files of WEEKS lines.\n";
        return 2;
    }
    try {
        velmora::bench::WriteDataFolder(argv[1], static_cast<int>(stocks), static_cast<int>(weeks),
                                        static_cast<std::uint64_t>(seed));
    } catch (const std::exception& e) {
        std::cerr << "velmora-make-data-folder: " << e.what() << '\n';
        // Exit status 1 means writing failed, 2 that the arguments were wrong.
        return 1;
    }
    return 0;
}
