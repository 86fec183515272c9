/*
 * Keeps accounts, sessions, properties and records in one SQLite database through a single
 * connection. Open checks the file, takes the lock if asked, sets up the connection, migrates the
 * schema and only then prepares the statements that later calls reuse. Such a call binds its
 * values to a prepared statement and steps it; lookups reset it once the row is copied out. The
 * connection and its statements are shared state without a mutex, so callers must not use one
 * store from two threads at once.
 */
#include "server/store/SqliteStore.h"

#include <unistd.h>

#include <chrono>

#include <sqlite3.h>

#include "server/ServerLog.h"
#include "server/store/Migrations.h"
#include "server/store/StoreFile.h"
#include "server/store/StoreSql.h"

namespace server {

// The statements are prepared once and reused, so each holds the bindings and position of its
// latest call. A new statement must be added to the constructor, to the member list and to Valid,
// or Open could succeed with a statement that cannot run.
struct SqliteStore::Statements {
    explicit Statements(sqlite3* db)
        : createAccount(db, storesql::CreateAccount),
          findAccount(db, storesql::FindAccount),
          findByUserName(db, storesql::FindAccountByUserName),
          setDisplayName(db, storesql::SetDisplayName),
          setCredentials(db, storesql::SetCredentials),
          addDevice(db, storesql::AddDevice),
          findDevice(db, storesql::FindDevice),
          addSession(db, storesql::AddSession),
          findSession(db, storesql::FindSession),
          removeSession(db, storesql::RemoveSession),
          removeExpiredSessions(db, storesql::RemoveExpiredSessions),
          getData(db, storesql::GetAccountData),
          setData(db, storesql::SetAccountData),
          getProperty(db, storesql::GetProperty),
          setProperty(db, storesql::SetProperty),
          claimRecord(db, storesql::ClaimRecord),
          writeRecord(db, storesql::WriteRecord),
          getRecord(db, storesql::GetRecord),
          logMatch(db, storesql::LogMatch) {}

    bool Valid() const {
        for (const SqliteStatement* s : {&createAccount, &findAccount, &findByUserName, &setDisplayName,
                                         &setCredentials, &addDevice, &findDevice, &addSession, &findSession,
                                         &removeSession, &removeExpiredSessions, &getData, &setData, &getProperty,
                                         &setProperty, &claimRecord, &writeRecord, &getRecord, &logMatch}) {
            if (!s->Valid()) return false;
        }
        return true;
    }

    SqliteStatement createAccount, findAccount, findByUserName, setDisplayName, setCredentials, addDevice, findDevice,
        addSession, findSession, removeSession, removeExpiredSessions, getData, setData, getProperty, setProperty,
        claimRecord, writeRecord, getRecord, logMatch;
};

namespace {

std::int64_t NowSeconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

void SetFailed(bool* failed, bool value) {
    if (failed) *failed = value;
}

}  // namespace

std::unique_ptr<SqliteStore> SqliteStore::Open(const std::string& path, SqliteOpening opening) {
    const bool inMemory = path == ":memory:";
    // An in-memory database counts as newly created, so it needs no schema check, and it takes no
    // lock.
    StoreFileState file = inMemory ? StoreFileState::Created : CreateStoreFileIfMissing(path);
    if (file == StoreFileState::Failed) return nullptr;
    int lockFile = -1;
    // lockFile stays -1 when no lock is wanted, and the cleanup below relies on that. The lock is
    // taken before the database is opened.
    if (opening.Exclusive && !inMemory && (lockFile = LockStoreFile(path)) < 0) return nullptr;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr) !=
        SQLITE_OK) {
        LogError("store: cannot open " + path + ": " + (db ? sqlite3_errmsg(db) : "out of memory"));
        // SQLite can hand back a handle even when opening fails, and it still has to be closed;
        // closing null does nothing. No store owns the lock file yet, so it is closed by hand.
        sqlite3_close(db);
        if (lockFile >= 0) close(lockFile);
        return nullptr;
    }
    // From here the store owns both handles, and each early return closes them through its
    // destructor.
    std::unique_ptr<SqliteStore> store(new SqliteStore(db, lockFile));
    // Waits up to 2 seconds for another connection's lock before a statement fails as busy.
    sqlite3_busy_timeout(db, 2000);
    if (file == StoreFileState::Existing && !opening.InitializeExisting) {
        auto hasSchema = store->HasSchema();
        if (!hasSchema) {
            LogError("store: cannot read " + path + " as a store");
            return nullptr;
        }
        if (!*hasSchema) {
            LogError("store: " + path + " holds no beamfield store (it is empty or another program's); "
                     "not starting. Pass --init-store to set up a new store in it");
            return nullptr;
        }
    }
    if (!store->Exec("PRAGMA journal_mode = WAL") || !store->Exec("PRAGMA synchronous = NORMAL") ||
        !store->Exec("PRAGMA foreign_keys = ON") || !store->Migrate() || !store->Prepare()) {
        LogError("store: cannot set up " + path);
        return nullptr;
    }
    store->RemoveExpiredSessions(NowSeconds());
    return store;
}

