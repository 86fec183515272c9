#pragma once
// The backend's whole behaviour, independent of the network: connections come and go, send
// control messages and relay frames, and the backend answers through its Transport. The network
// loop (or a test) calls it from one thread.

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "server/BackendOptions.h"
#include "server/Connection.h"
#include "server/Transport.h"
#include "server/WorkQueue.h"
#include "server/auth/RateLimiter.h"
#include "server/cluster/ClusterStore.h"
#include "server/match/Matchmaker.h"
#include "server/protocol/ControlMessage.h"
#include "server/relay/Relay.h"
#include "server/store/Store.h"

namespace server {

// Seconds since the epoch, for what outlives a run (session expiry).
std::int64_t WallSeconds();
// Milliseconds since the epoch, for what several processes compare (searches, refreshes).
std::int64_t WallMilliseconds();

class Backend {
public:
    using Clock = std::function<double()>;  // seconds, steadily increasing

    // A front or a relay (options.Role) shares matchmaking and its relays through `cluster`.
    Backend(Store& store, Transport& transport, BackendOptions options, Clock clock, ClusterStore* cluster = nullptr);
    ~Backend();

    void Connected(ConnectionId connection, std::string address);
    void Disconnected(ConnectionId connection);
    void ControlReceived(ConnectionId connection, std::span<const std::uint8_t> bytes);
    void FrameReceived(ConnectionId connection, RelayChannel channel, std::span<const std::uint8_t> bytes);
    // Timeouts and finished background work; call often (every loop turn is fine).
    void Tick();

    bool BackgroundWorkPending() const { return work_.Outstanding() > 0; }
    std::size_t Connections() const { return connections_.size(); }
    const Relay& RelayMatches() const { return relay_; }

private:
    struct ConnectionState {
        std::string Address;
        std::optional<std::string> AccountId;
        std::optional<std::string> SessionHash;
        int RefusedInARow = 0;
    };
    struct Request {
        ConnectionId Connection;
        std::int64_t Id;
        const Json& Body;
    };
    using Handler = void (Backend::*)(const Request&);

    static const std::unordered_map<std::string, Handler>& Handlers();

    void Reply(const Request& request, const Json& result);
    void Fail(const Request& request, std::string_view code, std::string_view message);
    void Refused(ConnectionId connection, std::string_view why);
    ConnectionState* StateOf(ConnectionId connection);
    // The logged-in account of the request's connection; answers notLoggedIn when there is none.
    const std::string* RequireLogin(const Request& request);
    bool LoginAllowed(const Request& request);
    void LogIn(ConnectionId connection, const std::string& accountId, Json result, std::int64_t requestId);
    void Notify(ConnectionId connection, std::string_view name, Json fields);
    void StartMatch(Pairing pairing);
    void ReportSeatChange(const RelaySeatChange& change, std::string_view notification);
    void LeaveEverything(ConnectionId connection);
    // Whether this process's role answers `op` (a relay only relays, a front carries no matches).
    bool RoleServes(std::string_view op) const;
    void ForgetSearches(ConnectionId connection);

    // Matchmaking shared with other fronts, and relay matches learnt from the database
    // (BackendCluster.cpp).
    void SubmitShared(const Request& request, const MatchRequest& match, const std::optional<std::string>& pendingId);
    void JoinShared(const Request& request, const MatchRequest& joiner, const std::string& pendingId);
    void LoadRelayMatch(const std::string& matchId);
    void ClusterTick(double now);
    void TellSharedMatch(const SharedMatch& match, bool madeHere);
    static SharedRequest SharedOf(const MatchRequest& match);
    // A JSON object kept as text in the database; an empty object when it is not one.
    static Json ObjectFromText(const std::string& text);
    static constexpr std::size_t AccessTokenBytes = 32;

    // Accounts (BackendAccounts.cpp).
    void Hello(const Request& request);
    void DeviceLogin(const Request& request);
    void UserNameLogin(const Request& request);
    void SessionLogin(const Request& request);
    void Register(const Request& request);
    void Logout(const Request& request);
    void AccountDetails(const Request& request);
    void ChangeUserDetails(const Request& request);
    // Events and properties (BackendData.cpp).
    void Event(const Request& request);
    void GetProperty(const Request& request);
    // Matchmaking and the relay (BackendMatches.cpp).
    void Matchmaking(const Request& request);
    void FindPendingMatches(const Request& request);
    void JoinPendingMatch(const Request& request);
    void RelayJoin(const Request& request);
    void RelayLeave(const Request& request);

    Store& store_;
    ClusterStore* cluster_;
    Transport& transport_;
    BackendOptions options_;
    Clock clock_;
    WorkQueue work_;
    RateLimiter loginsPerAddress_;
    RateLimiter failedLoginsPerName_;
    Matchmaker matchmaker_;
    Relay relay_;
    std::string decoyPasswordHash_;
    static constexpr double ExpiryIntervalSeconds = 0.1;
    double lastExpiry_ = -1e300;
    static constexpr double SessionPruneIntervalSeconds = 3600;
    double lastSessionPrune_ = -1e300;
    static constexpr double ClusterRefreshSeconds = 1;
    double lastClusterRefresh_ = -1e300;
    // Relay matches forgotten here since the last refresh, to remove from the database.
    std::vector<std::string> endedMatches_;
    std::unordered_map<ConnectionId, ConnectionState> connections_;
};

}  // namespace server
