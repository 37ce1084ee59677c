/*
 * Turns computed statistics into the JSON that the history command prints. StatisticsJson starts
 * from the overall figures and adds the other fields to the same object. The small helpers build
 * the parts that recur, so the overall and breakdown figures share one shape, as do the overall
 * and per-mode skill. Nothing is computed anew except the verdict of a mode, and ordered_json
 * keeps the fields in the order they are added here.
 */
#include "tools/velmora-data/statistics_json.h"

namespace velmora::history {
namespace {

using Json = nlohmann::ordered_json;

// Tests for presence, not for value: a return of 0.0 prints as 0.0, and just a missing one becomes
// null. Both branches are wrapped in Json because double and nullptr have no common type.
Json Optional(const std::optional<double>& value) {
    return value ? Json(*value) : Json(nullptr);
}

// A missing band is one null, not an object with three nulls, so a reader tests chance_band itself
// before looking for low.
Json BandJson(const std::optional<ChanceBand>& band) {
    if (!band) {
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

// The interval needs both bounds; with one missing, ci95 is null and never half filled. An empty
// verdict also becomes null. Of judgement just the sign counts: 2 and 1 both give "better", -1
// gives "worse" and 0 gives null.
Json SkillJson(const SkillFigures& f, const std::string& verdict) {
    return {{"answers", f.answers},
            {"log_edge_per_answer", f.logEdgePerAnswer},
            {"ci95", f.low && f.high ? Json::array({*f.low, *f.high}) : Json(nullptr)},
            {"verdict", verdict.empty() ? Json(nullptr) : Json(verdict)},
            {"judgement", f.judgement > 0   ? Json("better")
                          : f.judgement < 0 ? Json("worse")
                                            : Json(nullptr)}};
}

Json RatingJson(const Rating& r) {
    return {{"value", r.value}, {"rd", r.rd}, {"provisional", r.provisional()}};
}

}  // namespace

Json StatisticsJson(const Statistics& s) {
    // The overall figures lie at the top level, not under a key of their own. A later key with the
    // same name, such as "answers" or "staked", would overwrite one of them.
    Json json = FiguresJson(s.overall);
    // True when the figures above cover both modes, whose odds differ: judge
    // by the verdict's per-mode lines, or ask with --mode.
    json["modes_mixed"] = s.modesMixed;
    json["verdict"] = s.verdict;
    json["note"] = s.note;
    json["left_out"] = s.leftOut;
    // Made as an array from the start, here and for the lists below, so an empty list prints as []
    // and not as null.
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
            // Merges the figures into the group beside its name, so a group has the same flat
            // fields as the top level.
            group.update(FiguresJson(g.figures));
            groups.push_back(std::move(group));
        }
        breakdowns.push_back({{"by", b.by}, {"groups", std::move(groups)}});
    }
    json["breakdowns"] = std::move(breakdowns);
    json["skill"] = SkillJson(s.skill, s.skillVerdict);
    json["headline"] = s.headline;
    // Both objects are filled from s.ratings, so they hold the same modes. With no ratings they
    // stay {} while "rating" becomes null, since its test asks for exactly one entry.
    Json skillByMode = Json::object();
    Json ratings = Json::object();
    for (const ModeRating& r : s.ratings) {
        const std::string mode(ModeName(r.mode));
        // The mode's enum value is the index, so skillByMode must have a place for the value of
        // every mode that appears in ratings.
        const SkillFigures& f = s.skillByMode[static_cast<std::size_t>(r.mode)];
        skillByMode[mode] = SkillJson(f, SkillVerdict(f));
        ratings[mode] = RatingJson(r.rating);
        // Added after RatingJson, so the count of answers is found under "ratings" but not in the
        // single "rating".
        ratings[mode]["answers"] = r.answers;
    }
    json["skill_by_mode"] = std::move(skillByMode);
    // The one mode's rating; both are in "ratings" when the answers mix them.
    json["rating"] = s.ratings.size() == 1 ? RatingJson(s.ratings[0].rating) : Json(nullptr);
    json["ratings"] = std::move(ratings);
    Json stakeCalibration = Json::array();
    for (const StakeCalibrationBin& bin : s.stakeCalibration) {
        // The bounds are plain values here, so ci95 is an array for every bin, unlike the one in
        // SkillJson.
        stakeCalibration.push_back({{"from", bin.from},
                                    {"to", bin.to},
                                    {"cells", bin.cells},
                                    {"hits", bin.hits},
                                    {"mean_share", bin.meanShare},
                                    {"hit_rate", bin.hitRate},
                                    {"ci95", Json::array({bin.low, bin.high})}});
    }
    json["stake_calibration"] = std::move(stakeCalibration);
    Json pit = Json::array();
    for (const double count : s.pit) {
        pit.push_back(count);
    }
    json["pit"] = std::move(pit);
    json["pit_answers"] = s.pitAnswers;
    return json;
}

}  // namespace velmora::history
