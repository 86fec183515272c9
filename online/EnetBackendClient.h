#pragma once
// The backend client that speaks the backend server's protocol over ENet (docs/server.md): one
// connection, greeted with "hello", retried every ReconnectPause seconds while the server does
// not answer; the server counts as available from the greeting's answer until the connection is
// lost. The device's identity is the device token the server issued, kept in an owner-only file.

#include <string>
#include <vector>

#include "online/BackendClient.h"
#include "online/ControlRequests.h"
#include "online/EnetLink.h"

class EnetBackendClient : public BackendClient {
public:
    static constexpr double ReconnectPause = 3.0;
    // A password login the server answers busy is tried again after this pause, for as long as a
    // reply may take.
    static constexpr double BusyRetryPause = 0.25;

    EnetBackendClient(std::string host, int port, std::string deviceTokenFile);

    void SetAvailabilityHandler(std::function<void(bool)> handler) override { availability_ = std::move(handler); }
    void Poll() override;
    void DeviceAuthentication(const std::string& displayName, ReplyHandler reply) override;
    void Authentication(const Credentials& creds, ReplyHandler reply) override;
    void Reset() override;
    bool Authenticated() const override { return authenticated_; }
    bool LoginWaitsForBusyServer() const override { return loginWaitsForBusyServer_; }
    std::string UserId() const override { return userId_; }
    void AccountDetails(ReplyHandler reply) override;
    void ChangeUserDetails(const std::string& displayName, ReplyHandler reply) override;
    void LogEvent(const std::string& eventKey, const engine::Json& attributes, ReplyHandler reply) override;
    void GetProperty(const std::string& shortCode, ReplyHandler reply) override;
    void Matchmaking(const MatchmakingRequest& request, ReplyHandler reply) override;
    void SetMatchListeners(std::function<void(const MatchFoundMessage&)> found, std::function<void()> notFound) override;
    void FindPendingMatches(const std::string& shortCode, int maxCount,
                            std::function<void(const BackendReply&, const std::vector<PendingMatch>&)> reply) override;
    void JoinPendingMatch(const std::string& shortCode, const std::string& pendingMatchId, ReplyHandler reply) override;
    std::unique_ptr<RealTimeSession> CreateSession(const RTSessionInfo& info) override;

private:
    template <class M>
    void Request(const M& message, ReplyHandler reply);
    void Greet();
    void Lost();
    void Notified(const engine::Json& message);
    // The login replies' account fields.
    ReplyHandler LoggingIn(ReplyHandler reply);
    void PasswordLogin(const Credentials& creds, ReplyHandler reply, double startedAt);

    std::string host_;
    int port_;
    std::string deviceTokenFile_;
    EnetLink link_;
    ControlRequests requests_;
    std::function<void(bool)> availability_;
    std::function<void(const MatchFoundMessage&)> found_;
    std::function<void()> notFound_;
    bool available_ = false;
    bool authenticated_ = false;
    bool loginWaitsForBusyServer_ = false;
    std::string userId_;
    double nextAttempt_ = 0;
    // Answers to requests that could not be sent, given on the next poll.
    std::vector<std::function<void()>> deferred_;
    // Steps due at a time (a busy login tried again).
    std::vector<std::pair<double, std::function<void()>>> later_;
};
