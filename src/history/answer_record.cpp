/*
 * Holds the stored names of the modes, the stake total and the time stamps of answer records.
 * Names are looked up in both directions in one table, and every stamp made here goes through
 * UtcText, so all have the same form.
 */
#include "history/answer_record.h"

#include <array>
#include <chrono>
#include <cstdio>
#include <utility>

namespace velmora::history {
namespace {

// A mode without an entry here gets an empty name from ModeName, and ParseMode can never return
// it.
constexpr std::array<std::pair<Mode, std::string_view>, 2> kModeNames{{
    {Mode::Classic, "classic"},
    {Mode::Trainer, "trainer"},
}};

template <typename Table, typename Value>
std::string_view NameIn(const Table& table, Value value) {
    for (const auto& [v, name] : table) {
        if (v == value) {
            return name;
        }
    }
    return {};
}

template <typename Value, typename Table>
std::optional<Value> ValueIn(const Table& table, std::string_view name) {
    for (const auto& [v, n] : table) {
        if (n == name) {
            return v;
        }
    }
    return std::nullopt;
}

}  // namespace

std::string_view ModeName(Mode mode) {
    return NameIn(kModeNames, mode);
}
std::optional<Mode> ParseMode(std::string_view name) {
    return ValueIn<Mode>(kModeNames, name);
}

int StakeSum(const AnswerRecord& answer) {
    int sum = 0;
    for (const CellRecord& cell : answer.cells) {
        sum += cell.stake;
    }
    return sum;
}

std::string UtcNowText() {
    using namespace std::chrono;
    return UtcText(duration_cast<seconds>(system_clock::now().time_since_epoch()).count());
}

std::string AnsweredAt(const AnswerRecord& answer) {
    return answer.answeredAt.empty() ? UtcNowText() : answer.answeredAt;
}

std::string UtcText(std::int64_t unixSeconds) {
    using namespace std::chrono;
    const sys_seconds at{seconds(unixSeconds)};
    // floor rounds toward the past, so the time of day stays non-negative before 1970 too: -1
    // gives 1969-12-31T23:59:59Z, and 90061 gives 1970-01-02T01:01:01Z. A plain cast would round
    // -1 up to 1970-01-01.
    const auto day = floor<days>(at);
    const year_month_day date{day};
    const hh_mm_ss time{at - day};
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02dZ",
                  static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                  static_cast<unsigned>(date.day()), static_cast<int>(time.hours().count()),
                  static_cast<int>(time.minutes().count()),
                  static_cast<int>(time.seconds().count()));
    return text;
}

}  // namespace velmora::history
