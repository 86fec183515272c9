/*
 * Records what the game asks of the online service and leaves it to a test when and how each
 * request is answered. A client call goes through Add into Requests; Answer later picks the oldest
 * open entry of an op and runs its handler, which may queue the next request. CreateSession hands
 * out a FakeSession whose Outbox collects what the game sends, while Join, PeerArrives, PeerLeaves
 * and Deliver push relay events through the callbacks given to Connect. Both Poll methods do
 * nothing, so replies and events run synchronously inside the test's own calls.
 */
#pragma once
// A backend client and real-time session for the online tests: every request is kept with its
// handler until the test answers it; notifications, availability and relay events are raised
// by the test. Nothing leaves the process.

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "online/BackendClient.h"

namespace onlinetest {

// Answering sets Answered and leaves the entry in place, so Fields can still be inspected
// afterwards and counts cover the whole test.
struct Request {
    std::string Op;  // "deviceLogin", "login", "accountDetails", "event:NAME", "property:CODE", ...
    engine::Json Fields = engine::Json::object();
    ReplyHandler Handler;
    bool Answered = false;
};

// Connected and Disconnected are independent latches. Disconnect leaves Callbacks and Peers as
// they are, so events can still be raised on a session the game has closed.
class FakeSession : public RealTimeSession {
public:
    struct Sent {
        int OpCode;
        DeliveryIntent Intent;
        RTPayload Payload;
        std::vector<int> Targets;
    };

    RTSessionInfo Info;
    RTSessionCallbacks Callbacks;
    bool Connected = false, Disconnected = false;
    // Empty until Join, so PeerId gives no number before the relay has admitted this device.
    std::optional<int> Me;
    std::vector<int> Peers;
    std::vector<Sent> Outbox;

    void Connect(RTSessionCallbacks callbacks) override {
        Callbacks = std::move(callbacks);
        Connected = true;
    }
    void Disconnect() override { Disconnected = true; }
    void Poll() override {}
    std::optional<int> PeerId() const override { return Me; }
    std::vector<int> ActivePeers() const override { return Peers; }
    // Nothing is looped back to the sender or to a target. Entries stay in sending order, so
    // Outbox.back() is the latest message.
    void Send(int opCode, DeliveryIntent intent, const RTPayload& payload, const std::vector<int>& targets) override {
        Outbox.push_back({opCode, intent, payload, targets});
    }

    // The relay admits this peer with these active peers, then reports ready.
    void Join(int me, std::vector<int> peers) {
        // Me and Peers are set before Ready is raised, because the callback may already ask for
        // PeerId and ActivePeers.
        Me = me;
        Peers = std::move(peers);
        if (Callbacks.Ready) Callbacks.Ready(true);
    }
    // The list is updated before the callback runs. There is no check for duplicates: a peer that
    // arrives twice is listed twice.
    void PeerArrives(int peer) {
        Peers.push_back(peer);
        if (Callbacks.PlayerConnected) Callbacks.PlayerConnected(peer);
    }
    // The peer is gone from ActivePeers by the time the callback runs. The callback also runs for
    // a number that was not listed.
    void PeerLeaves(int peer) {
        std::erase(Peers, peer);
        if (Callbacks.PlayerDisconnected) Callbacks.PlayerDisconnected(peer);
    }
    // The sender is not compared with Peers, which lets a test deliver a message from a peer the
    // relay did not report.
    void Deliver(int op, int sender, RTPayload payload) {
        if (Callbacks.PacketReceived) Callbacks.PacketReceived(RTPacket{op, sender, std::move(payload)});
    }
};

class FakeBackend : public BackendClient {
public:
    std::function<void(bool)> Availability;
    std::deque<Request> Requests;  // a deque, so that answering may add requests
    std::function<void(const MatchFoundMessage&)> Found;
    std::function<void()> NotFound;
    bool IsAuthenticated = false;
    bool Busy = false;  // a password login waits for a busy server
    std::string User = "u1";
    int Resets = 0;
    // Entries are not removed when a session is destroyed, so use a pointer only while the game
    // still holds that session.
    std::vector<FakeSession*> Sessions;  // owned by the manager while it keeps them
    std::function<void(const BackendReply&, const std::vector<PendingMatch>&)> PendingReply;

