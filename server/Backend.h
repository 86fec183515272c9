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
#include "server/match/Matchmaker.h"
#include "server/protocol/ControlMessage.h"
#include "server/relay/Relay.h"
#include "server/store/Store.h"

namespace server {

// Seconds since the epoch, for what outlives a run (session expiry).
std::int64_t WallSeconds();

class Backend {
public:
    using Clock = std::function<double()>;  // seconds, steadily increasing

    Backend(Store& store, Transport& transport, BackendOptions options, Clock clock);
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
    std::unordered_map<ConnectionId, ConnectionState> connections_;
};

}  // namespace server
