#pragma once
// A prepared SQLite statement: bind parameters by position (from 1), step, read columns, reset.
// Values from clients only ever reach SQL through these bindings.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace server {

class SqliteStatement {
public:
    SqliteStatement(sqlite3* db, std::string_view sql);
    ~SqliteStatement();
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    bool Valid() const { return statement_ != nullptr; }

    // Resets the statement and binds the values in order; false when a bind fails.
    template <typename... Values>
    bool Bind(const Values&... values) {
        Reset();
        int index = 0;
        return (BindOne(++index, values) && ...);
    }

    enum class Step { Row, Done, Error };
    Step Next();
    // Runs a statement that returns no rows; false on an error. `constraint` (when given) is set
    // when the error was a constraint violation.
    bool Run(bool* constraint = nullptr);

    std::string Text(int column) const;
    std::optional<std::string> OptionalText(int column) const;
    std::int64_t Int(int column) const;

    // Ends a read early, so no read transaction stays open between calls.
    void Reset();

private:
    bool BindOne(int index, const std::string& value);
    bool BindOne(int index, std::string_view value);
    bool BindOne(int index, const char* value) { return BindOne(index, std::string_view(value)); }
    bool BindOne(int index, std::int64_t value);
    bool BindOne(int index, const std::optional<std::string>& value);

    sqlite3* db_;
    sqlite3_stmt* statement_ = nullptr;
};

}  // namespace server
