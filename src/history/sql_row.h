#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace velmora::history {

// A statement of SQLite's C interface, finalized when it goes. The history's
// long reads use it rather than the C++ wrapper: a million answers and their
// eleven million cells feel the cost of a column object, holding its
// statement by a shared pointer, for every value.
struct FinalizeQuery {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using PreparedQuery = std::unique_ptr<sqlite3_stmt, FinalizeQuery>;

// Throws SQLite::Exception when sql does not compile.
PreparedQuery Prepare(sqlite3* db, const std::string& sql);
// The next row: true while there is one; throws SQLite::Exception on an error.
bool StepRow(sqlite3_stmt* query);

// The values of the row a query stands on.
class SqlRow {
  public:
    explicit SqlRow(sqlite3_stmt* query) : query_(query) {}
    std::int64_t Int64(int column) const { return sqlite3_column_int64(query_, column); }
    int Int(int column) const { return sqlite3_column_int(query_, column); }
    double Double(int column) const { return sqlite3_column_double(query_, column); }
    bool IsNull(int column) const { return sqlite3_column_type(query_, column) == SQLITE_NULL; }
    std::string_view Text(int column) const {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(query_, column));
        return text == nullptr
                   ? std::string_view()
                   : std::string_view(
                         text, static_cast<std::size_t>(sqlite3_column_bytes(query_, column)));
    }
    std::string_view Blob(int column) const {
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(query_, column));
        return bytes == nullptr
                   ? std::string_view()
                   : std::string_view(
                         bytes, static_cast<std::size_t>(sqlite3_column_bytes(query_, column)));
    }

  private:
    sqlite3_stmt* query_;
};

}  // namespace velmora::history
