#pragma once
// One libpq connection. Statements run with every value as a bound text parameter; a connection
// that was lost is made again on its next use, at most once a second so a database that is down
// is not hammered.

#include <chrono>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>

struct pg_conn;
struct pg_result;

namespace server {

using PgParam = std::optional<std::string>;  // no value binds SQL NULL

class PgResult {
public:
    explicit PgResult(pg_result* result = nullptr);
    ~PgResult();
    PgResult(PgResult&& other) noexcept;
    PgResult& operator=(PgResult&& other) noexcept;
    PgResult(const PgResult&) = delete;
    PgResult& operator=(const PgResult&) = delete;

    bool Ok() const;
    // A unique or primary key was already taken.
    bool UniqueViolation() const;
    int Rows() const;
    std::int64_t AffectedRows() const;
    std::optional<std::string> Value(int row, int column) const;
    std::string Text(int row, int column) const { return Value(row, column).value_or(""); }

private:
    pg_result* result_;
};

class PostgresConnection {
public:
    explicit PostgresConnection(std::string connectionString);
    ~PostgresConnection();
    PostgresConnection(const PostgresConnection&) = delete;
    PostgresConnection& operator=(const PostgresConnection&) = delete;

    // Connected, reconnecting first when the connection was lost; false (logged) when it cannot be.
    bool Usable();
    // One statement with its values bound in order; failures are logged unless they are a unique
    // violation, which callers report as a conflict.
    PgResult Run(std::string_view sql, std::span<const PgParam> values);
    PgResult Run(std::string_view sql, std::initializer_list<PgParam> values) {
        return Run(sql, std::span(values.begin(), values.size()));
    }
    // Runs `body` between BEGIN and COMMIT; rolled back unless it returns true. False when it
    // was rolled back or the commit failed.
    bool Transaction(const std::function<bool()>& body);
    // Several statements with no values (a migration step).
    PgResult RunScript(const std::string& sql);

private:
    PgResult Checked(pg_result* result);

    std::string connectionString_;
    pg_conn* connection_ = nullptr;
    std::chrono::steady_clock::time_point lastAttempt_{};
    bool attempted_ = false;
};

}  // namespace server
