/*
 * Compiles and steps statements of SQLite's C interface, turning its error codes into
 * SQLite::Exception.
 */
#include "history/sql_row.h"

#include <SQLiteCpp/Exception.h>

namespace velmora::history {

PreparedQuery Prepare(sqlite3* db, const std::string& sql) {
    sqlite3_stmt* raw = nullptr;
    const int prepared = sqlite3_prepare_v2(db, sql.c_str(), -1, &raw, nullptr);
    // Owned before the check, so the statement is finalized on the throwing path too.
    PreparedQuery query(raw);
    if (prepared != SQLITE_OK) {
        throw SQLite::Exception(db, prepared);
    }
    return query;
}

bool StepRow(sqlite3_stmt* query) {
    const int stepped = sqlite3_step(query);
    if (stepped != SQLITE_ROW && stepped != SQLITE_DONE) {
        throw SQLite::Exception(sqlite3_db_handle(query), stepped);
    }
    return stepped == SQLITE_ROW;
}

}  // namespace velmora::history
