#pragma once
// The store on a PostgreSQL server through libpq, for several server processes sharing one
// database: the same numbered migrations as the embedded store (run under a lock, so fronts that
// start together migrate once), every value a bound parameter, a transaction wherever one call
// writes several rows, and a pool of connections.

#include <memory>
#include <string>

#include "server/store/PostgresPool.h"
#include "server/store/Store.h"

namespace server {

class PostgresStore final : public Store {
public:
    // `connectionString` is a libpq one ("postgresql://user@host/db", "host=... dbname=...").
    // Null with a logged reason when the database cannot be reached or migrated.
    static std::unique_ptr<PostgresStore> Open(const std::string& connectionString, int connections);

    int SchemaVersion() override;

    StoreResult CreateAccount(const Account& account) override;
    StoreResult CreateDeviceAccount(const Account& account, const std::string& deviceTokenHash) override;
    std::optional<Account> FindAccount(const std::string& id, bool* failed) override;
    std::optional<Account> FindAccountByUserName(const std::string& userName, bool* failed) override;
    bool SetDisplayName(const std::string& accountId, const std::string& displayName) override;
    StoreResult SetCredentials(const std::string& accountId, const std::string& userName,
                               const std::string& passwordHash) override;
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
    PostgresStore(const std::string& connectionString, int connections);
    bool Migrate();
    // One statement on a lent connection; a failed result when none could be had.
    PgResult Query(std::string_view sql, std::initializer_list<PgParam> values);
    std::optional<std::string> SingleText(std::string_view sql, std::initializer_list<PgParam> values, bool* failed);
    std::optional<Account> FindAccountBy(std::string_view sql, const std::string& key, bool* failed);

    PostgresPool pool_;
};

}  // namespace server
