#include "online/EnetBackendClient.h"

#include "engine/Log.h"
#include "online/BackendJson.h"
#include "online/EnetRealTimeSession.h"
#include "online/OwnerOnlyFile.h"

namespace {
constexpr std::size_t MaxTokenLength = 256;
}  // namespace

EnetBackendClient::EnetBackendClient(std::string host, int port, std::string deviceTokenFile)
    : host_(std::move(host)), port_(port), deviceTokenFile_(std::move(deviceTokenFile)) {}

void EnetBackendClient::Poll() {
    const double now = BackendJson::Now();
    if (link_.GetState() == EnetLink::State::Closed && now >= nextAttempt_) {
        nextAttempt_ = now + ReconnectPause;
        link_.Connect(host_, port_);
    }
    EnetLink::Events events;
    events.Connected = [this] { Greet(); };
    events.Disconnected = [this] { Lost(); };
    events.Received = [this](int channel, std::span<const std::uint8_t> bytes) {
        if (channel != EnetLink::ControlChannel) return;
        requests_.Received({reinterpret_cast<const char*>(bytes.data()), bytes.size()},
                           [this](const engine::Json& message) { Notified(message); });
    };
    link_.Service(events);
    requests_.Expire(now);
    std::vector<std::function<void()>> due = std::move(deferred_);
    deferred_.clear();
    for (auto& answer : due) answer();
}

void EnetBackendClient::Greet() {
    const engine::Json hello = requests_.Make(
        "hello", {{"protocol", ProtocolVersion}},
        [this](const BackendReply& reply) {
            if (reply.HasErrors()) {
                engine::Log::Warning("The backend refused the greeting: " + reply.ErrorsText());
                link_.Close();
                return Lost();
            }
            available_ = true;
            engine::Log::Info("The backend is available at " + host_ + ":" + std::to_string(port_));
            if (availability_) availability_(true);
        },
        BackendJson::Now());
    link_.SendText(engine::DumpJson(hello));
}

void EnetBackendClient::Lost() {
    const bool was = available_;
    available_ = false;
    authenticated_ = false;
    nextAttempt_ = BackendJson::Now() + ReconnectPause;
    requests_.FailAll("the backend is not reachable");
    if (was) {
        engine::Log::Warning("The backend is no longer available");
        if (availability_) availability_(false);
    }
}

void EnetBackendClient::Request(const std::string& op, engine::Json fields, ReplyHandler reply) {
    if (!available_) {
        deferred_.push_back([reply] {
            if (reply) reply(BackendReply::Failed("the backend is not reachable"));
        });
        return;
    }
    const engine::Json request = requests_.Make(op, std::move(fields), std::move(reply), BackendJson::Now());
    if (!link_.SendText(engine::DumpJson(request))) {
        link_.Close();
        Lost();
    }
}

ReplyHandler EnetBackendClient::LoggingIn(ReplyHandler reply) {
    return [this, reply](const BackendReply& answer) {
        if (!answer.HasErrors()) {
            authenticated_ = true;
            userId_ = BackendJson::String(answer.Data, "userId").value_or("");
        }
        if (reply) reply(answer);
    };
}

void EnetBackendClient::DeviceAuthentication(const std::string& displayName, ReplyHandler reply) {
    engine::Json fields = {{"displayName", displayName}};
    if (const auto token = OwnerOnlyFile::Read(deviceTokenFile_); token && !token->empty() && token->size() <= MaxTokenLength)
        fields["deviceToken"] = *token;
    Request("deviceLogin", std::move(fields), LoggingIn([this, reply](const BackendReply& answer) {
                const auto token = BackendJson::String(answer.Data, "deviceToken");
                if (!answer.HasErrors() && token && token->size() <= MaxTokenLength &&
                    OwnerOnlyFile::Read(deviceTokenFile_) != *token)
                    OwnerOnlyFile::Write(deviceTokenFile_, *token);
                if (reply) reply(answer);
            }));
}

