// Appends a made-up player's answers to the answer history of a data folder,
// to look at the statistics screen without playing a few hundred questions.
#include <charconv>
#include <iostream>
#include <string>
#include <string_view>

#include "history/history_database.h"
#include "platform/errors.h"
#include "tools/history-sample/generated_history.h"

namespace {

constexpr std::string_view kUsage =
    "usage: velmora-history-sample --data-dir D [--answers N] [--seed N] [--skill SHARE]\n"
    "           [--classic SHARE] [--staking coins|x4|nothing]\n"
    "Appends generated answers to D/history.sqlite3.\n";

// The whole text has to be one number: from_chars stops at the first character it cannot use, so
// "12x" leaves end short of the text's end and is refused, and an empty text fails with an error
// code.
bool ParseNumber(std::string_view text, double& value) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size();
}

}  // namespace

int main(int argc, char** argv) {
    velmora::tools::HistoryRecipe recipe;
    std::string dataDir;
    // Arguments are read in pairs, since each option takes a value: an option in last place ends
    // with the usage and status 2. A repeated option overwrites the earlier value.
    for (int i = 1; i < argc; ++i) {
        const std::string_view option = argv[i];
        if (i + 1 >= argc) {
            std::cerr << kUsage;
            return 2;
        }
        const std::string_view value = argv[++i];
        double number = 0;
        if (option == "--data-dir") {
            dataDir = value;
        } else if (option == "--staking") {
            using Staking = velmora::tools::HistoryRecipe::Staking;
            if (value == "coins") {
                recipe.staking = Staking::Coins;
            } else if (value == "x4") {
                recipe.staking = Staking::AllOnX4;
            } else if (value == "nothing") {
                recipe.staking = Staking::Nothing;
            } else {
                std::cerr << "velmora-history-sample: --staking takes coins, x4 or nothing\n"
                          << kUsage;
                return 2;
            }
        } else if (!ParseNumber(value, number)) {
            std::cerr << "velmora-history-sample: " << option << " takes a number\n" << kUsage;
            return 2;
        } else if (option == "--answers") {
            // The value was parsed as a double in the condition above, so the whole-number fields
            // are cast and lose any fraction: --answers 12.9 gives 12.
            recipe.answers = static_cast<int>(number);
        } else if (option == "--seed") {
            recipe.seed = static_cast<std::uint32_t>(number);
        } else if (option == "--skill") {
            recipe.skill = number;
        } else if (option == "--classic") {
            recipe.classicShare = number;
        } else {
            std::cerr << kUsage;
            return 2;
        }
    }
    // The folder is the one setting without a default; the others keep HistoryRecipe's.
    if (dataDir.empty()) {
        std::cerr << kUsage;
        return 2;
    }
    try {
        velmora::history::HistoryDatabase db(velmora::history::HistoryDatabase::FileIn(dataDir));
        // GenerateHistory returns the complete list before the first append, and the loop keeps
        // its order. A platform::Error from opening or appending ends the run with status 1, apart
        // from the 2 of a bad call.
        for (const auto& answer : velmora::tools::GenerateHistory(recipe)) {
            db.Append(answer);
        }
    } catch (const velmora::platform::Error& e) {
        std::cerr << "velmora-history-sample: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
