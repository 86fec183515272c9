/*
 * Wraps one libpq connection and its results so that failures come back as values instead of
 * exceptions. Run and RunScript first ask Usable for a live connection, then hand the raw result
 * to Checked, which takes ownership and logs errors. A caller therefore tests Ok, or
 * UniqueViolation for a conflict, before trusting rows. The calls block until the server answers.
 */
#include "server/store/PostgresConnection.h"

#include <libpq-fe.h>

#include <charconv>
#include <cstring>
#include <vector>

#include "server/ServerLog.h"

namespace server {
namespace {

constexpr auto ReconnectInterval = std::chrono::seconds(1);
constexpr const char* UniqueViolationState = "23505";

// libpq's messages end in a newline; the log adds its own.
std::string OneLine(const char* message) {
    std::string text = message ? message : "unknown error";
    while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
    for (char& c : text)
        if (c == '\n') c = ' ';
    return text;
}

}  // namespace

PgResult::PgResult(pg_result* result) : result_(result) {}
PgResult::~PgResult() { PQclear(result_); }
// The source is emptied so that the result is cleared once; PQclear accepts null.
PgResult::PgResult(PgResult&& other) noexcept : result_(other.result_) { other.result_ = nullptr; }
PgResult& PgResult::operator=(PgResult&& other) noexcept {
    if (this != &other) {
        PQclear(result_);
        result_ = other.result_;
        other.result_ = nullptr;
    }
    return *this;
}

bool PgResult::Ok() const {
    if (!result_) return false;
    auto status = PQresultStatus(result_);
    return status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK;
}

bool PgResult::UniqueViolation() const {
    const char* state = result_ ? PQresultErrorField(result_, PG_DIAG_SQLSTATE) : nullptr;
    return state && std::strcmp(state, UniqueViolationState) == 0;
}

// A failed or missing result has zero rows, which also makes Value stop before it passes a null
// result to libpq.
int PgResult::Rows() const { return Ok() ? PQntuples(result_) : 0; }

std::int64_t PgResult::AffectedRows() const {
    const char* text = result_ ? PQcmdTuples(result_) : "";
    std::int64_t count = 0;
    // For statements that report no count the text is empty, parsing fails and the count stays 0.
    std::from_chars(text, text + std::strlen(text), count);
    return count;
}

std::optional<std::string> PgResult::Value(int row, int column) const {
    if (row >= Rows() || column >= PQnfields(result_) || PQgetisnull(result_, row, column)) return std::nullopt;
    // Taking the length from libpq avoids a scan for the terminator. SQL NULL gives no value here,
    // while Text turns it into an empty string.
    return std::string(PQgetvalue(result_, row, column), static_cast<std::size_t>(PQgetlength(result_, row, column)));
}

PostgresConnection::PostgresConnection(std::string connectionString) : connectionString_(std::move(connectionString)) {}

PostgresConnection::~PostgresConnection() { PQfinish(connection_); }

bool PostgresConnection::Usable() {
    // PQstatus tells what libpq last saw and does not ask the server, so a lost connection shows
    // up when a statement fails; the next call then reconnects.
    if (connection_ && PQstatus(connection_) == CONNECTION_OK) return true;
    auto now = std::chrono::steady_clock::now();
    // Calls within a second of the last attempt fail at once and log nothing. `attempted_` lets
    // the first call through whatever the clock reads.
    if (attempted_ && now - lastAttempt_ < ReconnectInterval) return false;
    attempted_ = true;
    lastAttempt_ = now;
    if (connection_) {
        // Reconnects with the same parameters on the existing object.
        PQreset(connection_);
    } else {
        connection_ = PQconnectdb(connectionString_.c_str());
    }
    if (connection_ && PQstatus(connection_) == CONNECTION_OK) {
        // Notices (for instance "relation already exists, skipping") are not the operator's concern.
        PQsetNoticeProcessor(connection_, [](void*, const char*) {}, nullptr);
        return true;
    }
    // The message names the host and the reason; the connection string (which may hold a
    // password) is never logged.
    LogError("store: cannot reach the database: " +
             OneLine(connection_ ? PQerrorMessage(connection_) : "out of memory"));
    return false;
}

PgResult PostgresConnection::Checked(pg_result* raw) {
    PgResult result(raw);
    if (!result.Ok() && !result.UniqueViolation()) {
        // libpq can return a null result, for instance when out of memory; the reason is then on
        // the connection.
        LogError("store: statement failed: " + OneLine(raw ? PQresultErrorMessage(raw) : PQerrorMessage(connection_)));
    }
    return result;
}

PgResult PostgresConnection::Run(std::string_view sql, std::span<const PgParam> values) {
    if (!Usable()) return PgResult();
    std::vector<const char*> texts;
    texts.reserve(values.size());
    // These pointers lead into `values`, which must stay alive until the call below returns.
    for (const PgParam& value : values) texts.push_back(value ? value->c_str() : nullptr);
    // libpq needs a terminated string, which a string_view does not promise.
    const std::string statement(sql);
    return Checked(PQexecParams(connection_, statement.c_str(), static_cast<int>(texts.size()), nullptr, texts.data(),
                                nullptr, nullptr, 0));
}

// The body must run its statements on this same connection to be part of the transaction.
bool PostgresConnection::Transaction(const std::function<bool()>& body) {
    if (!RunScript("BEGIN").Ok()) return false;
    if (body() && RunScript("COMMIT").Ok()) return true;
    RunScript("ROLLBACK");
    return false;
}

PgResult PostgresConnection::RunScript(const std::string& sql) {
    if (!Usable()) return PgResult();
    // PQexec accepts several statements separated by semicolons, stops at the first error and
    // returns just the last result, which is why Run is the one to use for values.
    return Checked(PQexec(connection_, sql.c_str()));
}

}  // namespace server