SqliteStore::SqliteStore(sqlite3* db, int lockFile) : db_(db), lockFile_(lockFile) {}

SqliteStore::~SqliteStore() {
    sql_.reset();  // statements before the connection
    sqlite3_close(db_);
    // Closed last, so the lock is held for as long as the database is open.
    if (lockFile_ >= 0) close(lockFile_);
}

std::optional<bool> SqliteStore::HasSchema() {
    SqliteStatement query(db_, "SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND name = 'schema_migrations'");
    // COUNT gives a row even when nothing matches, so no row means the file could not be read,
    // which differs from a readable file without the table.
    if (query.Next() != SqliteStatement::Step::Row) return std::nullopt;
    return query.Int(0) > 0;
}

bool SqliteStore::Exec(const char* sql) {
    char* message = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &message) == SQLITE_OK) return true;
    LogError(std::string("store: ") + (message ? message : "failed"));
    // SQLite allocated the message, so its own free must release it.
    sqlite3_free(message);
    return false;
}

int SqliteStore::SchemaVersion() {
    // Prepared on the spot because Migrate calls this before the shared statements exist.
    SqliteStatement query(db_, storesql::SchemaVersion);
    return query.Next() == SqliteStatement::Step::Row ? static_cast<int>(query.Int(0)) : -1;
}

bool SqliteStore::Migrate() {
    if (!Exec(std::string(storesql::CreateMigrationTable).c_str())) return false;
    int current = SchemaVersion();
    if (current < 0) return false;
    for (const Migration& step : StoreMigrations()) {
        if (step.Number <= current) continue;
        // Each step has its own transaction: going from version 2 to 4, a failure in step 4 keeps
        // step 3, and the next start resumes at 4.
        if (!Exec("BEGIN")) return false;
        std::string sql(step.Sql);
        SqliteStatement record(db_, storesql::RecordMigration);
        if (!Exec(sql.c_str()) || !record.Bind(static_cast<std::int64_t>(step.Number), NowSeconds()) ||
            !record.Run()) {
            Exec("ROLLBACK");
            LogError("store: migration " + std::to_string(step.Number) + " failed");
            return false;
        }
        if (!Exec("COMMIT")) return false;
        LogInfo("store: applied migration " + std::to_string(step.Number));
    }
    return true;
}

bool SqliteStore::Prepare() {
    sql_ = std::make_unique<Statements>(db_);
    return sql_->Valid();
}

