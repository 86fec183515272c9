// Hello, the three logins, registering credentials, logging out, account details and the display name.
#include "server/Backend.h"
#include "server/ServerLog.h"
#include "server/auth/Secrets.h"
#include "server/protocol/Fields.h"
#include "server/protocol/Limits.h"

namespace server {
namespace {

constexpr std::size_t IdBytes = 12;
constexpr std::size_t TokenBytes = 32;

Json AccountJson(const Account& account) { return {{"userId", account.Id}, {"displayName", account.DisplayName}}; }

}  // namespace

void Backend::Hello(const Request& request) {
    Reply(request, {{"protocol", limits::ProtocolVersion}, {"server", "beamfield-server"}});
}

bool Backend::LoginAllowed(const Request& request) {
    if (loginsPerAddress_.TryCount(StateOf(request.Connection)->Address, clock_())) return true;
    LogWarning("login rate limit reached for connection " + std::to_string(request.Connection));
    Fail(request, "rateLimited", "too many login attempts; wait a few seconds");
    return false;
}

void Backend::LogIn(ConnectionId connection, const std::string& accountId, Json result, std::int64_t requestId) {
    ConnectionState* state = StateOf(connection);
    if (!state) return;
    std::string token = RandomHex(TokenBytes);
    std::string hash = HashToken(token);
    Request request{connection, requestId, result};
    if (!store_.AddSession(hash, accountId, WallSeconds() + static_cast<std::int64_t>(limits::SessionLifetimeSeconds))) {
        Fail(request, "internal", "cannot store the session");
        return;
    }
    if (state->SessionHash) store_.RemoveSession(*state->SessionHash);
    if (state->AccountId && *state->AccountId != accountId) ForgetSearches(connection);
    state->AccountId = accountId;
    state->SessionHash = hash;
    result["sessionToken"] = token;
    LogInfo("connection " + std::to_string(connection) + " logged in as " + accountId);
    Reply(request, result);
}

void Backend::DeviceLogin(const Request& request) {
    if (!LoginAllowed(request)) return;
    std::string why;
    std::optional<std::string> deviceToken;
    if (request.Body.contains("deviceToken")) {
        deviceToken = fields::String(request.Body, "deviceToken", 1, limits::TokenChars, why);
        if (!deviceToken || !fields::IsToken(*deviceToken)) return Fail(request, "badRequest", "bad \"deviceToken\"");
    }
    if (deviceToken) {
        bool failed = false;
        auto accountId = store_.FindDevice(HashToken(*deviceToken), &failed);
        if (failed) return Fail(request, "internal", "store unavailable");
        if (accountId) {
            auto account = store_.FindAccount(*accountId, &failed);
            if (!account) return Fail(request, "internal", "device without its account");
            Json result = AccountJson(*account);
            result["deviceToken"] = *deviceToken;
            result["newAccount"] = false;
            return LogIn(request.Connection, account->Id, std::move(result), request.Id);
        }
    }
    auto displayName = fields::String(request.Body, "displayName", 1, limits::DisplayNameBytes, why);
    if (!displayName || !fields::IsDisplayName(*displayName)) return Fail(request, "badRequest", "bad \"displayName\"");
    Account account{RandomHex(IdBytes), *displayName, std::nullopt, std::nullopt};
    std::string newToken = RandomHex(TokenBytes);
    if (store_.CreateDeviceAccount(account, HashToken(newToken)) != StoreResult::Ok) {
        return Fail(request, "internal", "cannot create the account");
    }
    LogInfo("new device account " + account.Id);
    Json result = AccountJson(account);
    result["deviceToken"] = newToken;
    result["newAccount"] = true;
    LogIn(request.Connection, account.Id, std::move(result), request.Id);
}

void Backend::UserNameLogin(const Request& request) {
    if (!LoginAllowed(request)) return;
    std::string why;
    auto userName = fields::String(request.Body, "userName", 1, limits::UserNameMax, why);
    auto password = fields::String(request.Body, "password", 1, limits::PasswordMax, why);
    if (!userName || !password) return Fail(request, "badRequest", why);
    double now = clock_();
    if (!failedLoginsPerName_.Allows(*userName, now)) {
        LogWarning("failed-login limit reached for a user name");
        return Fail(request, "rateLimited", "too many failed logins for this user name; wait a minute");
    }
    bool failed = false;
    auto account = store_.FindAccountByUserName(*userName, &failed);
    if (failed) return Fail(request, "internal", "store unavailable");
    std::string hash = account && account->PasswordHash ? *account->PasswordHash : decoyPasswordHash_;
    bool known = account && account->PasswordHash;
    ConnectionId connection = request.Connection;
    std::int64_t id = request.Id;
    std::string name = *userName;
    std::optional<Account> found = account;
    work_.Post([this, hash, secret = *password, known, connection, id, name, found]() -> WorkQueue::Finish {
        bool matches = VerifyPassword(hash, secret) && known;
        return [this, matches, connection, id, name, found] {
            if (!StateOf(connection)) return;
            Json empty = Json::object();
            Request later{connection, id, empty};
            if (!matches) {
                failedLoginsPerName_.Count(name, clock_());
                return Fail(later, "badCredentials", "wrong user name or password");
            }
            LogIn(connection, found->Id, AccountJson(*found), id);
        };
    });
}

void Backend::SessionLogin(const Request& request) {
    if (!LoginAllowed(request)) return;
    std::string why;
    auto token = fields::String(request.Body, "sessionToken", 1, limits::TokenChars, why);
    if (!token || !fields::IsToken(*token)) return Fail(request, "badRequest", "bad \"sessionToken\"");
    bool failed = false;
    std::string hash = HashToken(*token);
    auto accountId = store_.FindSession(hash, WallSeconds(), &failed);
    if (failed) return Fail(request, "internal", "store unavailable");
    if (!accountId) return Fail(request, "badCredentials", "unknown or expired session");
    auto account = store_.FindAccount(*accountId, &failed);
    if (!account) return Fail(request, "internal", "session without its account");
    ConnectionState* state = StateOf(request.Connection);
    if (state->AccountId && *state->AccountId != account->Id) ForgetSearches(request.Connection);
    state->AccountId = account->Id;
    state->SessionHash = hash;
    Reply(request, AccountJson(*account));
}

void Backend::Register(const Request& request) {
    const std::string* accountId = RequireLogin(request);
    if (!accountId) return;
    std::string why;
    auto userName = fields::String(request.Body, "userName", limits::UserNameMin, limits::UserNameMax, why);
    auto password = fields::String(request.Body, "password", limits::PasswordMin, limits::PasswordMax, why);
    if (!userName || !fields::IsUserName(*userName)) return Fail(request, "badRequest", "bad \"userName\"");
    if (!password) return Fail(request, "badRequest", why);
    bool failed = false;
    auto account = store_.FindAccount(*accountId, &failed);
    if (!account) return Fail(request, "internal", "store unavailable");
    if (account->UserName) return Fail(request, "forbidden", "this account already has a user name");
    if (store_.FindAccountByUserName(*userName, &failed)) return Fail(request, "nameTaken", "that user name is taken");
    ConnectionId connection = request.Connection;
    std::int64_t id = request.Id;
    work_.Post([this, secret = *password, connection, id, owner = *accountId, name = *userName]() -> WorkQueue::Finish {
        auto hash = HashPassword(secret);
        return [this, hash, connection, id, owner, name] {
            if (!StateOf(connection)) return;
            Json empty = Json::object();
            Request later{connection, id, empty};
            if (!hash) return Fail(later, "internal", "cannot hash the password");
            switch (store_.SetCredentials(owner, name, *hash)) {
            case StoreResult::Ok: return Reply(later, {{"userName", name}});
            case StoreResult::Conflict: return Fail(later, "nameTaken", "that user name is taken");
            case StoreResult::Failed: return Fail(later, "internal", "cannot store the credentials");
            }
        };
    });
}

void Backend::Logout(const Request& request) {
    ConnectionState* state = StateOf(request.Connection);
    if (state->SessionHash) store_.RemoveSession(*state->SessionHash);
    state->SessionHash.reset();
    state->AccountId.reset();
    ForgetSearches(request.Connection);
    Reply(request, Json::object());
}

void Backend::AccountDetails(const Request& request) {
    const std::string* accountId = RequireLogin(request);
    if (!accountId) return;
    bool failed = false;
    auto account = store_.FindAccount(*accountId, &failed);
    if (!account) return Fail(request, "internal", "store unavailable");
    Json scriptData = Json::object();
    if (auto appearance = store_.GetAccountData(*accountId, "appearance", &failed)) {
        Json parsed = Json::parse(*appearance, nullptr, false);
        if (parsed.is_object()) scriptData["appearance"] = parsed;
    }
    Json result = AccountJson(*account);
    if (account->UserName) result["userName"] = *account->UserName;
    result["scriptData"] = scriptData;
    Reply(request, result);
}

void Backend::ChangeUserDetails(const Request& request) {
    const std::string* accountId = RequireLogin(request);
    if (!accountId) return;
    std::string why;
    auto displayName = fields::String(request.Body, "displayName", 0, limits::DisplayNameBytes, why);
    if (!displayName || !fields::IsDisplayName(*displayName))
        return Fail(request, "badRequest", "a display name is 1 to 32 bytes without control characters");
    if (!store_.SetDisplayName(*accountId, *displayName)) return Fail(request, "internal", "cannot store the name");
    Reply(request, {{"displayName", *displayName}});
}

}  // namespace server
