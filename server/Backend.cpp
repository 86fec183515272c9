/*
 * Takes what the transport reports (connections, control messages, relay frames) and answers
 * through it. A control message is parsed, looked up by op and handed to a typed handler; a relay
 * frame is decoded, routed and sent on to its recipients. Per-connection state ties this together:
 * it holds the address, the login, the frame allowance and the refusals in a row, which a good
 * message resets and too many of which end the connection. Tick must be called regularly, as it
 * polls the work queue and runs the timeouts.
 */
#include "server/Backend.h"

#include <chrono>

#include "server/ServerLimits.h"
#include "server/ServerLog.h"
#include "server/auth/Secrets.h"

namespace server {

// Calendar time, used for session expiry; timeouts and rates in this code run on the injected
// clock_ instead.
std::int64_t WallSeconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

std::int64_t WallMilliseconds() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// Without ThreadedWork the work queue gets 0 workers. A null cluster means this server keeps its
// searches in its own matchmaker.
Backend::Backend(Store& store, Transport& transport, BackendOptions options, Clock clock, ClusterStore* cluster)
    : store_(store),
      cluster_(cluster),
      transport_(transport),
      options_(std::move(options)),
      clock_(std::move(clock)),
      work_(options_.ThreadedWork ? options_.HashWorkers : 0),
      loginsPerAddress_(options_.LoginsPerAddress, limits::LoginAddressWindowSeconds),
      failedLoginsPerNameAndAddress_(limits::FailedLoginsPerName, limits::FailedLoginWindowSeconds),
      failedLoginsPerName_(limits::FailedLoginsPerName, limits::FailedLoginWindowSeconds),
      matchmaker_(options_.MatchmakingTimeoutSeconds, options_.PendingTimeoutSeconds),
      // Unknown user names are checked against this hash, so they take as long as known ones.
      decoyPasswordHash_(HashPassword(RandomHex(16)).value_or("")) {
    if (cluster_) StartHeartbeat();
}

Backend::~Backend() = default;

// One adapter per message type, so that all handlers fit one table. The login is checked before
// the body is read: a client that is not logged in hears that first, whatever its fields hold, and
// it does not count as a refused message.
template <class M, void (Backend::*Handle)(const Backend::Request&, const M&)>
void Backend::Typed(Backend& backend, const Request& request, const Json& body) {
    if constexpr (protocol::NeedsLogin<M>())
        if (!backend.RequireLogin(request)) return;
    std::string why;
    std::optional<M> message = protocol::Read<M>(body, why);
    if (!message) return backend.Fail(request, protocol::ErrorCode::BadRequest, why);
    (backend.*Handle)(request, *message);
}

// Built once, on the first call. The keys are views of the messages' constant names, so they stay
// valid for the life of the program.
const std::unordered_map<std::string_view, Backend::Dispatch>& Backend::Handlers() {
    static const std::unordered_map<std::string_view, Dispatch> handlers = {
        {protocol::Hello::Name, &Typed<protocol::Hello, &Backend::Hello>},
        {protocol::DeviceLogin::Name, &Typed<protocol::DeviceLogin, &Backend::DeviceLogin>},
        {protocol::Login::Name, &Typed<protocol::Login, &Backend::UserNameLogin>},
        {protocol::SessionLogin::Name, &Typed<protocol::SessionLogin, &Backend::SessionLogin>},
        {protocol::Register::Name, &Typed<protocol::Register, &Backend::Register>},
        {protocol::Logout::Name, &Typed<protocol::Logout, &Backend::Logout>},
        {protocol::AccountDetails::Name, &Typed<protocol::AccountDetails, &Backend::AccountDetails>},
        {protocol::ChangeUserDetails::Name, &Typed<protocol::ChangeUserDetails, &Backend::ChangeUserDetails>},
        {protocol::Event::Name, &Typed<protocol::Event, &Backend::Event>},
        {protocol::GetProperty::Name, &Typed<protocol::GetProperty, &Backend::GetProperty>},
        {protocol::Matchmaking::Name, &Typed<protocol::Matchmaking, &Backend::Matchmaking>},
        {protocol::FindPendingMatches::Name, &Typed<protocol::FindPendingMatches, &Backend::FindPendingMatches>},
        {protocol::JoinPendingMatch::Name, &Typed<protocol::JoinPendingMatch, &Backend::JoinPendingMatch>},
        {protocol::RelayJoin::Name, &Typed<protocol::RelayJoin, &Backend::RelayJoin>},
        {protocol::RelayLeave::Name, &Typed<protocol::RelayLeave, &Backend::RelayLeave>},
    };
    return handlers;
}

// An address at its limit is turned away before any state is stored. A later Disconnected for that
// connection then finds nothing and leaves the address's count alone. With a limit of 2, the third
// connection sees 2 held and is refused.
void Backend::Connected(ConnectionId connection, std::string address) {
    int& held = connectionsPerAddress_[address];
    if (held >= options_.ConnectionsPerAddress) {
        if (auto line = connectionRefusals_.Line(clock_(), "refused a connection from " + address + ", which holds " +
                                                               std::to_string(held) + " already"))
            LogWarning(*line);
        transport_.Disconnect(connection);
        return;
    }
    ++held;
    ConnectionState state;
    state.Address = std::move(address);
    state.ConnectedAt = clock_();
    connections_.emplace(connection, std::move(state));
}

// Harmless to call twice for one connection, which matters because this class calls it itself
// after asking the transport to disconnect. The state is erased last, since the address count is
// looked up through it.
void Backend::Disconnected(ConnectionId connection) {
    ConnectionState* state = StateOf(connection);
    if (!state) return;
    if (--connectionsPerAddress_[state->Address] <= 0) connectionsPerAddress_.erase(state->Address);
    LeaveEverything(connection);
    connections_.erase(connection);
}

// Ids are collected first because Disconnected erases from the map being walked.
void Backend::DropSilentConnections(double now) {
    std::vector<ConnectionId> silent;
    for (const auto& [id, state] : connections_)
        if (!state.Greeted && now - state.ConnectedAt >= options_.HelloDeadlineSeconds) silent.push_back(id);
    for (ConnectionId id : silent) {
        if (auto line = connectionRefusals_.Line(now, "dropped connection " + std::to_string(id) + ": no hello in time"))
            LogWarning(*line);
        transport_.Disconnect(id);
        Disconnected(id);
    }
}

// Searches live either in the cluster store or in the local matchmaker, never in both.
void Backend::ForgetSearches(ConnectionId connection) {
    if (cluster_) {
        cluster_->RemoveConnection(connection);
    } else {
        matchmaker_.RemoveConnection(connection);
    }
}

void Backend::LeaveEverything(ConnectionId connection) {
    ForgetSearches(connection);
    if (auto change = relay_.Leave(connection, clock_())) ReportSeatChange<protocol::PeerDisconnected>(*change);
}

Backend::ConnectionState* Backend::StateOf(ConnectionId connection) {
    auto it = connections_.find(connection);
    return it == connections_.end() ? nullptr : &it->second;
}

// May erase the connection's state, so callers must not use a ConnectionState pointer after it
// without looking it up again. The log line is throttled, but each refusal counts.
void Backend::Refused(ConnectionId connection, std::string_view why) {
    ConnectionState* state = StateOf(connection);
    if (!state) return;
    if (auto line = state->Refusals.Line(clock_(), "refused from connection " + std::to_string(connection) + ": " +
                                                       std::string(why)))
        LogWarning(*line);
    if (++state->RefusedInARow >= limits::RefusedInARow) {
        LogWarning("disconnecting connection " + std::to_string(connection) + " after repeated refused messages");
        transport_.Disconnect(connection);
        Disconnected(connection);
    }
}

// Until the head is read there is no request id to answer to, so earlier failures are only counted
// as refusals, without a reply. Later ones get an error reply carrying the id.
void Backend::ControlReceived(ConnectionId connection, std::span<const std::uint8_t> bytes) {
    if (!StateOf(connection)) return;
    std::string why;
    auto body = protocol::ParseMessage(bytes, &why);
    if (!body) {
        Refused(connection, why);
        return;
    }
    auto head = protocol::ReadRequestHead(*body, why);
    if (!head) {
        Refused(connection, why);
        return;
    }
    Request request{connection, head->Id};
    // Found out here rather than with the head, so the error can name the request.
    if (!body->contains("op") || !(*body)["op"].is_string()) {
        Fail(request, protocol::ErrorCode::BadRequest, "\"op\" must be a string");
        return;
    }
    auto handler = Handlers().find(head->Op);
    // An unknown op, or one this role does not serve, gets an error but does not count towards
    // disconnection.
    if (handler == Handlers().end()) {
        Fail(request, protocol::ErrorCode::UnknownOp, "unknown op");
        return;
    }
    if (!RoleServes(head->Op)) {
        Fail(request, protocol::ErrorCode::UnknownOp,
             options_.Role == ServerRole::Relay ? "this server only relays matches" : "this server relays no matches");
        return;
    }
    handler->second(*this, request, *body);
}

void Backend::FrameReceived(ConnectionId connection, protocol::Channel channel, std::span<const std::uint8_t> bytes) {
    ConnectionState* state = StateOf(connection);
    if (!state) return;
    const double now = clock_();
    // The allowance is spent before decoding, so malformed frames use it up too. A frame over the
    // rate is dropped without counting as a refusal.
    if (!state->Frames.Take(now)) {
        if (auto line = state->Refusals.Line(now, "relay frames from connection " + std::to_string(connection) +
                                                      " over the rate limit dropped"))
            LogWarning(*line);
        return;
    }
    auto frame = protocol::DecodeClientFrame(bytes);
    if (!frame) {
        Refused(connection, "malformed relay frame of " + std::to_string(bytes.size()) + " bytes");
        return;
    }
    // Fills routeBuffer_ with the recipients and yields the sender's peer id, which comes from the
    // seat and not from the frame.
    auto sender = relay_.Route(connection, frame->Targets, routeBuffer_);
    if (!sender) {
        Refused(connection, "relay frame outside a match");
        return;
    }
    state->RefusedInARow = 0;
    // Nobody to deliver to is not an error; the frame still ended the row of refusals.
    if (routeBuffer_.empty()) return;
    protocol::EncodeDeliveredFrame(*frame, *sender, frameBuffer_);
    transport_.SendFrame(routeBuffer_, channel, frameBuffer_);
}

// Finished work is polled on every call; everything after the interval check runs at most once per
// ExpiryIntervalSeconds.
void Backend::Tick() {
    work_.Poll();
    double now = clock_();
    // Timeouts are coarse; checking them on every loop turn would cost more than it gains.
    if (now - lastExpiry_ < ExpiryIntervalSeconds) return;
    lastExpiry_ = now;
    if (cluster_) {
        ClusterTick(now);
    } else {
        for (const auto& expired : matchmaker_.Expire(now)) Notify(expired.Connection, protocol::MatchNotFound{expired.ShortCode});
    }
    // Matches the relay has given up also end their lobbies: at once in the local matchmaker, or
    // by way of endedMatches_ in a cluster.
    auto forgotten = relay_.Expire(now, options_.UnjoinedMatchSeconds);
    if (cluster_) endedMatches_.insert(endedMatches_.end(), forgotten.begin(), forgotten.end());
    else
        for (const std::string& matchId : forgotten) matchmaker_.EndLobbyOfMatch(matchId);
    DropSilentConnections(now);
    std::erase_if(slowedNames_, [now](const auto& name) { return now - name.second >= limits::SlowedLoginSeconds; });
    // The interval is measured on clock_, while the expiry itself is judged by wall time.
    if (now - lastSessionPrune_ >= SessionPruneIntervalSeconds) {
        lastSessionPrune_ = now;
        store_.RemoveExpiredSessions(WallSeconds());
    }
}

// A successful reply clears the refusals, so only an unbroken row of them disconnects a client.
void Backend::Answered(ConnectionId connection, const Json& reply) {
    if (ConnectionState* state = StateOf(connection)) state->RefusedInARow = 0;
    transport_.SendControl(connection, DumpJson(reply));
}

// Only BadRequest counts as a refusal. That may drop the connection, so its state is looked up
// again before a reply is sent.
void Backend::Fail(const Request& request, protocol::ErrorCode code, std::string_view message) {
    if (code == protocol::ErrorCode::BadRequest) {
        Refused(request.Connection, message);
        if (!StateOf(request.Connection)) return;  // disconnected for it
    }
    Fail(request, protocol::ErrorBody{std::string(protocol::NameOf(code)), std::string(message), std::nullopt});
}

void Backend::Fail(const Request& request, const protocol::ErrorBody& error) {
    transport_.SendControl(request.Connection, DumpJson(protocol::ErrorJson(request.Id, error)));
}

// On null the error has already been sent, and the caller just returns. The pointer leads into the
// connection's state, so copy the id if it must outlast the connection.
const std::string* Backend::RequireLogin(const Request& request) {
    ConnectionState* state = StateOf(request.Connection);
    if (state && state->AccountId) return &*state->AccountId;
    Fail(request, protocol::ErrorCode::NotLoggedIn, "log in first");
    return nullptr;
}

}  // namespace server
