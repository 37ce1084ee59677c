// Writes a folder of daily price files for trying a bulk import by hand:
//   velmora-make-daily-folder FOLDER FILES ROWS
#include <cstdio>
#include <cstdlib>

#include "bench/daily_folder.h"

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fputs("usage: velmora-make-daily-folder FOLDER FILES ROWS\n", stderr);
        return 2;
    }
    const auto bytes =
        velmora::bench::WriteDailyFolder(argv[1], std::atoi(argv[2]), std::atoi(argv[3]));
    std::printf("%.1f MB written\n", static_cast<double>(bytes) / 1e6);
    return 0;
}
