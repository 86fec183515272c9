/*
 * Turns backend calls into JSON requests on one connection and hands the answers to the callers'
 * handlers. Poll drives it all and must be called regularly: it reconnects, takes in messages,
 * expires requests and runs postponed work. Greet opens the way for Request by setting available_
 * once the hello is answered; Lost closes it again and fails what is still waiting. The login
 * methods wrap their handler in LoggingIn, so authenticated_ and userId_ are set before the caller
 * hears of success.
 */
#include "online/EnetBackendClient.h"

#include "engine/Log.h"
#include "online/BackendJson.h"
#include "online/EnetRealTimeSession.h"
#include "online/OwnerOnlyFile.h"
#include "protocol/Messages.h"

EnetBackendClient::EnetBackendClient(std::string host, int port, std::string deviceTokenFile)
    : host_(std::move(host)), port_(port), deviceTokenFile_(std::move(deviceTokenFile)) {}

void EnetBackendClient::Poll() {
    const double now = BackendJson::Now();
    if (link_.GetState() == EnetLink::State::Closed && now >= nextAttempt_) {
        // Set before Connect, so an attempt that fails at once is paced too: after a try at 10.0
        // the next comes at 13.0 at the earliest.
        nextAttempt_ = now + ReconnectPause;
        link_.Connect(host_, port_);
    }
    EnetLink::Events events;
    events.Connected = [this] { Greet(); };
    events.Disconnected = [this] { Lost(); };
    events.Received = [this](protocol::Channel channel, std::span<const std::uint8_t> bytes) {
        if (channel != protocol::Channel::Control) return;
        requests_.Received({reinterpret_cast<const char*>(bytes.data()), bytes.size()},
                           [this](const engine::Json& message) { Notified(message); });
    };
    link_.Service(events);
    requests_.Expire(now);
    // The due work is moved into a local list before any of it runs. An answer may make a new
    // request that adds to deferred_ or later_, which would upset a loop over them; what it adds
    // waits for the next Poll.
    std::vector<std::function<void()>> due = std::move(deferred_);
    deferred_.clear();
    for (auto it = later_.begin(); it != later_.end();) {
        if (it->first > now) {
            ++it;
            continue;
        }
        due.push_back(std::move(it->second));
        it = later_.erase(it);
    }
    for (auto& answer : due) answer();
}

