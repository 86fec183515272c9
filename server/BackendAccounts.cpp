// Hello, the three logins, registering credentials, logging out, account details and the display name.
#include "server/Backend.h"
#include "server/ServerLimits.h"
#include "server/ServerLog.h"
#include "server/auth/Secrets.h"

namespace server {
namespace {

using protocol::ErrorCode;

// Length argument for the account ids that DeviceLogin makes up. UserNameLogin and Register never
// create ids; they work on accounts that already exist.
constexpr std::size_t IdBytes = 12;
// Shared by session and device tokens. The store is handed just their hashes, so a lost token
// cannot be read back from it and the client has to keep its own copy.
constexpr std::size_t TokenBytes = 32;

// Leaves the session token unset: LogIn fills it in for a new session, while SessionLogin sends
// the reply as it is because the client already holds its token.
protocol::LoginReply LoginReplyOf(const Account& account) { return {account.Id, account.DisplayName, std::nullopt}; }

}  // namespace

void Backend::Hello(const Request& request, const protocol::Hello& hello) {
    constexpr int version = protocol::limits::ProtocolVersion;
    // The match must be exact, so a newer client is turned away just like an older one. The error
    // carries the server's version as a number besides the text. Greeted stays false, so the
    // connection still counts as one that has not said hello.
    if (hello.Protocol != version) {
        return Fail(request, {std::string(protocol::NameOf(ErrorCode::UnsupportedVersion)),
                              "this server speaks protocol version " + std::to_string(version) + ", not " +
                                  std::to_string(hello.Protocol),
                              version});
    }
    StateOf(request.Connection)->Greeted = true;
    Reply(request, protocol::HelloReply{});
}

// Hashing is slow, so both the share of one address and the total backlog are bounded before a job
// is posted. The connection must still be present, since its state is used unchecked.
bool Backend::TakeHashingPlace(const Request& request) {
    const std::string& address = StateOf(request.Connection)->Address;
    if (hashingAddresses_.contains(address)) {
        Fail(request, ErrorCode::Busy, "a login from this address is being checked; try again shortly");
        return false;
    }
    // With MaxQueuedHashes at 8, a request that finds 7 jobs outstanding gets in and one that
    // finds 8 is answered busy.
    if (work_.Outstanding() >= static_cast<std::size_t>(options_.MaxQueuedHashes)) {
        LogWarning("password hashing queue full");
        Fail(request, ErrorCode::Busy, "the server is busy; try again shortly");
        return false;
    }
    // Inserted last, so a refusal above leaves nothing to give back.
    hashingAddresses_.insert(address);
    return true;
}

// Device, user name and session logins all draw on this one limit per address, and do so before
// any store lookup or hashing. It answers the request itself when it refuses, so callers just
// return.
bool Backend::LoginAllowed(const Request& request) {
    if (loginsPerAddress_.TryCount(StateOf(request.Connection)->Address, clock_())) return true;
    LogWarning("login rate limit reached for connection " + std::to_string(request.Connection));
    Fail(request, ErrorCode::RateLimited, "too many login attempts; wait a few seconds");
    return false;
}

// Binds the connection to the account under a fresh token. The empty result means the caller has
// nothing more to send: either the connection is gone or the failure has been answered here.
std::optional<std::string> Backend::StartSession(const Request& request, const std::string& accountId) {
    ConnectionState* state = StateOf(request.Connection);
    if (!state) return std::nullopt;
    std::string token = RandomHex(TokenBytes);
    std::string hash = HashToken(token);
    // Stored before anything on the connection changes, so a failing store leaves the earlier
    // login and its session intact. Expiry uses wall time because the session must stay meaningful
    // after a restart, which the steady clock would not allow.
    if (!store_.AddSession(hash, accountId, WallSeconds() + static_cast<std::int64_t>(limits::SessionLifetimeSeconds))) {
        Fail(request, ErrorCode::Internal, "cannot store the session");
        return std::nullopt;
    }
    // Logging in again replaces the connection's previous session instead of leaving it usable
    // until it expires.
    if (state->SessionHash) store_.RemoveSession(*state->SessionHash);
    // Searches were submitted under the former account, so they must not survive a change of
    // account; logging in again as the same account keeps them.
    if (state->AccountId && *state->AccountId != accountId) ForgetSearches(request.Connection);
    state->AccountId = accountId;
    state->SessionHash = hash;
    LogInfo("connection " + std::to_string(request.Connection) + " logged in as " + accountId);
    return token;
}

template <class R>
void Backend::LogIn(const Request& request, const std::string& accountId, R result) {
    auto token = StartSession(request, accountId);
    if (!token) return;
    result.SessionToken = *token;
    Reply(request, result);
}

// A known device token logs in to its account and is echoed back. Without a token, or with one the
// store does not know, the request becomes a registration, which needs a display name. A store
// failure must not fall through to that path, or a returning player would end up with a second
// account.
void Backend::DeviceLogin(const Request& request, const protocol::DeviceLogin& login) {
    if (!LoginAllowed(request)) return;
    if (login.DeviceToken) {
        bool failed = false;
        auto accountId = store_.FindDevice(HashToken(*login.DeviceToken), &failed);
        if (failed) return Fail(request, ErrorCode::Internal, "store unavailable");
        if (accountId) {
            auto account = store_.FindAccount(*accountId, &failed);
            if (!account) return Fail(request, ErrorCode::Internal, "device without its account");
            return LogIn(request, account->Id,
                         protocol::DeviceLoginReply{account->Id, account->DisplayName, "", *login.DeviceToken, false});
        }
    }
    if (!login.DisplayName) return Fail(request, ErrorCode::BadRequest, "bad \"displayName\"");
    Account account{RandomHex(IdBytes), *login.DisplayName, std::nullopt, std::nullopt};
    std::string newToken = RandomHex(TokenBytes);
    // Account and token hash go in together; the plain token leaves the server in the reply below,
    // marked as a new account.
    if (store_.CreateDeviceAccount(account, HashToken(newToken)) != StoreResult::Ok) {
        return Fail(request, ErrorCode::Internal, "cannot create the account");
    }
    LogInfo("new device account " + account.Id);
    LogIn(request, account.Id, protocol::DeviceLoginReply{account.Id, account.DisplayName, "", newToken, true});
}

// Passes four gates before any hashing: the address limit, failures for this name from this
// address, the slowed name's turn, and a hashing place. The password is then checked in a
// background job whose finishing step counts a failure or logs in.
void Backend::UserNameLogin(const Request& request, const protocol::Login& login) {
    if (!LoginAllowed(request)) return;
    double now = clock_();
    const std::string address = StateOf(request.Connection)->Address;
    // The separator keeps pairs apart: without it, name "ab" with address "c" and name "a" with
    // address "bc" would share one counter.
    const std::string nameAndAddress = login.UserName + '\n' + address;
    if (!failedLoginsPerNameAndAddress_.Allows(nameAndAddress, now)) {
        LogWarning("failed-login limit reached for a user name from " + address);
        return Fail(request, ErrorCode::RateLimited, "too many failed logins for this user name; wait a minute");
    }
    // Too many failures for a name across all addresses slow it down instead of blocking it, so
    // others' wrong guesses cannot lock the owner out entirely.
    const bool slowed = !failedLoginsPerName_.Allows(login.UserName, now);
    if (slowed) {
        auto last = slowedNames_.find(login.UserName);
        // With a two-second interval, a name last checked at 100.0 is refused at 101.5 and let
        // through at 102.0.
        if (last != slowedNames_.end() && now - last->second < limits::SlowedLoginSeconds)
            return Fail(request, ErrorCode::Busy, "this user name had many failed logins; try again in two seconds");
    }
    if (!TakeHashingPlace(request)) return;
    // Only a try that is really checked spends the slowed name's turn: one turned away busy
    // must not keep the owner waiting another two seconds.
    if (slowed) slowedNames_[login.UserName] = now;
    bool failed = false;
    auto account = store_.FindAccountByUserName(login.UserName, &failed);
    if (failed) return Fail(request, ErrorCode::Internal, "store unavailable");
    // An unknown name, or an account without a password, is checked against the decoy hash, so the
    // time taken does not tell which names exist.
    std::string hash = account && account->PasswordHash ? *account->PasswordHash : decoyPasswordHash_;
    bool known = account && account->PasswordHash;
    std::string name = login.UserName;
    std::optional<Account> found = account;
    // The job works on copies and touches no Backend state, because the connection may vanish
    // meanwhile. Whatever uses connections, limiters or the store waits for the returned step.
    work_.Post([this, hash, secret = login.Password, known, request, name, found, address,
                nameAndAddress]() -> WorkQueue::Finish {
        // The verification must stand first: with known in front, short-circuiting would skip the
        // hashing for unknown names and undo the decoy.
        bool matches = VerifyPassword(hash, secret) && known;
        return [this, matches, request, name, found, address, nameAndAddress] {
            // Comes before the early return, so a client that hung up during the check does not
            // keep its address blocked.
            hashingAddresses_.erase(address);
            if (!StateOf(request.Connection)) return;
            if (!matches) {
                // Failures alone are counted against the two name limits, so correct logins use up
                // neither.
                failedLoginsPerNameAndAddress_.Count(nameAndAddress, clock_());
                failedLoginsPerName_.Count(name, clock_());
                return Fail(request, ErrorCode::BadCredentials, "wrong user name or password");
            }
            // A match implies known, which implies an account, so found is set here.
            LogIn(request, found->Id, LoginReplyOf(*found));
        };
    });
}

// Resumes an existing session: the same token stays valid, its expiry is not extended here and no
// new token is issued.
void Backend::SessionLogin(const Request& request, const protocol::SessionLogin& login) {
    if (!LoginAllowed(request)) return;
    bool failed = false;
    std::string hash = HashToken(login.SessionToken);
    auto accountId = store_.FindSession(hash, WallSeconds(), &failed);
    if (failed) return Fail(request, ErrorCode::Internal, "store unavailable");
    if (!accountId) return Fail(request, ErrorCode::BadCredentials, "unknown or expired session");
    auto account = store_.FindAccount(*accountId, &failed);
    if (!account) return Fail(request, ErrorCode::Internal, "session without its account");
    ConnectionState* state = StateOf(request.Connection);
    if (state->AccountId && *state->AccountId != account->Id) ForgetSearches(request.Connection);
    state->AccountId = account->Id;
    state->SessionHash = hash;
    Reply(request, LoginReplyOf(*account));
}

// Adds a user name and password to the logged-in account, once; an account that already has a name
// is refused before any hashing.
void Backend::Register(const Request& request, const protocol::Register& registration) {
    const std::string* accountId = RequireLogin(request);
    if (!accountId) return;
    bool failed = false;
    auto account = store_.FindAccount(*accountId, &failed);
    if (!account) return Fail(request, ErrorCode::Internal, "store unavailable");
    if (account->UserName) return Fail(request, ErrorCode::Forbidden, "this account already has a user name");
    // Spares the hashing when the name is plainly taken. It settles nothing, since another request
    // can take the name while this one hashes; SetCredentials decides in the finishing step.
    if (store_.FindAccountByUserName(registration.UserName, &failed))
        return Fail(request, ErrorCode::NameTaken, "that user name is taken");
    if (!TakeHashingPlace(request)) return;
    // The account id is copied rather than pointed to: the credentials go to the account that
    // asked, even if the connection logs out or switches account meanwhile.
    work_.Post([this, secret = registration.Password, request, owner = *accountId, name = registration.UserName,
                address = StateOf(request.Connection)->Address]() -> WorkQueue::Finish {
        auto hash = HashPassword(secret);
        return [this, hash, request, owner, name, address] {
            hashingAddresses_.erase(address);
            if (!StateOf(request.Connection)) return;
            if (!hash) return Fail(request, ErrorCode::Internal, "cannot hash the password");
            switch (store_.SetCredentials(owner, name, *hash)) {
            case StoreResult::Ok: return Reply(request, protocol::RegisterReply{name});
            case StoreResult::Conflict: return Fail(request, ErrorCode::NameTaken, "that user name is taken");
            case StoreResult::Failed: return Fail(request, ErrorCode::Internal, "cannot store the credentials");
            }
        };
    });
}

// Needs no login: without a session there is nothing to remove and the reply is still a success.
void Backend::Logout(const Request& request, const protocol::Logout&) {
    ConnectionState* state = StateOf(request.Connection);
    if (state->SessionHash) store_.RemoveSession(*state->SessionHash);
    state->SessionHash.reset();
    state->AccountId.reset();
    ForgetSearches(request.Connection);
    Reply(request, protocol::Empty{});
}

void Backend::AccountDetails(const Request& request, const protocol::AccountDetails&) {
    const std::string* accountId = RequireLogin(request);
    if (!accountId) return;
    bool failed = false;
    auto account = store_.FindAccount(*accountId, &failed);
    if (!account) return Fail(request, ErrorCode::Internal, "store unavailable");
    protocol::AccountDetailsReply details{account->Id, account->DisplayName, account->UserName, Json::object()};
    if (auto appearance = store_.GetAccountData(*accountId, std::string(protocol::AppearanceKey), &failed)) {
        // Parsing without exceptions turns bad text into a value that is no object, so a damaged
        // appearance is left out and the details still go out.
        Json parsed = Json::parse(*appearance, nullptr, false);
        if (parsed.is_object()) details.ScriptData[std::string(protocol::AppearanceKey)] = parsed;
    }
    Reply(request, details);
}

void Backend::ChangeUserDetails(const Request& request, const protocol::ChangeUserDetails& change) {
    const std::string* accountId = RequireLogin(request);
    if (!accountId) return;
    if (!store_.SetDisplayName(*accountId, change.DisplayName))
        return Fail(request, ErrorCode::Internal, "cannot store the name");
    Reply(request, protocol::ChangeUserDetailsReply{change.DisplayName});
}

}  // namespace server
