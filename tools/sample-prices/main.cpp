// Writes the daily prices of a simulated stock as a CSV download would look,
// for the sample data set. The prices are invented; see the README.
#include <array>
#include <iostream>
#include <string>

#include "import/date_text.h"
#include "platform/numbers.h"
#include "tools/options/command_options.h"
#include "tools/sample-prices/price_walk.h"

namespace {

using velmora::tools::CommandOptions;

constexpr std::string_view kUsage =
    "usage: velmora-sample-prices --seed N --end DATE --weeks N --price YEN\n"
    "           [--volatility SHARE] [--trend SHARE] [--volume SHARES] [--style en|ja]\n"
    "Prints simulated daily prices of one stock as CSV on standard output.\n";

// Handed to ParseCommandOptions without a list of flags, so each of these needs a value.
constexpr std::array<std::string_view, 8> kOptions{
    "--seed", "--end", "--weeks", "--price", "--volatility", "--trend", "--volume", "--style"};

// Writes to standard error, which keeps standard output for the CSV alone, and returns the exit
// code for main to pass on.
int Fail(std::string_view why) {
    std::cerr << "velmora-sample-prices: " << why << '\n' << kUsage;
    return 2;
}

// The option's number, or fallback when it is not given; nothing when bad.
std::optional<double> Number(const CommandOptions& options, std::string_view name,
                             std::optional<double> fallback) {
    // A required option has no fallback, so missing and unreadable look the same to the caller and
    // one test in main covers both. An optional one comes back empty only when its text is bad.
    const auto it = options.values.find(name);
    if (it == options.values.end()) {
        return fallback;
    }
    return velmora::platform::ParseDecimal(it->second);
}

}  // namespace

int main(int argc, char** argv) {
    // The views point into argv, which lasts for the whole run, so the parsed options can keep
    // them.
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    const CommandOptions options = velmora::tools::ParseCommandOptions(args, kOptions);
    if (!options.error.empty()) {
        return Fail(options.error);
    }
    if (!options.positional.empty()) {
        return Fail("no positional arguments are taken");
    }
    velmora::tools::WalkSettings settings;
    const auto seed = Number(options, "--seed", std::nullopt);
    const auto weeks = Number(options, "--weeks", std::nullopt);
    const auto price = Number(options, "--price", std::nullopt);
    // The fallbacks come from a default WalkSettings, so the defaults are kept in one place.
    const auto volatility = Number(options, "--volatility", settings.volatility);
    const auto trend = Number(options, "--trend", settings.trend);
    const auto volume = Number(options, "--volume", settings.baseVolume);
    // Each optional is tested before it is dereferenced, so the order within a pair matters.
    // Fractions pass and are cut by the casts below: --weeks 2.7 gives 2, while 0.5 is turned away
    // because it is under 1.
    if (!seed || *seed < 0 || !weeks || *weeks < 1 || !price || *price <= 0 || !volatility ||
        *volatility <= 0 || *volatility > 0.1 || !trend || *trend < 0 || !volume || *volume <= 0) {
        return Fail("--seed, --weeks and --price are required; every number must make sense");
    }
    std::string why;
    const auto end = options.Has("--end") ? velmora::importer::ReadDateText(
                                                options.values.find("--end")->second, why)
                                          : std::nullopt;
    // A missing --end and an unreadable one both leave end empty and get the same message. A date
    // marked yearLast is refused as well.
    if (!end || end->yearLast) {
        return Fail("--end must be a date like 2025-06-27");
    }
    settings.seed = static_cast<std::uint64_t>(*seed);
    settings.lastDay = std::chrono::sys_days(end->date);
    settings.weeks = static_cast<int>(*weeks);
    settings.startPrice = *price;
    settings.volatility = *volatility;
    settings.trend = *trend;
    settings.baseVolume = *volume;

    auto style = velmora::tools::CsvStyle::English;
    // Without --style the English layout stays. The words are compared exactly, so "JA" is an
    // error.
    if (const auto it = options.values.find("--style"); it != options.values.end()) {
        if (it->second == "ja") {
            style = velmora::tools::CsvStyle::Japanese;
        } else if (it->second != "en") {
            return Fail("--style is en or ja");
        }
    }
    const auto days = velmora::tools::SimulatePrices(settings);
    std::cout << velmora::tools::PricesCsv(days, style);
    // A write that the stream reports as failed gives exit code 1, distinct from the 2 of a wrong
    // call.
    return std::cout.good() ? 0 : 1;
}
