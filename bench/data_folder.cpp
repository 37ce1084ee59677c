/*
 * Simulates weekly price histories and writes them as text files, along with a master list naming
 * each one. WriteDataFolder gives each stock its own Random, has WeeklyText build the stock's
 * whole file in memory, and adds the stock's line to the list, which it writes last. Because a
 * stock's numbers depend only on the seed and its index, asking for more stocks leaves the earlier
 * stocks' files unchanged.
 */
#include "bench/data_folder.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <fstream>
#include <random>
#include <stdexcept>
#include <string>

namespace velmora::bench {
namespace {

// The engine is specified bit for bit, unlike the standard distributions, so
// the numbers drawn from it are the same on every library.
class Random {
  public:
    explicit Random(std::uint64_t seed) : engine_(seed) {}
    std::uint64_t Next() { return engine_(); }
    // Uniform in (0, 1].
    double Uniform() { return (static_cast<double>(Next() >> 11) + 1.0) * 0x1.0p-53; }
    // Box-Muller: two uniform draws make one standard normal value. Uniform never returns 0, so
    // the logarithm stays finite.
    double Normal() {
        return std::sqrt(-2.0 * std::log(Uniform())) * std::cos(6.283185307179586 * Uniform());
    }

  private:
    std::mt19937_64 engine_;
};

// A 64-bit value takes at most 20 characters with its sign, so the buffer suffices and the
// conversion's error code needs no check.
void AppendNumber(std::string& text, long long value) {
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    text.append(digits, end);
}

// Takes values below 100 only: 5 becomes "05".
void AppendTwoDigits(std::string& text, unsigned value) {
    text += static_cast<char>('0' + value / 10);
    text += static_cast<char>('0' + value % 10);
}

// Flushing before the check brings out errors in bytes still buffered, which the destructor would
// swallow.
void WriteFile(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out.flush()) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

// One stock's weeks: a random walk in log price with its own spread and a
// start price from 50 to 50,000 yen, Fridays from 1990 on, CR LF line ends.
std::string WeeklyText(const std::string& code, int weeks, Random& random) {
    using namespace std::chrono;
    const double sigma = 0.02 + 0.05 * random.Uniform();
    // Even in the logarithm, so low and high prices are equally likely: a draw of 0.5 starts near
    // 50 * sqrt(1000), about 1,581.
    double logPrice = std::log(50.0) + std::log(1000.0) * random.Uniform();
    std::string text;
    text.reserve(static_cast<std::size_t>(weeks) * 48);
    sys_days day = sys_days(year{1990} / January / 5);
    double previous = std::exp(logPrice);
    for (int week = 0; week < weeks; ++week, day += days{7}) {
        logPrice += sigma * random.Normal();
        const double close = std::exp(logPrice);
        const double open = previous;
        // High stays at or above both open and close, and low at or below them; rounding keeps
        // that order.
        const double high = std::max(open, close) * (1.0 + 0.02 * random.Uniform());
        const double low = std::min(open, close) * (1.0 - 0.02 * random.Uniform());
        previous = close;
        const year_month_day date(day);
        text += code;
        text += ",TSE,";
        AppendNumber(text, static_cast<int>(date.year()));
        text += '/';
        AppendTwoDigits(text, static_cast<unsigned>(date.month()));
        text += '/';
        AppendTwoDigits(text, static_cast<unsigned>(date.day()));
        for (const double price : {open, high, low, close}) {
            text += ',';
            // A walk that sinks below 0.5 would round to 0, so prices stop at 1.
            AppendNumber(text, std::max(1L, std::lround(price)));
        }
        text += ',';
        AppendNumber(text, static_cast<long long>(10000 + random.Next() % 5000000));
        text += "\r\n";
    }
    return text;
}

}  // namespace

void WriteDataFolder(const std::filesystem::path& folder, int stocks, int weeks,
                     std::uint64_t seed) {
    // An existing folder is reused: files of the same name are overwritten and others stay.
    std::filesystem::create_directories(folder);
    std::string master;
    for (int s = 0; s < stocks; ++s) {
        const std::string code = std::to_string(10000 + s);
        // The wide factor keeps neighbouring seeds from sharing engine seeds: stock 0 gets 1000003
        // for seed 1 and 2000006 for seed 2.
        Random random(seed * 1000003 + static_cast<std::uint64_t>(s));
        WriteFile(folder / ("W" + code + "TSE.dat"), WeeklyText(code, weeks, random));
        std::string number = std::to_string(s + 1);
        // Pads to four digits, 7 to "0007". The size test matters because 4 - size() is unsigned
        // and would wrap for longer numbers.
        number.insert(0, number.size() < 4 ? 4 - number.size() : 0, '0');
        master += "-" + number + "," + code + ",Stock" + code + ",Stock" + code +
                  ",TSE,Machinery,,Tokyo\r\n";
    }
    WriteFile(folder / "MMst.dat", master);
}

}  // namespace velmora::bench
