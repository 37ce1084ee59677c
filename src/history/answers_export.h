#pragma once

#include <filesystem>
#include <span>
#include <string>

#include "history/answer_record.h"

namespace velmora::history {

// The answers as CSV (RFC 4180, UTF-8, CR LF): a header row, then one row per
// answer with every field and, per cell of the board (x8 rows 0-5, x4 0-2,
// x2 0-1), its low, high, odds, stake and won (1 or 0).
std::string AnswersCsv(std::span<const AnswerRecord> answers);

// The answers as a JSON array, one object per answer with the fields named
// as in the CSV header and a "cells" list.
std::string AnswersJson(std::span<const AnswerRecord> answers);

// Write AnswersCsv / AnswersJson to file through a temporary file, so a failed
// export never destroys the file it replaces. Throw FileWriteError.
void ExportAnswersCsv(const std::filesystem::path& file, std::span<const AnswerRecord> answers);
void ExportAnswersJson(const std::filesystem::path& file, std::span<const AnswerRecord> answers);

}  // namespace velmora::history
