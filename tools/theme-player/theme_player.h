#pragma once

#include <cstdint>
#include <vector>

#include "history/answer_record.h"
#include "trainer/themes.h"
#include "trainer/trainer_question.h"
#include "trainer/window_pool.h"

namespace velmora::tools {

// A simulated trainer player for the theme dashboard's tests and
// screenshots: it knows where the close lands and puts 4 of the 10 coins on
// that x4 band, except in charts carrying a theme of `blind`, where the 4 go
// on a band it misses. day (0..27) dates the answer within December 2026.
history::AnswerRecord BlindAnswer(const trainer::TrainerQuestion& q,
                                  const trainer::PoolStock& stock, trainer::ThemeSet blind,
                                  int day);

// count answers of that player on distinct windows of pool drawn with seed,
// as records in play order, and the windows they took (indexed as the pool's).
struct PlayedWindows {
    std::vector<history::AnswerRecord> records;
    std::vector<bool> answered;
};
PlayedWindows PlayBlind(const trainer::WindowPool& pool, trainer::ThemeSet blind, int count,
                        std::uint64_t seed = 33);

}  // namespace velmora::tools
