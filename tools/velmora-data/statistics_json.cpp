/*
 * Turns computed statistics into one JSON object whose keys keep the order in which they are
 * added. FiguresJson builds the block of figures used both for the overall result and for each
 * breakdown group, so the two have the same keys. Values that do not exist become null instead of
 * being dropped, so a reader finds the same keys each time.
 */
#include "tools/velmora-data/statistics_json.h"

namespace velmora::history {
namespace {

using Json = nlohmann::ordered_json;

// Null and not 0, since a return of 0 is a real result: coins were staked and nothing was paid
// out.
Json Optional(const std::optional<double>& value) {
    return value ? Json(*value) : Json(nullptr);
}

Json BandJson(const std::optional<ChanceBand>& band) {
    if (!band) {
        // The whole band is null, not an object of three nulls, so one test tells whether it
        // exists.
        return nullptr;
    }
    return {{"low", band->low}, {"expected", band->expected}, {"high", band->high}};
}

Json FiguresJson(const ReturnFigures& f) {
    return {{"answers", f.answers},
            {"staked_answers", f.stakedAnswers},
            {"staked", f.staked},
            {"payout", f.payout},
            {"return_per_coin", Optional(f.returnPerCoin)},
            {"chance_band", BandJson(f.band)}};
}

}  // namespace

Json StatisticsJson(const Statistics& s) {
    // The overall figures are the top level of the object itself; the keys added below come after
    // them.
    Json json = FiguresJson(s.overall);
    // True when the figures above cover both modes, whose odds differ: judge
    // by the verdict's per-mode lines, or ask with --mode.
    json["modes_mixed"] = s.modesMixed;
    json["verdict"] = s.verdict;
    json["note"] = s.note;
    json["left_out"] = s.leftOut;
    // An explicit array, here and for the lists below, so that an empty list prints as [] and not
    // as null.
    Json calibration = Json::array();
    for (const CalibrationBin& bin : s.calibration) {
        calibration.push_back({{"from", bin.from},
                               {"to", bin.to},
                               {"cells", bin.cells},
                               {"wins", bin.wins},
                               {"mean_probability", bin.meanProbability},
                               {"win_rate", bin.winRate},
                               {"stake", bin.stake},
                               {"stake_mean_probability", bin.stakeMeanProbability},
                               {"stake_win_rate", bin.stakeWinRate}});
    }
    json["calibration"] = std::move(calibration);
    Json strategies = Json::array();
    for (const StrategyResult& r : s.strategies) {
        strategies.push_back({{"name", r.name},
                              {"questions", r.questions},
                              {"staked", r.staked},
                              {"payout", r.payout},
                              {"return_per_coin", Optional(r.returnPerCoin)}});
    }
    json["strategies"] = std::move(strategies);
    Json breakdowns = Json::array();
    for (const Breakdown& b : s.breakdowns) {
        Json groups = Json::array();
        for (const BreakdownGroup& g : b.groups) {
            Json group = {{"name", g.name}};
            // Merges the figures into the group's own object, giving {"name": ..., "answers": ...}
            // with the name first and no nested level. An equal key would be overwritten, so
            // FiguresJson must not gain a "name".
            group.update(FiguresJson(g.figures));
            groups.push_back(std::move(group));
        }
        breakdowns.push_back({{"by", b.by}, {"groups", std::move(groups)}});
    }
    json["breakdowns"] = std::move(breakdowns);
    return json;
}

}  // namespace velmora::history