// The query must already be bound. Text copies the columns, which has to happen before the reset,
// since SQLite's own row data is gone after it.
std::optional<Account> SqliteStore::AccountFrom(SqliteStatement& query, bool* failed) {
    auto step = query.Next();
    SetFailed(failed, step == SqliteStatement::Step::Error);
    if (step != SqliteStatement::Step::Row) return std::nullopt;
    Account account{query.Text(0), query.Text(1), query.OptionalText(2), query.OptionalText(3)};
    query.Reset();
    return account;
}

std::optional<std::string> SqliteStore::SingleText(SqliteStatement& query, bool* failed) {
    auto step = query.Next();
    SetFailed(failed, step == SqliteStatement::Step::Error);
    if (step != SqliteStatement::Step::Row) return std::nullopt;
    std::string text = query.Text(0);
    query.Reset();
    return text;
}

StoreResult SqliteStore::CreateAccount(const Account& account) {
    bool constraint = false;
    if (!sql_->createAccount.Bind(account.Id, account.DisplayName, account.UserName, account.PasswordHash, NowSeconds()))
        return StoreResult::Failed;
    if (sql_->createAccount.Run(&constraint)) return StoreResult::Ok;
    // Other failures leave the flag false; only a broken constraint, such as a duplicate key,
    // gives Conflict.
    return constraint ? StoreResult::Conflict : StoreResult::Failed;
}

std::optional<Account> SqliteStore::FindAccount(const std::string& id, bool* failed) {
    // Set first so that a failed Bind is reported as an error; AccountFrom then overwrites it with
    // the real outcome. The other lookups follow the same pattern.
    SetFailed(failed, true);
    if (!sql_->findAccount.Bind(id)) return std::nullopt;
    return AccountFrom(sql_->findAccount, failed);
}

std::optional<Account> SqliteStore::FindAccountByUserName(const std::string& userName, bool* failed) {
    SetFailed(failed, true);
    if (!sql_->findByUserName.Bind(userName)) return std::nullopt;
    return AccountFrom(sql_->findByUserName, failed);
}

bool SqliteStore::SetDisplayName(const std::string& accountId, const std::string& displayName) {
    return sql_->setDisplayName.Bind(displayName, accountId) && sql_->setDisplayName.Run();
}

StoreResult SqliteStore::SetCredentials(const std::string& accountId, const std::string& userName,
                                        const std::string& passwordHash) {
    bool constraint = false;
    if (!sql_->setCredentials.Bind(userName, passwordHash, accountId)) return StoreResult::Failed;
    if (sql_->setCredentials.Run(&constraint)) return StoreResult::Ok;
    return constraint ? StoreResult::Conflict : StoreResult::Failed;
}

template <typename Body>
StoreResult SqliteStore::InTransaction(Body body) {
    // SQLite does not nest BEGIN, so a body must not call InTransaction again.
    if (!Exec("BEGIN")) return StoreResult::Failed;
    StoreResult result = body();
    if (result == StoreResult::Ok && Exec("COMMIT")) return StoreResult::Ok;
    // Also reached when COMMIT fails, which leaves the result Ok; the next line turns that into
    // Failed.
    Exec("ROLLBACK");
    return result == StoreResult::Ok ? StoreResult::Failed : result;
}

StoreResult SqliteStore::CreateDeviceAccount(const Account& account, const std::string& deviceTokenHash) {
    return InTransaction([&] {
        // CreateAccount uses the same connection, so its row belongs to this transaction and goes
        // away if adding the device fails.
        StoreResult created = CreateAccount(account);
        if (created != StoreResult::Ok) return created;
        bool constraint = false;
        if (sql_->addDevice.Bind(deviceTokenHash, account.Id) && sql_->addDevice.Run(&constraint))
            return StoreResult::Ok;
        return constraint ? StoreResult::Conflict : StoreResult::Failed;
    });
}

std::optional<std::string> SqliteStore::FindDevice(const std::string& tokenHash, bool* failed) {
    SetFailed(failed, true);
    if (!sql_->findDevice.Bind(tokenHash)) return std::nullopt;
    return SingleText(sql_->findDevice, failed);
}

