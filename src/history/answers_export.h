#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "history/answer_record.h"
#include "history/history_database.h"

namespace velmora::history {

// The two export formats of the answers.
enum class ExportFormat { Csv, Json };

// CSV (RFC 4180, UTF-8, CR LF): a header row, then one row per answer with
// every field and, per cell of the board (x8 rows 0-5, x4 0-2, x2 0-1), its
// low, high, odds, model probability (empty when not kept), stake and won
// (1 or 0). JSON: an array, one object per answer with the fields named as in
// the CSV header and a "cells" list (probability null when not kept).
//
// Writes answers one at a time to sink, in pieces of about a megabyte: an
// export of millions of answers holds one piece at a time.
class AnswersWriter {
  public:
    using Sink = std::function<void(std::string_view)>;
    AnswersWriter(ExportFormat format, Sink sink);
    void Add(const AnswerRecord& answer);
    // Writes what is left and the end; nothing may be added after.
    void Finish();
    std::int64_t written() const { return written_; }

  private:
    void Spill(bool always);
    ExportFormat format_;
    Sink sink_;
    std::string buffer_;
    std::int64_t written_ = 0;
};

// The whole text of answers in format.
std::string AnswersCsv(std::span<const AnswerRecord> answers);
std::string AnswersJson(std::span<const AnswerRecord> answers);

// Write them to file through a temporary file, so a failed export never
// destroys the file it replaces. Throw FileWriteError.
void ExportAnswersCsv(const std::filesystem::path& file, std::span<const AnswerRecord> answers);
void ExportAnswersJson(const std::filesystem::path& file, std::span<const AnswerRecord> answers);

// The answers of database under filter, streamed to file the same way;
// returns how many were written. Throws FileWriteError or FileOpenError.
std::int64_t ExportAnswers(const std::filesystem::path& file, ExportFormat format,
                           const HistoryDatabase& database, const HistoryDatabase::Filter& filter);

}  // namespace velmora::history
