/*
 * Creates, detects and fills the table that holds one row of themes and round kind per answer.
 * InsertThemes needs the table to exist already.
 */
#include "history/answer_themes.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

namespace velmora::history {

void EnsureThemesTable(SQLite::Database& db) {
    db.exec(R"sql(
CREATE TABLE IF NOT EXISTS answer_themes (
    answer_id INTEGER PRIMARY KEY REFERENCES answers (id),
    themes INTEGER NOT NULL,
    kind TEXT NOT NULL CHECK (kind IN ('rated', 'practice'))
);
)sql");
}

bool HasThemesTable(SQLite::Database& db) {
    return db.tableExists("answer_themes");
}

void InsertThemes(SQLite::Database& db, std::int64_t answerId, std::uint32_t themes,
                  std::string_view kind) {
    SQLite::Statement insert(
        db, "INSERT INTO answer_themes (answer_id, themes, kind) VALUES (?, ?, ?)");
    insert.bind(1, answerId);
    // Widened to 64 bits so that a set bit 31 is not stored as a negative number.
    insert.bind(2, static_cast<std::int64_t>(themes));
    // An empty kind becomes "rated"; a name outside the table's CHECK makes exec throw.
    insert.bind(3, std::string(RoundKindName(kind)));
    insert.exec();
}

}  // namespace velmora::history
