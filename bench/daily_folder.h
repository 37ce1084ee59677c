#pragma once

// Writes folders of daily price downloads for the import benchmarks: files
// files of rows weekday rows each, with decimal prices and a ticker in the
// file name ("s0001.us.csv"), as a data site's bulk download holds them.

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>

namespace velmora::bench {

// Writes one file of rows weekday rows from 1900 on (up to 51,000 end
// before 2100, the importer's last year); returns its size.
inline std::uintmax_t WriteDailyFile(const std::filesystem::path& file, int rows, unsigned seed) {
    using namespace std::chrono;
    std::FILE* out = std::fopen(file.c_str(), "wb");
    if (out == nullptr) {
        return 0;
    }
    std::fputs("Date,Open,High,Low,Close,Adj Close,Volume\n", out);
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> step(-150, 150);
    int close = 10'000 + static_cast<int>(seed % 5'000);  // in cents
    sys_days day = sys_days(year(1900) / January / 1);
    char line[160];
    for (int written = 0; written < rows; day += days(1)) {
        const weekday wd(day);
        if (wd == Saturday || wd == Sunday) {
            continue;
        }
        const year_month_day ymd(day);
        const int open = close;
        close = std::max(1'000, close + step(random));
        const int high = std::max(open, close) + 37;
        const int low = std::min(open, close) - 41;
        const int n = std::snprintf(
            line, sizeof line, "%04d-%02u-%02u,%d.%02d,%d.%02d,%d.%02d,%d.%02d,%d.%02d,%d\n",
            static_cast<int>(ymd.year()), static_cast<unsigned>(ymd.month()),
            static_cast<unsigned>(ymd.day()), open / 100, open % 100, high / 100, high % 100,
            low / 100, low % 100, close / 100, close % 100, close / 100, close % 100,
            100'000 + static_cast<int>(random() % 900'000));
        std::fwrite(line, 1, static_cast<std::size_t>(n), out);
        ++written;
    }
    std::fclose(out);
    return std::filesystem::file_size(file);
}

// Writes files files into folder, in subfolders of 100; returns the bytes.
inline std::uintmax_t WriteDailyFolder(const std::filesystem::path& folder, int files, int rows) {
    std::uintmax_t bytes = 0;
    for (int f = 0; f < files; ++f) {
        const auto sub = folder / ("part" + std::to_string(f / 100));
        std::filesystem::create_directories(sub);
        char name[32];
        std::snprintf(name, sizeof name, "s%04d.us.csv", f);
        bytes += WriteDailyFile(sub / name, rows, static_cast<unsigned>(f + 1));
    }
    return bytes;
}

}  // namespace velmora::bench
