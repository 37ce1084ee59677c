#include "trainer/practice_round.h"

#include <algorithm>
#include <random>

#include "trainer/round_draw.h"

namespace velmora::trainer {
namespace {

// Windows first .. first + count - 1 of the pool, one kind throughout.
struct Span {
    int first = 0;
    int count = 0;
};

// The spans of one kind with their running totals, for a uniform draw.
class Spans {
  public:
    void Add(int first, int count) {
        if (!spans_.empty() && spans_.back().first + spans_.back().count == first) {
            spans_.back().count += count;
            ends_.back() += count;
            return;
        }
        spans_.push_back({first, count});
        ends_.push_back((ends_.empty() ? 0 : ends_.back()) + count);
    }
    std::int64_t Total() const { return ends_.empty() ? 0 : ends_.back(); }
    // The k-th window of this kind, 0 <= k < Total().
    int At(std::int64_t k) const {
        const auto span = std::upper_bound(ends_.begin(), ends_.end(), k) - ends_.begin();
        const std::int64_t before = span == 0 ? 0 : ends_[static_cast<std::size_t>(span - 1)];
        return spans_[static_cast<std::size_t>(span)].first + static_cast<int>(k - before);
    }

  private:
    std::vector<Span> spans_;
    std::vector<std::int64_t> ends_;
};

// Draws up to wanted windows of spans into round, skipping answered ones and
// those drawn already; gives up after many misses, as a kind may be all answered.
void DrawFrom(const Spans& spans, int wanted, const std::vector<bool>& answered,
              std::mt19937_64& random, std::vector<int>& round) {
    const std::int64_t total = spans.Total();
    if (total == 0) {
        return;
    }
    std::uniform_int_distribution<std::int64_t> pick(0, total - 1);
    int drawn = 0;
    for (int tries = 0; drawn < wanted && tries < 1000 * kRoundQuestions; ++tries) {
        const int index = spans.At(pick(random));
        const bool used = !answered.empty() && answered[static_cast<std::size_t>(index)];
        if (used || std::find(round.begin(), round.end(), index) != round.end()) {
            continue;
        }
        round.push_back(index);
        ++drawn;
    }
}

}  // namespace

std::vector<int> PracticeWindows(const WindowPool& pool, const PoolThemes& themes, ThemeSet focus,
                                 const std::vector<bool>& answered, std::uint64_t seed) {
    Spans inFocus;
    Spans rest;
    int index = 0;
    for (int s = 0; s < pool.StockCount() && s < themes.StockCount(); ++s) {
        const std::span<const ThemeRun> runs = themes.Runs(s);
        std::size_t run = 0;
        for (const EndRun& ends : pool.Stock(s).questionEnds) {
            // Split the stock's run of windows where its theme runs change.
            int line = ends.first;
            const int last = ends.first + ends.count - 1;
            while (line <= last) {
                while (run + 1 < runs.size() && runs[run + 1].first <= line) {
                    ++run;
                }
                const ThemeSet set =
                    run < runs.size() && runs[run].first <= line ? runs[run].themes : 0;
                const int next =
                    run + 1 < runs.size() ? std::min(last + 1, runs[run + 1].first) : last + 1;
                const int count = next - line;
                ((set & focus) != 0 ? inFocus : rest).Add(index, count);
                index += count;
                line = next;
            }
        }
    }
    std::mt19937_64 random(seed);
    std::vector<int> round;
    const int focusWanted = focus != 0 ? kFocusQuestions : 0;
    DrawFrom(inFocus, focusWanted, answered, random, round);
    DrawFrom(rest, kRoundQuestions - static_cast<int>(round.size()), answered, random, round);
    DrawFrom(inFocus, kRoundQuestions - static_cast<int>(round.size()), answered, random, round);
    // Focus windows first would give the round's shape away.
    std::shuffle(round.begin(), round.end(), random);
    return round;
}

}  // namespace velmora::trainer
