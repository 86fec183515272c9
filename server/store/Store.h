#pragma once
// What the server keeps between runs: accounts with their device and session tokens (hashes
// only), per-account data, operator properties, records owned by their host (pending-match records
// and lobby records) and a log of the matches made. One implementation sits on an embedded SQLite
// file, one on a PostgreSQL server that several server processes share.
//
// Every call reports a failure of the store itself as false / no value and logs it; callers answer
// the client with an internal error and change nothing.

#include <cstdint>
#include <optional>
#include <string>

namespace server {

struct Account {
    std::string Id;
    std::string DisplayName;
    std::optional<std::string> UserName;
    std::optional<std::string> PasswordHash;
};

struct OwnedRecord {
    std::string Owner;  // the account id of the host
    std::optional<std::string> Data;
};

enum class StoreResult { Ok, Conflict, Failed };

class Store {
public:
    virtual ~Store() = default;

    // The last schema step applied; -1 when it cannot be read.
    virtual int SchemaVersion() = 0;

    virtual StoreResult CreateAccount(const Account& account) = 0;
    // A new account with the device that made it: both or neither (Conflict when the id or the
    // device is taken).
    virtual StoreResult CreateDeviceAccount(const Account& account, const std::string& deviceTokenHash) = 0;
    // No value when missing; `failed` (when given) tells a missing account from a store failure.
    virtual std::optional<Account> FindAccount(const std::string& id, bool* failed = nullptr) = 0;
    virtual std::optional<Account> FindAccountByUserName(const std::string& userName, bool* failed = nullptr) = 0;
    virtual bool SetDisplayName(const std::string& accountId, const std::string& displayName) = 0;
    // Conflict when the user name belongs to another account.
    virtual StoreResult SetCredentials(const std::string& accountId, const std::string& userName,
                                       const std::string& passwordHash) = 0;

    virtual std::optional<std::string> FindDevice(const std::string& tokenHash, bool* failed = nullptr) = 0;

    virtual bool AddSession(const std::string& tokenHash, const std::string& accountId, std::int64_t expiresAt) = 0;
    // The session's account while it has not expired at `now`.
    virtual std::optional<std::string> FindSession(const std::string& tokenHash, std::int64_t now,
                                                   bool* failed = nullptr) = 0;
    virtual bool RemoveSession(const std::string& tokenHash) = 0;
    virtual bool RemoveExpiredSessions(std::int64_t now) = 0;

    virtual std::optional<std::string> GetAccountData(const std::string& accountId, const std::string& key,
                                                      bool* failed = nullptr) = 0;
    virtual bool SetAccountData(const std::string& accountId, const std::string& key, const std::string& value) = 0;

    // Properties are JSON object texts set by the operator.
    virtual std::optional<std::string> GetProperty(const std::string& name, bool* failed = nullptr) = 0;
    virtual bool SetProperty(const std::string& name, const std::string& json) = 0;

    // Records of a kind ("pendingmatch", "lobby") under an id. Claiming gives the id to `owner`
    // unless another account holds it (Conflict); writing needs the id unclaimed or owned by `owner`.
    virtual StoreResult ClaimRecord(const std::string& kind, const std::string& id, const std::string& owner) = 0;
    virtual StoreResult WriteRecord(const std::string& kind, const std::string& id, const std::string& owner,
                                    const std::string& data) = 0;
    virtual std::optional<OwnedRecord> GetRecord(const std::string& kind, const std::string& id,
                                                 bool* failed = nullptr) = 0;

    virtual bool LogMatch(const std::string& matchId, const std::string& shortCode, const std::string& participantsJson,
                          std::int64_t createdAt) = 0;
};

}  // namespace server
