#pragma once
// The store on an embedded SQLite database: write-ahead logging, prepared statements with bound
// parameters only, and the numbered migrations run when it opens.
//
// A missing file is created owner-only (its write-ahead log and index follow the file's mode); an
// existing file without the store's schema (an empty or foreign file) is refused unless the
// operator asked for a new store in it, so a truncated store is never silently replaced.

#include <memory>
#include <string>

#include "server/store/SqliteStatement.h"
#include "server/store/Store.h"

struct sqlite3;

namespace server {

struct SqliteOpening {
    // Sets up the schema in an existing file that has none.
    bool InitializeExisting = false;
    // Holds the file for this process alone while the store is open: a second server on the same
    // file would keep its own matchmaking and rate limits. The operator's one-off commands share.
    bool Exclusive = false;
};

class SqliteStore final : public Store {
public:
    // Opens (creating when missing) and migrates the database at `path` (":memory:" for tests);
    // null with a logged reason when that fails.
    static std::unique_ptr<SqliteStore> Open(const std::string& path, SqliteOpening opening = {});
    ~SqliteStore() override;

    int SchemaVersion() override;

    StoreResult CreateAccount(const Account& account) override;
    std::optional<Account> FindAccount(const std::string& id, bool* failed) override;
    std::optional<Account> FindAccountByUserName(const std::string& userName, bool* failed) override;
    bool SetDisplayName(const std::string& accountId, const std::string& displayName) override;
    StoreResult SetCredentials(const std::string& accountId, const std::string& userName,
                               const std::string& passwordHash) override;
    StoreResult CreateDeviceAccount(const Account& account, const std::string& deviceTokenHash) override;
    std::optional<std::string> FindDevice(const std::string& tokenHash, bool* failed) override;
    bool AddSession(const std::string& tokenHash, const std::string& accountId, std::int64_t expiresAt) override;
    std::optional<std::string> FindSession(const std::string& tokenHash, std::int64_t now, bool* failed) override;
    bool RemoveSession(const std::string& tokenHash) override;
    bool RemoveExpiredSessions(std::int64_t now) override;
    std::optional<std::string> GetAccountData(const std::string& accountId, const std::string& key,
                                              bool* failed) override;
    bool SetAccountData(const std::string& accountId, const std::string& key, const std::string& value) override;
    std::optional<std::string> GetProperty(const std::string& name, bool* failed) override;
    bool SetProperty(const std::string& name, const std::string& json) override;
    StoreResult ClaimRecord(const std::string& kind, const std::string& id, const std::string& owner) override;
    StoreResult WriteRecord(const std::string& kind, const std::string& id, const std::string& owner,
                            const std::string& data) override;
    std::optional<OwnedRecord> GetRecord(const std::string& kind, const std::string& id, bool* failed) override;
    bool LogMatch(const std::string& matchId, const std::string& shortCode, const std::string& participantsJson,
                  std::int64_t createdAt) override;

private:
    SqliteStore(sqlite3* db, int lockFile);
    bool Exec(const char* sql);
    // Whether the file has been set up as a store; no value when it cannot be read as a database.
    std::optional<bool> HasSchema();
    bool Migrate();
    // Runs `body` in a transaction, committed only when it returns Ok.
    template <typename Body>
    StoreResult InTransaction(Body body);
    bool Prepare();
    std::optional<Account> AccountFrom(SqliteStatement& query, bool* failed);
    std::optional<std::string> SingleText(SqliteStatement& query, bool* failed);

    sqlite3* db_;
    int lockFile_;  // -1 unless opened exclusively; closed after the database
    struct Statements;
    std::unique_ptr<Statements> sql_;
};

}  // namespace server