bool SqliteStore::AddSession(const std::string& tokenHash, const std::string& accountId, std::int64_t expiresAt) {
    return sql_->addSession.Bind(tokenHash, accountId, expiresAt) && sql_->addSession.Run();
}

std::optional<std::string> SqliteStore::FindSession(const std::string& tokenHash, std::int64_t now, bool* failed) {
    SetFailed(failed, true);
    if (!sql_->findSession.Bind(tokenHash, now)) return std::nullopt;
    return SingleText(sql_->findSession, failed);
}

bool SqliteStore::RemoveSession(const std::string& tokenHash) {
    // True also when no row matched, since Run reports only errors.
    return sql_->removeSession.Bind(tokenHash) && sql_->removeSession.Run();
}

bool SqliteStore::RemoveExpiredSessions(std::int64_t now) {
    return sql_->removeExpiredSessions.Bind(now) && sql_->removeExpiredSessions.Run();
}

std::optional<std::string> SqliteStore::GetAccountData(const std::string& accountId, const std::string& key,
                                                       bool* failed) {
    SetFailed(failed, true);
    if (!sql_->getData.Bind(accountId, key)) return std::nullopt;
    return SingleText(sql_->getData, failed);
}

bool SqliteStore::SetAccountData(const std::string& accountId, const std::string& key, const std::string& value) {
    return sql_->setData.Bind(accountId, key, value) && sql_->setData.Run();
}

std::optional<std::string> SqliteStore::GetProperty(const std::string& name, bool* failed) {
    SetFailed(failed, true);
    if (!sql_->getProperty.Bind(name)) return std::nullopt;
    return SingleText(sql_->getProperty, failed);
}

bool SqliteStore::SetProperty(const std::string& name, const std::string& json) {
    return sql_->setProperty.Bind(name, json) && sql_->setProperty.Run();
}

StoreResult SqliteStore::ClaimRecord(const std::string& kind, const std::string& id, const std::string& owner) {
    // The statement can succeed while someone else owns the id, so the owner is read back: if "a"
    // holds it, a claim by "b" gives Conflict.
    if (!sql_->claimRecord.Bind(kind, id, owner) || !sql_->claimRecord.Run()) return StoreResult::Failed;
    bool failed = false;
    auto record = GetRecord(kind, id, &failed);
    if (!record) return StoreResult::Failed;
    return record->Owner == owner ? StoreResult::Ok : StoreResult::Conflict;
}

StoreResult SqliteStore::WriteRecord(const std::string& kind, const std::string& id, const std::string& owner,
                                     const std::string& data) {
    // sqlite3_changes reports on the connection's latest write, so no other write may run in
    // between.
    if (!sql_->writeRecord.Bind(kind, id, owner, data) || !sql_->writeRecord.Run()) return StoreResult::Failed;
    // The upsert changes nothing when another account owns the id.
    return sqlite3_changes(db_) > 0 ? StoreResult::Ok : StoreResult::Conflict;
}

std::optional<OwnedRecord> SqliteStore::GetRecord(const std::string& kind, const std::string& id, bool* failed) {
    SetFailed(failed, true);
    if (!sql_->getRecord.Bind(kind, id)) return std::nullopt;
    auto step = sql_->getRecord.Next();
    SetFailed(failed, step == SqliteStatement::Step::Error);
    if (step != SqliteStatement::Step::Row) return std::nullopt;
    OwnedRecord record{sql_->getRecord.Text(0), sql_->getRecord.OptionalText(1)};
    sql_->getRecord.Reset();
    return record;
}

bool SqliteStore::LogMatch(const std::string& matchId, const std::string& shortCode,
                           const std::string& participantsJson, std::int64_t createdAt) {
    // The time is the caller's; CreateAccount stamps its own.
    return sql_->logMatch.Bind(matchId, shortCode, participantsJson, createdAt) && sql_->logMatch.Run();
}

}  // namespace server
