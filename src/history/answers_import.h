#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include "history/answer_record.h"

namespace velmora::history {

// The answers of a JSON export (AnswersJson), in its order, ids dropped.
// Throws DataError naming file, the answer's place in the list and the field
// when anything is missing, of the wrong kind or out of range: a damaged file
// gives nothing at all.
std::vector<AnswerRecord> ParseAnswersJson(std::string_view text,
                                           const std::filesystem::path& file);

// Reads and parses file. Throws FileOpenError or DataError.
std::vector<AnswerRecord> ReadAnswersJson(const std::filesystem::path& file);

}  // namespace velmora::history
