/*
 * Wraps one SQLite statement that is prepared once and can be run many times. Bind resets it and
 * sets its values, Next or Run steps it, and the column getters read the row that Next has just
 * reached. If preparing failed, the handle stays null and binding, stepping and running report
 * failure.
 */
#include "server/store/SqliteStatement.h"

#include <sqlite3.h>

#include "server/ServerLog.h"

namespace server {

SqliteStatement::SqliteStatement(sqlite3* db, std::string_view sql) : db_(db) {
    if (sqlite3_prepare_v3(db, sql.data(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT, &statement_,
                           nullptr) != SQLITE_OK) {
        LogError(std::string("store: cannot prepare statement: ") + sqlite3_errmsg(db));
        statement_ = nullptr;
    }
}

SqliteStatement::~SqliteStatement() { sqlite3_finalize(statement_); }

void SqliteStatement::Reset() {
    if (!statement_) return;
    sqlite3_reset(statement_);
    // A reset keeps the old values, so they are cleared separately.
    sqlite3_clear_bindings(statement_);
}

bool SqliteStatement::BindOne(int index, std::string_view value) {
    // SQLITE_TRANSIENT makes SQLite copy the text, so the caller's string may go before the step.
    return statement_ && sqlite3_bind_text(statement_, index, value.data(), static_cast<int>(value.size()),
                                           SQLITE_TRANSIENT) == SQLITE_OK;
}

// Without this overload a std::string would fit both the view and the optional one, and the call
// would be ambiguous.
bool SqliteStatement::BindOne(int index, const std::string& value) { return BindOne(index, std::string_view(value)); }

bool SqliteStatement::BindOne(int index, std::int64_t value) {
    return statement_ && sqlite3_bind_int64(statement_, index, value) == SQLITE_OK;
}

bool SqliteStatement::BindOne(int index, const std::optional<std::string>& value) {
    if (value) return BindOne(index, *value);
    return statement_ && sqlite3_bind_null(statement_, index) == SQLITE_OK;
}

SqliteStatement::Step SqliteStatement::Next() {
    if (!statement_) return Step::Error;
    int rc = sqlite3_step(statement_);
    if (rc == SQLITE_ROW) return Step::Row;
    if (rc == SQLITE_DONE) return Step::Done;
    LogError(std::string("store: statement failed: ") + sqlite3_errmsg(db_));
    return Step::Error;
}

bool SqliteStatement::Run(bool* constraint) {
    if (!statement_) return false;
    int rc = sqlite3_step(statement_);
    if (rc == SQLITE_DONE || rc == SQLITE_ROW) return true;
    // Extended codes keep the base code in the low byte: SQLITE_CONSTRAINT_UNIQUE is 2067, and
    // 2067 & 0xFF is 19, SQLITE_CONSTRAINT.
    bool isConstraint = (rc & 0xFF) == SQLITE_CONSTRAINT;
    if (constraint) *constraint = isConstraint;
    // A caller that passed the pointer handles violations itself, so they are not logged.
    if (!isConstraint || !constraint) LogError(std::string("store: statement failed: ") + sqlite3_errmsg(db_));
    return false;
}

// NULL reads as an empty string; OptionalText tells them apart.
std::string SqliteStatement::Text(int column) const {
    auto* text = sqlite3_column_text(statement_, column);
    return text ? std::string(reinterpret_cast<const char*>(text), sqlite3_column_bytes(statement_, column)) : std::string();
}

std::optional<std::string> SqliteStatement::OptionalText(int column) const {
    if (sqlite3_column_type(statement_, column) == SQLITE_NULL) return std::nullopt;
    return Text(column);
}

std::int64_t SqliteStatement::Int(int column) const { return sqlite3_column_int64(statement_, column); }

}  // namespace server