    void SetAvailabilityHandler(std::function<void(bool)> handler) override { Availability = std::move(handler); }
    void Poll() override {}
    void DeviceAuthentication(const std::string& displayName, ReplyHandler reply) override {
        Add("deviceLogin", {{"displayName", displayName}}, std::move(reply));
    }
    void Authentication(const Credentials& creds, ReplyHandler reply) override {
        Add("login", {{"userName", creds.Username}, {"password", creds.Password}, {"token", creds.Token}},
            std::move(reply));
    }
    // Open requests stay in the queue with their handlers, so a reply can still be delivered after
    // a reset.
    void Reset() override {
        ++Resets;
        IsAuthenticated = false;
    }
    bool Authenticated() const override { return IsAuthenticated; }
    bool LoginWaitsForBusyServer() const override { return Busy; }
    std::string UserId() const override { return User; }
    void AccountDetails(ReplyHandler reply) override { Add("accountDetails", {}, std::move(reply)); }
    void ChangeUserDetails(const std::string& displayName, ReplyHandler reply) override {
        Add("changeUserDetails", {{"displayName", displayName}}, std::move(reply));
    }
    void LogEvent(const std::string& eventKey, const engine::Json& attributes, ReplyHandler reply) override {
        Add("event:" + eventKey, attributes, std::move(reply));
    }
    void GetProperty(const std::string& shortCode, ReplyHandler reply) override {
        Add("property:" + shortCode, {}, std::move(reply));
    }
    void Matchmaking(const MatchmakingRequest& request, ReplyHandler reply) override {
        engine::Json fields = {{"matchShortCode", request.ShortCode}, {"skill", request.Skill},
                               {"matchData", request.MatchData}, {"participantData", request.ParticipantData}};
        // The key is left out when no action was given, so a test can tell an absent action from
        // an empty one.
        if (request.Action) fields["action"] = *request.Action;
        Add("matchmaking", fields, std::move(reply));
    }
    void SetMatchListeners(std::function<void(const MatchFoundMessage&)> found, std::function<void()> notFound) override {
        Found = std::move(found);
        NotFound = std::move(notFound);
    }
    void FindPendingMatches(const std::string& shortCode, int maxCount,
                            std::function<void(const BackendReply&, const std::vector<PendingMatch>&)> reply) override {
        // This reply has a different signature from ReplyHandler, so it is kept in PendingReply
        // and the request has a null handler. Answer merely marks such a request; the test calls
        // PendingReply itself, and a second search replaces the first one's reply.
        Add("findPendingMatches", {{"matchShortCode", shortCode}, {"max", maxCount}}, nullptr);
        PendingReply = std::move(reply);
    }
    void JoinPendingMatch(const std::string& shortCode, const std::string& id, ReplyHandler reply) override {
        Add("joinPendingMatch", {{"matchShortCode", shortCode}, {"pendingMatchId", id}}, std::move(reply));
    }
    std::unique_ptr<RealTimeSession> CreateSession(const RTSessionInfo& info) override {
        auto session = std::make_unique<FakeSession>();
        session->Info = info;
        // The raw pointer is noted before ownership passes to the caller.
        Sessions.push_back(session.get());
        return session;
    }

    // The requests of that op, oldest first.
    std::vector<Request*> All(const std::string& op) {
        std::vector<Request*> found;
        for (Request& r : Requests)
            if (r.Op == op) found.push_back(&r);
        return found;
    }
    int Count(const std::string& op) { return static_cast<int>(All(op).size()); }
    Request* Last(const std::string& op) {
        auto all = All(op);
        return all.empty() ? nullptr : all.back();
    }
    // Answers the oldest unanswered request of that op; false when there is none.
    bool Answer(const std::string& op, const BackendReply& reply) {
        for (Request& r : Requests) {
            if (r.Op != op || r.Answered) continue;
            // Marked before the handler runs, so a handler that answers the same op again reaches
            // the next request and not this one.
            r.Answered = true;
            // The handler may add to Requests, which invalidates deque iterators, so the loop must
            // not advance after this call.
            if (r.Handler) r.Handler(reply);
            return true;
        }
        return false;
    }
    bool AnswerOk(const std::string& op, engine::Json data = engine::Json::object()) {
        BackendReply reply;
        reply.Data = std::move(data);
        return Answer(op, reply);
    }
    bool AnswerError(const std::string& op) { return Answer(op, BackendReply::Failed("refused")); }

    // Availability, the device login and the account details all answered.
    void LogIn(const std::string& displayName = "Zaptortron7") {
        Availability(true);
        IsAuthenticated = true;
        AnswerOk("deviceLogin");
        AnswerOk("accountDetails", {{"displayName", displayName}});
    }

private:
    void Add(std::string op, engine::Json fields, ReplyHandler handler) {
        Requests.push_back({std::move(op), std::move(fields), std::move(handler)});
    }
};

}  // namespace onlinetest