// Sends the hello directly, because Request turns messages away until available_ is set here.
void EnetBackendClient::Greet() {
    const engine::Json hello = requests_.Make(
        protocol::Hello{},
        [this](const BackendReply& reply) {
            if (reply.HasErrors()) {
                engine::Log::Warning("The backend refused the greeting: " + reply.ErrorsText());
                // Close raises no event, so Lost has to be called by hand to fail the open
                // requests and set the next attempt.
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
    // Kept so that the handler hears only of real changes: a connection whose greeting was never
    // answered was not reported as available, so its loss is not reported either.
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

// While the backend is unavailable the failure is deferred to the next Poll, so the handler does
// not run inside the caller's own call. If sending fails, the link is closed and Lost fails the
// open requests, this one included.
template <class M>
void EnetBackendClient::Request(const M& message, ReplyHandler reply) {
    if (!available_) {
        deferred_.push_back([reply] {
            if (reply) reply(BackendReply::Failed("the backend is not reachable"));
        });
        return;
    }
    const engine::Json request = requests_.Make(message, std::move(reply), BackendJson::Now());
    if (!link_.SendText(engine::DumpJson(request))) {
        link_.Close();
        Lost();
    }
}

// Wraps a handler so that a good login reply sets the account fields first. An answer with errors,
// or without readable login fields, leaves them as they were and is still passed on.
ReplyHandler EnetBackendClient::LoggingIn(ReplyHandler reply) {
    return [this, reply](const BackendReply& answer) {
        std::string why;
        if (auto login = protocol::Read<protocol::LoginReply>(answer.Data, why); login && !answer.HasErrors()) {
            authenticated_ = true;
            userId_ = login->UserId;
        }
        if (reply) reply(answer);
    };
}

void EnetBackendClient::DeviceAuthentication(const std::string& displayName, ReplyHandler reply) {
    protocol::DeviceLogin login{displayName, std::nullopt};
    // A missing token file, or content that breaks the protocol's token rule, leads to a login
    // without a token.
    if (const auto token = OwnerOnlyFile::Read(deviceTokenFile_); token && protocol::Fits(*token, protocol::rules::Token))
        login.DeviceToken = *token;
    Request(login, LoggingIn([this, reply](const BackendReply& answer) {
                std::string why;
                const auto login = protocol::Read<protocol::DeviceLoginReply>(answer.Data, why);
                // Written only when the server's token differs from the stored one, so an ordinary
                // repeat login leaves the file untouched.
                if (!answer.HasErrors() && login && OwnerOnlyFile::Read(deviceTokenFile_) != login->DeviceToken)
                    OwnerOnlyFile::Write(deviceTokenFile_, login->DeviceToken);
                if (reply) reply(answer);
            }));
}

// A password takes precedence over a saved token; with neither, the failure is deferred to the
// next Poll as in Request.
void EnetBackendClient::Authentication(const Credentials& creds, ReplyHandler reply) {
    if (!creds.Password.empty()) return PasswordLogin(creds, std::move(reply), BackendJson::Now());
    if (creds.Token.empty()) {
        deferred_.push_back([reply] {
            if (reply) reply(BackendReply::Failed("no password and no saved login"));
        });
        return;
    }
    const std::string token = creds.Token;
    Request(protocol::SessionLogin{token}, LoggingIn([reply, token](const BackendReply& answer) {
                BackendReply withToken = answer;
                // The token that worked is put into the answer, so the caller finds it under the
                // same key as after a password login.
                if (!answer.HasErrors()) withToken.Data["token"] = token;
                if (reply) reply(withToken);
            }));
}

// Repeats itself while the server answers busy. startedAt is passed on unchanged, so the time
// limit covers all tries together, and the caller's handler gets only the final answer.
void EnetBackendClient::PasswordLogin(const Credentials& creds, ReplyHandler reply, double startedAt) {
    ReplyHandler answered = LoggingIn([reply](const BackendReply& answer) {
        BackendReply withToken = answer;
        std::string why;
        if (auto login = protocol::Read<protocol::LoginReply>(answer.Data, why); login && login->SessionToken)
            withToken.Data["token"] = *login->SessionToken;
        if (reply) reply(withToken);
    });
    Request(protocol::Login{creds.Username, creds.Password},
            [this, creds, reply, startedAt, answered](const BackendReply& answer) {
                const bool busy = answer.HasErrors() &&
                                  answer.Errors->value("code", "") == protocol::NameOf(protocol::ErrorCode::Busy);
                const double retryAt = BackendJson::Now() + BusyRetryPause;
                // A busy answer 1.0 s after the start gives 1.0 + 0.25 = 1.25 s, which must be
                // below ReplyTimeLimit for another try. Otherwise the busy answer itself goes to
                // the caller.
                loginWaitsForBusyServer_ = busy && retryAt - startedAt < ControlRequests::ReplyTimeLimit;
                if (!loginWaitsForBusyServer_) return answered(answer);
                engine::Log::Info("The backend is busy: the login is tried again in a moment");
                // Passes on reply, not answered, because PasswordLogin wraps the handler again.
                later_.emplace_back(retryAt, [this, creds, reply, startedAt] { PasswordLogin(creds, reply, startedAt); });
            });
}

void EnetBackendClient::Reset() {
    // No logout is sent: the next login replaces this one on the connection, and a logout would
    // also end the session token the account screen keeps for logging back in.
    authenticated_ = false;
    userId_.clear();
}

void EnetBackendClient::AccountDetails(ReplyHandler reply) { Request(protocol::AccountDetails{}, std::move(reply)); }

void EnetBackendClient::ChangeUserDetails(const std::string& displayName, ReplyHandler reply) {
    Request(protocol::ChangeUserDetails{displayName}, std::move(reply));
}

void EnetBackendClient::LogEvent(const std::string& eventKey, const engine::Json& attributes, ReplyHandler reply) {
    Request(protocol::Event{eventKey, attributes}, std::move(reply));
}

void EnetBackendClient::GetProperty(const std::string& shortCode, ReplyHandler reply) {
    Request(protocol::GetProperty{shortCode}, std::move(reply));
}

void EnetBackendClient::Matchmaking(const MatchmakingRequest& request, ReplyHandler reply) {
    protocol::Matchmaking message{request.ShortCode, std::nullopt, engine::Json::object(), engine::Json::object(),
                                  request.Action};
    // A request with an action carries no skill or match data: those fields stay at the empty
    // values set above.
    if (!request.Action) {
        message.Skill = request.Skill;
        message.MatchData = request.MatchData;
        message.ParticipantData = request.ParticipantData;
    }
    Request(message, std::move(reply));
}

void EnetBackendClient::SetMatchListeners(std::function<void(const MatchFoundMessage&)> found,
                                          std::function<void()> notFound) {
    found_ = std::move(found);
    notFound_ = std::move(notFound);
}

void EnetBackendClient::Notified(const engine::Json& message) {
    const std::string kind = message["notify"].get<std::string>();
    if (kind == protocol::MatchNotFound::Name) {
        if (notFound_) notFound_();
    } else if (kind == protocol::MatchFound::Name) {
        std::optional<MatchFoundMessage> found = BackendJson::MatchFound(message, host_, port_);
        if (!found) {
            // Searching goes on as after a not-found.
            if (notFound_) notFound_();
            return;
        }
        if (found_) found_(*found);
    }
}

void EnetBackendClient::FindPendingMatches(
    const std::string& shortCode, int maxCount,
    std::function<void(const BackendReply&, const std::vector<PendingMatch>&)> reply) {
    Request(protocol::FindPendingMatches{shortCode, maxCount}, [reply](const BackendReply& answer) {
        if (!reply) return;
        std::string why;
        const auto listed = protocol::Read<protocol::FindPendingMatchesReply>(answer.Data, why);
        // A failed or unreadable answer comes with an empty list, so the handler runs either way.
        if (answer.HasErrors() || !listed) return reply(answer, {});
        reply(answer, BackendJson::PendingMatches(*listed));
    });
}

void EnetBackendClient::JoinPendingMatch(const std::string& shortCode, const std::string& pendingMatchId,
                                         ReplyHandler reply) {
    Request(protocol::JoinPendingMatch{shortCode, pendingMatchId}, std::move(reply));
}

std::unique_ptr<RealTimeSession> EnetBackendClient::CreateSession(const RTSessionInfo& info) {
    return std::make_unique<EnetRealTimeSession>(info);
}
