#pragma once
// The game's one connection to the backend server: availability, logins, account details, custom
// events, properties, matchmaking with its two notifications, pending matches and the real-time
// sessions. Every reply arrives as a callback on the main thread, from Poll(); a request that cannot
// be sent, or gets no answer in time, is answered with errors, never left hanging.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "online/BackendTypes.h"
#include "online/RealTimeSession.h"

using ReplyHandler = std::function<void(const BackendReply&)>;

class BackendClient {
public:
    virtual ~BackendClient() = default;

    // Called with true each time the server answers after a silence, with false when it is lost.
    virtual void SetAvailabilityHandler(std::function<void(bool available)> handler) = 0;
    // Delivers replies, notifications and availability changes.
    virtual void Poll() = 0;

    // Logs in as this device (the client keeps the device's identity); the display name is used
    // for a new account.
    virtual void DeviceAuthentication(const std::string& displayName, ReplyHandler reply) = 0;
    // Logs in with a password, or else with the account token saved after an earlier login. A
    // successful reply's Data holds "token", the account token to keep instead of the password.
    virtual void Authentication(const Credentials& creds, ReplyHandler reply) = 0;
    // Whether a password login is waiting to be tried again because the server said it was busy.
    virtual bool LoginWaitsForBusyServer() const = 0;
    // Drops the current login.
    virtual void Reset() = 0;
    virtual bool Authenticated() const = 0;
    virtual std::string UserId() const = 0;

    // Data: "displayName", and "scriptData" when the account has stored data.
    virtual void AccountDetails(ReplyHandler reply) = 0;
    virtual void ChangeUserDetails(const std::string& displayName, ReplyHandler reply) = 0;
    // Data: "scriptData" when the event answers with data.
    virtual void LogEvent(const std::string& eventKey, const engine::Json& attributes, ReplyHandler reply) = 0;
    // Data: "property", the property's data object.
    virtual void GetProperty(const std::string& shortCode, ReplyHandler reply) = 0;

    virtual void Matchmaking(const MatchmakingRequest& request, ReplyHandler reply) = 0;
    // The single pair of listeners; setting them replaces the earlier ones.
    virtual void SetMatchListeners(std::function<void(const MatchFoundMessage&)> found,
                                   std::function<void()> notFound) = 0;
    virtual void FindPendingMatches(const std::string& shortCode, int maxCount,
                                    std::function<void(const BackendReply&, const std::vector<PendingMatch>&)> reply) = 0;
    virtual void JoinPendingMatch(const std::string& shortCode, const std::string& pendingMatchId,
                                  ReplyHandler reply) = 0;

    virtual std::unique_ptr<RealTimeSession> CreateSession(const RTSessionInfo& info) = 0;
};
