/*
 * Holds the SQL as compile-time constants with values bound by position, so the order of the `?`
 * marks is a contract with the binding code. Rules on conflicts and expiry sit in the statements
 * themselves, so one statement applies them without a read beforehand. For numbered placeholders a
 * text goes through NumberedPlaceholders first. The migration statements build on each other: the
 * table must exist before its highest number is read or a step is recorded.
 */
#pragma once
// The store's statements, one text each for every kind of store: portable SQL with `?` for each
// bound value, in order. Values never reach SQL any other way.

#include <string>
#include <string_view>

namespace server::storesql {

// The fifth value, created_at, has no field in Account, so it has to come from elsewhere.
inline constexpr std::string_view CreateAccount =
    "INSERT INTO accounts (id, display_name, user_name, password_hash, created_at) VALUES (?, ?, ?, ?, ?)";
inline constexpr std::string_view FindAccount =
    "SELECT id, display_name, user_name, password_hash FROM accounts WHERE id = ?";
inline constexpr std::string_view FindAccountByUserName =
    "SELECT id, display_name, user_name, password_hash FROM accounts WHERE user_name = ?";
inline constexpr std::string_view SetDisplayName = "UPDATE accounts SET display_name = ? WHERE id = ?";
// The account id is bound last here, though Store::SetCredentials takes it first.
inline constexpr std::string_view SetCredentials = "UPDATE accounts SET user_name = ?, password_hash = ? WHERE id = ?";
inline constexpr std::string_view AddDevice = "INSERT INTO devices (token_hash, account_id) VALUES (?, ?)";
inline constexpr std::string_view FindDevice = "SELECT account_id FROM devices WHERE token_hash = ?";
inline constexpr std::string_view AddSession =
    "INSERT INTO sessions (token_hash, account_id, expires_at) VALUES (?, ?, ?)";
// A session is over at its expiry time itself: with expires_at 100 it is found at 99 but not at
// 100, when RemoveExpiredSessions already deletes it.
inline constexpr std::string_view FindSession =
    "SELECT account_id FROM sessions WHERE token_hash = ? AND expires_at > ?";
inline constexpr std::string_view RemoveSession = "DELETE FROM sessions WHERE token_hash = ?";
inline constexpr std::string_view RemoveExpiredSessions = "DELETE FROM sessions WHERE expires_at <= ?";
inline constexpr std::string_view GetAccountData =
    "SELECT value FROM account_data WHERE account_id = ? AND data_key = ?";
inline constexpr std::string_view SetAccountData =
    "INSERT INTO account_data (account_id, data_key, value) VALUES (?, ?, ?) "
    "ON CONFLICT (account_id, data_key) DO UPDATE SET value = excluded.value";
inline constexpr std::string_view GetProperty = "SELECT value FROM properties WHERE name = ?";
inline constexpr std::string_view SetProperty =
    "INSERT INTO properties (name, value) VALUES (?, ?) ON CONFLICT (name) DO UPDATE SET value = excluded.value";
// An id already claimed changes no row, whoever holds it, so a count of 0 does not tell an owner's
// repeated claim from a conflict; that takes reading the owner.
inline constexpr std::string_view ClaimRecord =
    "INSERT INTO owned_records (kind, id, owner, data) VALUES (?, ?, ?, NULL) ON CONFLICT (kind, id) DO NOTHING";
// Changes no row when another account owns the id.
inline constexpr std::string_view WriteRecord =
    "INSERT INTO owned_records (kind, id, owner, data) VALUES (?, ?, ?, ?) "
    "ON CONFLICT (kind, id) DO UPDATE SET data = excluded.data WHERE owned_records.owner = excluded.owner";
inline constexpr std::string_view GetRecord = "SELECT owner, data FROM owned_records WHERE kind = ? AND id = ?";
inline constexpr std::string_view LogMatch =
    "INSERT INTO matches (id, short_code, participants, created_at) VALUES (?, ?, ?, ?)";

inline constexpr std::string_view CreateMigrationTable =
    "CREATE TABLE IF NOT EXISTS schema_migrations (number INTEGER PRIMARY KEY, applied_at BIGINT NOT NULL)";
// MAX over an empty table is null; COALESCE makes it 0, so 0 means no step has been applied.
inline constexpr std::string_view SchemaVersion = "SELECT COALESCE(MAX(number), 0) FROM schema_migrations";
inline constexpr std::string_view RecordMigration = "INSERT INTO schema_migrations (number, applied_at) VALUES (?, ?)";

// The statement with PostgreSQL's numbered placeholders ($1, $2, ...) in place of `?`.
std::string NumberedPlaceholders(std::string_view sql);

}  // namespace server::storesql