void EnetBackendClient::Authentication(const Credentials& creds, ReplyHandler reply) {
    if (!creds.Password.empty()) {
        Request("login", {{"userName", creds.Username}, {"password", creds.Password}},
                LoggingIn([reply](const BackendReply& answer) {
                    BackendReply withToken = answer;
                    if (auto token = BackendJson::String(answer.Data, "sessionToken")) withToken.Data["token"] = *token;
                    if (reply) reply(withToken);
                }));
        return;
    }
    if (creds.Token.empty()) {
        deferred_.push_back([reply] {
            if (reply) reply(BackendReply::Failed("no password and no saved login"));
        });
        return;
    }
    const std::string token = creds.Token;
    Request("sessionLogin", {{"sessionToken", token}}, LoggingIn([reply, token](const BackendReply& answer) {
                BackendReply withToken = answer;
                if (!answer.HasErrors()) withToken.Data["token"] = token;
                if (reply) reply(withToken);
            }));
}

void EnetBackendClient::Reset() {
    // No logout is sent: the next login replaces this one on the connection, and a logout would
    // also end the session token the account screen keeps for logging back in.
    authenticated_ = false;
    userId_.clear();
}

void EnetBackendClient::AccountDetails(ReplyHandler reply) {
    Request("accountDetails", engine::Json::object(), std::move(reply));
}

void EnetBackendClient::ChangeUserDetails(const std::string& displayName, ReplyHandler reply) {
    Request("changeUserDetails", {{"displayName", displayName}}, std::move(reply));
}

void EnetBackendClient::LogEvent(const std::string& eventKey, const engine::Json& attributes, ReplyHandler reply) {
    Request("event", {{"eventKey", eventKey}, {"attributes", attributes}}, std::move(reply));
}

void EnetBackendClient::GetProperty(const std::string& shortCode, ReplyHandler reply) {
    Request("getProperty", {{"propertyShortCode", shortCode}}, std::move(reply));
}

void EnetBackendClient::Matchmaking(const MatchmakingRequest& request, ReplyHandler reply) {
    engine::Json fields = {{"matchShortCode", request.ShortCode}};
    if (request.Action) {
        fields["action"] = *request.Action;
    } else {
        fields["skill"] = request.Skill;
        fields["matchData"] = request.MatchData;
        fields["participantData"] = request.ParticipantData;
    }
    Request("matchmaking", std::move(fields), std::move(reply));
}

void EnetBackendClient::SetMatchListeners(std::function<void(const MatchFoundMessage&)> found,
                                          std::function<void()> notFound) {
    found_ = std::move(found);
    notFound_ = std::move(notFound);
}

void EnetBackendClient::Notified(const engine::Json& message) {
    const std::string kind = message["notify"].get<std::string>();
    if (kind == "matchNotFound") {
        if (notFound_) notFound_();
    } else if (kind == "matchFound") {
        std::optional<MatchFoundMessage> found = BackendJson::MatchFound(message, host_, port_);
        if (!found) {
            // Searching goes on as after a not-found.
            engine::Log::Warning("A malformed match-found message was dropped");
            if (notFound_) notFound_();
            return;
        }
        if (found_) found_(*found);
    }
}

void EnetBackendClient::FindPendingMatches(
    const std::string& shortCode, int maxCount,
    std::function<void(const BackendReply&, const std::vector<PendingMatch>&)> reply) {
    Request("findPendingMatches", {{"matchShortCode", shortCode}, {"maxMatchesToFind", maxCount}},
            [reply](const BackendReply& answer) {
                if (!reply) return;
                if (answer.HasErrors()) return reply(answer, {});
                const auto matches = BackendJson::PendingMatches(answer.Data);
                if (!matches) return reply(BackendReply::Failed("the pending matches are malformed"), {});
                reply(answer, *matches);
            });
}

void EnetBackendClient::JoinPendingMatch(const std::string& shortCode, const std::string& pendingMatchId,
                                         ReplyHandler reply) {
    Request("joinPendingMatch", {{"matchShortCode", shortCode}, {"pendingMatchId", pendingMatchId}}, std::move(reply));
}

std::unique_ptr<RealTimeSession> EnetBackendClient::CreateSession(const RTSessionInfo& info) {
    return std::make_unique<EnetRealTimeSession>(info);
}
