#pragma once
// The backend's whole behaviour, independent of the network: connections come and go, send
// control messages and relay frames, and the backend answers through its Transport. The network
// loop (or a test) calls it from one thread.

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "protocol/Envelope.h"
#include "protocol/Messages.h"
#include "protocol/RelayFrame.h"
#include "protocol/Throttle.h"
#include "server/BackendOptions.h"
#include "server/Connection.h"
#include "server/Json.h"
#include "server/Transport.h"
#include "server/WorkQueue.h"
#include "server/auth/RateLimiter.h"
#include "server/cluster/ClusterHeartbeat.h"
#include "server/cluster/ClusterStore.h"
#include "server/match/Matchmaker.h"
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
    void FrameReceived(ConnectionId connection, protocol::Channel channel, std::span<const std::uint8_t> bytes);
    // Timeouts and finished background work; call often (every loop turn is fine).
    void Tick();

    // A front or relay takes its row and its waiting searches out of the shared database, at a
    // clean stop once the loop has ended.
    void Withdraw();

    bool BackgroundWorkPending() const { return work_.Outstanding() > 0; }
    std::size_t Connections() const { return connections_.size(); }
    const Relay& RelayMatches() const { return relay_; }

private:
    struct ConnectionState {
        std::string Address;
        double ConnectedAt = 0;
        bool Greeted = false;
        std::optional<std::string> AccountId;
        std::optional<std::string> SessionHash;
        int RefusedInARow = 0;
        protocol::TokenBucket Frames{protocol::limits::RelayFrameBurst, protocol::limits::RelayFramesPerSecond};
        protocol::ThrottledLog Refusals;
    };
    struct Request {
        ConnectionId Connection;
        std::int64_t Id;
    };
    // Reads the request's fields as its message and hands them to the handler of that op.
    using Dispatch = void (*)(Backend&, const Request&, const Json& body);
    template <class M, void (Backend::*Handle)(const Request&, const M&)>
    static void Typed(Backend& backend, const Request& request, const Json& body);

    static const std::unordered_map<std::string_view, Dispatch>& Handlers();

    template <class R>
    void Reply(const Request& request, const R& result) {
        Answered(request.Connection, protocol::OkJson(request.Id, result));
    }
    void Answered(ConnectionId connection, const Json& reply);
    void Fail(const Request& request, protocol::ErrorCode code, std::string_view message);
    void Fail(const Request& request, const protocol::ErrorBody& error);
    void Refused(ConnectionId connection, std::string_view why);
    ConnectionState* StateOf(ConnectionId connection);
    // The logged-in account of the request's connection; answers notLoggedIn when there is none.
    const std::string* RequireLogin(const Request& request);
    bool LoginAllowed(const Request& request);
    // Takes this address's one place in the hashing queue; answers busy when it is taken or the
    // queue is full. The job's finishing step gives it back.
    bool TakeHashingPlace(const Request& request);
    // Drops connections that have not said hello in time.
    void DropSilentConnections(double now);
    // Starts a session for the account and answers the login with its token.
    template <class R>
    void LogIn(const Request& request, const std::string& accountId, R result);
    std::optional<std::string> StartSession(const Request& request, const std::string& accountId);
    template <class N>
    void Notify(ConnectionId connection, const N& notification) {
        if (StateOf(connection)) transport_.SendControl(connection, DumpJson(protocol::NotificationJson(notification)));
    }
    protocol::MatchFound MatchFoundOf(const Pairing& pairing, const std::string& matchId) const;
    void StartMatch(Pairing pairing, const std::string& matchId);
    // A lobby's later joiner takes a new seat in the lobby's relay match; only it is told.
    void JoinLobbyMatch(const Request& request, const Pairing& pairing);
    template <class N>
    void ReportSeatChange(const RelaySeatChange& change);
    void LeaveEverything(ConnectionId connection);
    // Whether this process's role answers `op` (a relay only relays, a front carries no matches).
    bool RoleServes(std::string_view op) const;
    void ForgetSearches(ConnectionId connection);

    // Matchmaking shared with other fronts, and relay matches learnt from the database
    // (BackendCluster.cpp).
    void SubmitShared(const Request& request, const MatchRequest& match, const std::optional<std::string>& pendingId);
    void JoinShared(const Request& request, const MatchRequest& joiner, const std::string& pendingId);
    void LoadRelayMatch(const std::string& matchId);
    void StartHeartbeat();
    void ClusterTick(double now);
    void TellSharedMatch(const SharedMatch& match, bool madeHere);
    static SharedRequest SharedOf(const MatchRequest& match);
    // A JSON object kept as text in the database; an empty object when it is not one.
    static Json ObjectFromText(const std::string& text);
    static constexpr std::size_t AccessTokenBytes = 32;

    // Accounts (BackendAccounts.cpp).
    void Hello(const Request& request, const protocol::Hello& hello);
    void DeviceLogin(const Request& request, const protocol::DeviceLogin& login);
    void UserNameLogin(const Request& request, const protocol::Login& login);
    void SessionLogin(const Request& request, const protocol::SessionLogin& login);
    void Register(const Request& request, const protocol::Register& registration);
    void Logout(const Request& request, const protocol::Logout&);
    void AccountDetails(const Request& request, const protocol::AccountDetails&);
    void ChangeUserDetails(const Request& request, const protocol::ChangeUserDetails& change);
    // Events and properties (BackendData.cpp).
    void Event(const Request& request, const protocol::Event& event);
    void GetProperty(const Request& request, const protocol::GetProperty& get);
    // The accounts a host's pending match was paired with may read its lobby record.
    void AdmitLobbyMembers(const protocol::MatchFound& found);
    // Matchmaking and the relay (BackendMatches.cpp).
    void Matchmaking(const Request& request, const protocol::Matchmaking& search);
    void FindPendingMatches(const Request& request, const protocol::FindPendingMatches& find);
    void JoinPendingMatch(const Request& request, const protocol::JoinPendingMatch& join);
    void RelayJoin(const Request& request, const protocol::RelayJoin& join);
    void RelayLeave(const Request& request, const protocol::RelayLeave&);

    Store& store_;
    ClusterStore* cluster_;
    Transport& transport_;
    BackendOptions options_;
    Clock clock_;
    WorkQueue work_;
    RateLimiter loginsPerAddress_;
    RateLimiter failedLoginsPerNameAndAddress_;
    RateLimiter failedLoginsPerName_;
    // When each slowed user name was last tried.
    std::unordered_map<std::string, double> slowedNames_;
    std::unordered_set<std::string> hashingAddresses_;
    std::unordered_map<std::string, int> connectionsPerAddress_;
    protocol::ThrottledLog connectionRefusals_;
    Matchmaker matchmaker_;
    Relay relay_;
    std::string decoyPasswordHash_;
    static constexpr double ExpiryIntervalSeconds = 0.1;
    double lastExpiry_ = -1e300;
    static constexpr double SessionPruneIntervalSeconds = 3600;
    double lastSessionPrune_ = -1e300;
    static constexpr double ClusterRefreshSeconds = 1;
    double lastClusterRefresh_ = -1e300;
    // Refreshes this process's row in the shared database off the loop (fronts and relays).
    std::unique_ptr<ClusterHeartbeat> heartbeat_;
    // Relay matches forgotten here since the last refresh, to remove from the database.
    std::vector<std::string> endedMatches_;
    std::unordered_map<ConnectionId, ConnectionState> connections_;
    // Reused by every relayed frame: its receivers and its bytes.
    std::vector<ConnectionId> routeBuffer_;
    std::vector<std::uint8_t> frameBuffer_;
};

}  // namespace server
