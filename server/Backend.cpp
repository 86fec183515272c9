#include "server/Backend.h"

#include <chrono>

#include "server/ServerLog.h"
#include "server/auth/Secrets.h"
#include "server/protocol/Limits.h"

namespace server {

std::int64_t WallSeconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

std::int64_t WallMilliseconds() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

Backend::Backend(Store& store, Transport& transport, BackendOptions options, Clock clock, ClusterStore* cluster)
    : store_(store),
      cluster_(cluster),
      transport_(transport),
      options_(std::move(options)),
      clock_(std::move(clock)),
      work_(options_.ThreadedWork),
      loginsPerAddress_(options_.LoginsPerAddress, limits::LoginAddressWindowSeconds),
      failedLoginsPerName_(limits::FailedLoginsPerName, limits::FailedLoginWindowSeconds),
      matchmaker_(options_.MatchmakingTimeoutSeconds, options_.PendingTimeoutSeconds),
      // Unknown user names are checked against this hash, so they take as long as known ones.
      decoyPasswordHash_(HashPassword(RandomHex(16)).value_or("")) {}

Backend::~Backend() = default;

const std::unordered_map<std::string, Backend::Handler>& Backend::Handlers() {
    static const std::unordered_map<std::string, Handler> handlers = {
        {"hello", &Backend::Hello},
        {"deviceLogin", &Backend::DeviceLogin},
        {"login", &Backend::UserNameLogin},
        {"sessionLogin", &Backend::SessionLogin},
        {"register", &Backend::Register},
        {"logout", &Backend::Logout},
        {"accountDetails", &Backend::AccountDetails},
        {"changeUserDetails", &Backend::ChangeUserDetails},
        {"event", &Backend::Event},
        {"getProperty", &Backend::GetProperty},
        {"matchmaking", &Backend::Matchmaking},
        {"findPendingMatches", &Backend::FindPendingMatches},
        {"joinPendingMatch", &Backend::JoinPendingMatch},
        {"relayJoin", &Backend::RelayJoin},
        {"relayLeave", &Backend::RelayLeave},
    };
    return handlers;
}

void Backend::Connected(ConnectionId connection, std::string address) {
    connections_[connection] = ConnectionState{std::move(address), std::nullopt, std::nullopt, 0};
}

void Backend::Disconnected(ConnectionId connection) {
    LeaveEverything(connection);
    connections_.erase(connection);
}

void Backend::ForgetSearches(ConnectionId connection) {
    if (cluster_) {
        cluster_->RemoveConnection(connection);
    } else {
        matchmaker_.RemoveConnection(connection);
    }
}

void Backend::LeaveEverything(ConnectionId connection) {
    ForgetSearches(connection);
    if (auto change = relay_.Leave(connection, clock_())) ReportSeatChange(*change, "peerDisconnected");
}

Backend::ConnectionState* Backend::StateOf(ConnectionId connection) {
    auto it = connections_.find(connection);
    return it == connections_.end() ? nullptr : &it->second;
}

void Backend::Refused(ConnectionId connection, std::string_view why) {
    LogWarning("refused from connection " + std::to_string(connection) + ": " + std::string(why));
    ConnectionState* state = StateOf(connection);
    if (state && ++state->RefusedInARow >= limits::RefusedInARow) {
        LogWarning("disconnecting connection " + std::to_string(connection) + " after repeated refused messages");
        transport_.Disconnect(connection);
        Disconnected(connection);
    }
}

void Backend::ControlReceived(ConnectionId connection, std::span<const std::uint8_t> bytes) {
    if (!StateOf(connection)) return;
    std::string why;
    auto body = ParseControlMessage(bytes, &why);
    if (!body) {
        Refused(connection, why);
        return;
    }
    auto id = body->find("id");
    if (id == body->end() || !id->is_number_integer() || id->get<std::int64_t>() < 0) {
        Refused(connection, "request without a valid id");
        return;
    }
    Request request{connection, id->get<std::int64_t>(), *body};
    auto op = body->find("op");
    if (op == body->end() || !op->is_string()) {
        Fail(request, "badRequest", "\"op\" must be a string");
        return;
    }
    auto handler = Handlers().find(op->get<std::string>());
    if (handler == Handlers().end()) {
        Fail(request, "unknownOp", "unknown op");
        return;
    }
    if (!RoleServes(handler->first)) {
        Fail(request, "unknownOp",
             options_.Role == ServerRole::Relay ? "this server only relays matches" : "this server relays no matches");
        return;
    }
    (this->*handler->second)(request);
}

void Backend::FrameReceived(ConnectionId connection, RelayChannel channel, std::span<const std::uint8_t> bytes) {
    if (!StateOf(connection)) return;
    auto frame = DecodeClientFrame(bytes);
    if (!frame) {
        Refused(connection, "malformed relay frame of " + std::to_string(bytes.size()) + " bytes");
        return;
    }
    auto route = relay_.Route(connection, frame->Targets);
    if (!route) {
        Refused(connection, "relay frame outside a match");
        return;
    }
    StateOf(connection)->RefusedInARow = 0;
    if (route->To.empty()) return;
    auto delivered = EncodeDeliveredFrame(*frame, route->Sender);
    transport_.SendFrame(route->To, channel, delivered);
}

void Backend::Tick() {
    work_.Poll();
    double now = clock_();
    // Timeouts are coarse; checking them on every loop turn would cost more than it gains.
    if (now - lastExpiry_ < ExpiryIntervalSeconds) return;
    lastExpiry_ = now;
    if (cluster_) {
        ClusterTick(now);
    } else {
        for (const auto& expired : matchmaker_.Expire(now)) {
            Notify(expired.Connection, "matchNotFound", {{"matchShortCode", expired.ShortCode}});
        }
    }
    auto forgotten = relay_.Expire(now, options_.UnjoinedMatchSeconds);
    if (cluster_) endedMatches_.insert(endedMatches_.end(), forgotten.begin(), forgotten.end());
    if (now - lastSessionPrune_ >= SessionPruneIntervalSeconds) {
        lastSessionPrune_ = now;
        store_.RemoveExpiredSessions(WallSeconds());
    }
}

void Backend::Reply(const Request& request, const Json& result) {
    if (ConnectionState* state = StateOf(request.Connection)) state->RefusedInARow = 0;
    transport_.SendControl(request.Connection, OkReply(request.Id, result));
}

void Backend::Fail(const Request& request, std::string_view code, std::string_view message) {
    if (code == "badRequest") {
        Refused(request.Connection, message);
        if (!StateOf(request.Connection)) return;  // disconnected for it
    }
    transport_.SendControl(request.Connection, ErrorReply(request.Id, code, message));
}

void Backend::Notify(ConnectionId connection, std::string_view name, Json fields) {
    if (!StateOf(connection)) return;
    transport_.SendControl(connection, Notification(name, std::move(fields)));
}

const std::string* Backend::RequireLogin(const Request& request) {
    ConnectionState* state = StateOf(request.Connection);
    if (state && state->AccountId) return &*state->AccountId;
    Fail(request, "notLoggedIn", "log in first");
    return nullptr;
}

}  // namespace server
