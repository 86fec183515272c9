/*
 * Carries out account, session, property and record calls as SQL on connections lent by the pool.
 * Open migrates the schema first and hands out a store only when that worked. Single statements go
 * through Query, which borrows a connection for that one statement. Migrate and
 * CreateDeviceAccount hold one connection instead, because their statements must share a
 * transaction. Lookups report an error through `failed`, apart from finding nothing, while writes
 * return a bool or a StoreResult.
 */
#include "server/store/PostgresStore.h"

#include <chrono>
#include <mutex>
#include <unordered_map>

#include "server/ServerLog.h"
#include "server/store/Migrations.h"
#include "server/store/StoreSql.h"

namespace server {
namespace {

// Held for the migration transaction, so fronts that start together migrate one after another.
constexpr std::string_view MigrationLockKey = "7301";

std::int64_t NowSeconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

PgParam Number(std::int64_t value) { return std::to_string(value); }

// The shared statement texts with PostgreSQL's placeholders, converted once each.
const std::string& Numbered(std::string_view sql) {
    static std::mutex mutex;
    // Keyed by the address of the text, not its content, so callers must pass constants that live
    // as long as the program; a temporary's address could be reused by other SQL and fetch the
    // wrong statement.
    static std::unordered_map<const char*, std::string> converted;
    std::lock_guard lock(mutex);
    auto [entry, added] = converted.try_emplace(sql.data());
    if (added) entry->second = storesql::NumberedPlaceholders(sql);
    // The reference outlives the lock because the map never erases an entry and growing it does
    // not move its strings.
    return entry->second;
}

void SetFailed(bool* failed, bool value) {
    if (failed) *failed = value;
}

// Only a unique violation counts as Conflict; a lost connection or any other SQL error is Failed.
StoreResult WriteResult(const PgResult& result) {
    if (result.Ok()) return StoreResult::Ok;
    return result.UniqueViolation() ? StoreResult::Conflict : StoreResult::Failed;
}

// Runs `body` in a transaction on one connection; anything but Ok rolls it back.
template <typename Body>
StoreResult InTransaction(PostgresConnection& connection, Body body) {
    StoreResult result = StoreResult::Failed;
    if (connection.Transaction([&] { return (result = body()) == StoreResult::Ok; })) return StoreResult::Ok;
    // An Ok here means the body succeeded but the transaction did not, so the caller must not be
    // told the rows were written.
    return result == StoreResult::Ok ? StoreResult::Failed : result;
}

}  // namespace

std::unique_ptr<PostgresStore> PostgresStore::Open(const std::string& connectionString, int connections) {
    // The constructor is private, so std::make_unique cannot reach it.
    std::unique_ptr<PostgresStore> store(new PostgresStore(connectionString, connections));
    if (!store->Migrate()) {
        LogError("store: cannot set up the database");
        return nullptr;
    }
    // The result is ignored: a failed cleanup does not stop the start.
    store->RemoveExpiredSessions(NowSeconds());
    return store;
}

PostgresStore::PostgresStore(const std::string& connectionString, int connections)
    : pool_(connectionString, connections) {}

bool PostgresStore::Migrate() {
    auto connection = pool_.Borrow();
    if (!connection || !(*connection)->Usable()) return false;
    // One star opens the optional and the other the lease; `db` is good only while `connection` is
    // in scope.
    PostgresConnection& db = **connection;
    int applied = 0;
    StoreResult result = InTransaction(db, [&] {
        const PgParam key[] = {std::string(MigrationLockKey)};
        // The lock comes before the version is read. A second server waits here until the first
        // commits, then sees the new version and skips those steps; reading first could make both
        // apply them. PostgreSQL releases this lock when the transaction ends.
        if (!db.Run("SELECT pg_advisory_xact_lock($1::bigint)", key).Ok()) return StoreResult::Failed;
        if (!db.RunScript(std::string(storesql::CreateMigrationTable)).Ok()) return StoreResult::Failed;
        PgResult version = db.Run(storesql::SchemaVersion, {});
        if (version.Rows() != 1) return StoreResult::Failed;
        const int current = std::stoi(version.Text(0, 0));
        for (const Migration& step : StoreMigrations()) {
            // At version 3, with steps 1 to 5 listed, only 4 and 5 run.
            if (step.Number <= current) continue;
            const PgParam record[] = {Number(step.Number), Number(NowSeconds())};
            // The step and its record share the transaction, so a failure also undoes the steps
            // before it and the version stays where it was.
            if (!db.RunScript(std::string(step.Sql)).Ok() || !db.Run(Numbered(storesql::RecordMigration), record).Ok()) {
                LogError("store: migration " + std::to_string(step.Number) + " failed");
                return StoreResult::Failed;
            }
            ++applied;
        }
        return StoreResult::Ok;
    });
    if (result != StoreResult::Ok) return false;
    // Logged after the commit, since a rollback would undo the counted steps.
    if (applied > 0) LogInfo("store: applied " + std::to_string(applied) + " migration(s)");
    return true;
}

int PostgresStore::SchemaVersion() {
    PgResult version = Query(storesql::SchemaVersion, {});
    return version.Rows() == 1 ? std::stoi(version.Text(0, 0)) : -1;
}

PgResult PostgresStore::Query(std::string_view sql, std::initializer_list<PgParam> values) {
    // The lease ends with this call, so two Query calls may use different connections and cannot
    // form a transaction.
    auto connection = pool_.Borrow();
    if (!connection) return PgResult();
    return (*connection)->Run(Numbered(sql), std::span(values.begin(), values.size()));
}

std::optional<std::string> PostgresStore::SingleText(std::string_view sql, std::initializer_list<PgParam> values,
                                                     bool* failed) {
    PgResult result = Query(sql, values);
    SetFailed(failed, !result.Ok());
    return result.Value(0, 0);
}

std::optional<Account> PostgresStore::FindAccountBy(std::string_view sql, const std::string& key, bool* failed) {
    PgResult result = Query(sql, {key});
    SetFailed(failed, !result.Ok());
    // An empty result can also come from an error, so the caller must look at `failed` before
    // concluding that the account does not exist.
    if (result.Rows() == 0) return std::nullopt;
    return Account{result.Text(0, 0), result.Text(0, 1), result.Value(0, 2), result.Value(0, 3)};
}

StoreResult PostgresStore::CreateAccount(const Account& account) {
    return WriteResult(Query(storesql::CreateAccount,
                             {account.Id, account.DisplayName, account.UserName, account.PasswordHash, Number(NowSeconds())}));
}

StoreResult PostgresStore::CreateDeviceAccount(const Account& account, const std::string& deviceTokenHash) {
    auto connection = pool_.Borrow();
    if (!connection) return StoreResult::Failed;
    PostgresConnection& db = **connection;
    // Both rows go through `db` directly. Calling CreateAccount here would borrow a second
    // connection, outside this transaction, and with a pool of one it would wait until the borrow
    // timed out.
    return InTransaction(db, [&] {
        const PgParam accountRow[] = {account.Id, account.DisplayName, account.UserName, account.PasswordHash,
                                      Number(NowSeconds())};
        StoreResult created = WriteResult(db.Run(Numbered(storesql::CreateAccount), accountRow));
        if (created != StoreResult::Ok) return created;
        const PgParam deviceRow[] = {deviceTokenHash, account.Id};
        // A unique violation here gives Conflict and takes the account row back too.
        return WriteResult(db.Run(Numbered(storesql::AddDevice), deviceRow));
    });
}

std::optional<Account> PostgresStore::FindAccount(const std::string& id, bool* failed) {
    return FindAccountBy(storesql::FindAccount, id, failed);
}

std::optional<Account> PostgresStore::FindAccountByUserName(const std::string& userName, bool* failed) {
    return FindAccountBy(storesql::FindAccountByUserName, userName, failed);
}

bool PostgresStore::SetDisplayName(const std::string& accountId, const std::string& displayName) {
    return Query(storesql::SetDisplayName, {displayName, accountId}).Ok();
}

StoreResult PostgresStore::SetCredentials(const std::string& accountId, const std::string& userName,
                                          const std::string& passwordHash) {
    return WriteResult(Query(storesql::SetCredentials, {userName, passwordHash, accountId}));
}

std::optional<std::string> PostgresStore::FindDevice(const std::string& tokenHash, bool* failed) {
    return SingleText(storesql::FindDevice, {tokenHash}, failed);
}

bool PostgresStore::AddSession(const std::string& tokenHash, const std::string& accountId, std::int64_t expiresAt) {
    return Query(storesql::AddSession, {tokenHash, accountId, Number(expiresAt)}).Ok();
}

std::optional<std::string> PostgresStore::FindSession(const std::string& tokenHash, std::int64_t now, bool* failed) {
    return SingleText(storesql::FindSession, {tokenHash, Number(now)}, failed);
}

bool PostgresStore::RemoveSession(const std::string& tokenHash) {
    return Query(storesql::RemoveSession, {tokenHash}).Ok();
}

bool PostgresStore::RemoveExpiredSessions(std::int64_t now) {
    return Query(storesql::RemoveExpiredSessions, {Number(now)}).Ok();
}

std::optional<std::string> PostgresStore::GetAccountData(const std::string& accountId, const std::string& key,
                                                         bool* failed) {
    return SingleText(storesql::GetAccountData, {accountId, key}, failed);
}

bool PostgresStore::SetAccountData(const std::string& accountId, const std::string& key, const std::string& value) {
    return Query(storesql::SetAccountData, {accountId, key, value}).Ok();
}

std::optional<std::string> PostgresStore::GetProperty(const std::string& name, bool* failed) {
    return SingleText(storesql::GetProperty, {name}, failed);
}

bool PostgresStore::SetProperty(const std::string& name, const std::string& json) {
    return Query(storesql::SetProperty, {name, json}).Ok();
}

StoreResult PostgresStore::ClaimRecord(const std::string& kind, const std::string& id, const std::string& owner) {
    // Success here does not say who owns the record, so the row is read back and its owner
    // compared: if "a" holds it and "b" claims it, "b" gets Conflict.
    if (!Query(storesql::ClaimRecord, {kind, id, owner}).Ok()) return StoreResult::Failed;
    auto record = GetRecord(kind, id, nullptr);
    if (!record) return StoreResult::Failed;
    return record->Owner == owner ? StoreResult::Ok : StoreResult::Conflict;
}

StoreResult PostgresStore::WriteRecord(const std::string& kind, const std::string& id, const std::string& owner,
                                       const std::string& data) {
    PgResult result = Query(storesql::WriteRecord, {kind, id, owner, data});
    if (!result.Ok()) return StoreResult::Failed;
    // No error but 0 affected rows means the statement left the record alone, which is reported as
    // Conflict.
    return result.AffectedRows() > 0 ? StoreResult::Ok : StoreResult::Conflict;
}

std::optional<OwnedRecord> PostgresStore::GetRecord(const std::string& kind, const std::string& id, bool* failed) {
    PgResult result = Query(storesql::GetRecord, {kind, id});
    SetFailed(failed, !result.Ok());
    if (result.Rows() == 0) return std::nullopt;
    return OwnedRecord{result.Text(0, 0), result.Value(0, 1)};
}

bool PostgresStore::LogMatch(const std::string& matchId, const std::string& shortCode,
                             const std::string& participantsJson, std::int64_t createdAt) {
    // The time comes from the caller, unlike CreateAccount, which reads the clock itself.
    return Query(storesql::LogMatch, {matchId, shortCode, participantsJson, Number(createdAt)}).Ok();
}

}  // namespace server
