// The backend manager's matchmaking: automatic and custom requests, pending matches and cancels.

#include "core/Constants.h"
#include "core/RandomStringGenerator.h"
#include "core/References.h"
#include "core/services/FrontEndServices.h"
#include "engine/Log.h"
#include "online/DeviceRandom.h"
#include "online/MatchManager.h"
#include "online/MyGSManager.h"

namespace {

// Falls back to default looks when the shared references do not exist, so a request can still be
// built.
PlayerAppearance LocalLooks() {
    return Refs::Ref ? Refs::Ref->LocalAppearance : PlayerAppearance{};
}

}  // namespace

engine::Json MyGSManager::LocalParticipantData() const {
    const PlayerAppearance looks = LocalLooks();
    return {{Constants::GSPaletteKey, looks.Colour}, {Constants::GSCharacterKey, looks.BodyNum}};
}

// Automatic search: the request carries skill and looks but no match data, which only custom
// matches fill in.
void MyGSManager::FindPlayers(const std::string& matchCode, EmptyCallback found, EmptyCallback notfound) {
    FrontEnd().FadeTVText(Constants::GetRandomString(RandomStrings::SearchingForMatch), SearchingMessageFadeTime);
    engine::Log::Info("GSM| Attempting Matchmaking...");
    MatchmakingRequest request;
    request.ShortCode = matchCode;
    request.Skill = LocalLooks().Skill;
    request.ParticipantData = LocalParticipantData();
    SendMatchmaking(request, std::move(found), std::move(notfound), false);
}

// Hosting and finding share one request; host decides which extra keys it carries. The two unnamed
// parameters have no effect.
void MyGSManager::HostOrFindCustomMatch(bool host, EmptyCallback found, EmptyCallback notfound,
                                        const std::string& matchShortCode, bool, const std::optional<std::string>& externalid,
                                        const std::optional<std::string>&) {
    MatchmakingRequest request;
    request.ShortCode = matchShortCode;
    request.Skill = LocalLooks().Skill;
    const std::string name = MyDisplayName.value_or("");
    if (host) {
        // A new id is made for each hosting: the user id followed by 16 random characters, or the
        // random characters alone when there is no client.
        myPendingMatchID_ = (client_ ? client_->UserId() : std::string()) +
                            DeviceRandom::Chars(16, RandomStringGenerator::AvailableChars);
        request.MatchData[Constants::GSHostKey] = name;
        request.MatchData[Constants::GSPendingMatchIDKey] = myPendingMatchID_;
        engine::Log::Info("hosted: " + myPendingMatchID_);
    }
    if (externalid) request.MatchData[Constants::GSExternalMatchID] = *externalid;
    if (host && MatchManager::LobbySession) request.MatchData[Constants::GSLobbyKey] = 1;
    request.ParticipantData = LocalParticipantData();
    request.ParticipantData[Constants::GSNameKey] = name;
    // The host key appears twice with different content: the host's name in the match data, which
    // ListCustomMatches looks for, and a 1 in the participant data, which marks this player as the
    // host.
    if (host) request.ParticipantData[Constants::GSHostKey] = 1;
    SendMatchmaking(request, std::move(found), std::move(notfound), true);
}

void MyGSManager::FindCustomMatch(EmptyCallback found, EmptyCallback notfound, const std::string& matchShortCode,
                                  bool extra) {
    HostOrFindCustomMatch(false, std::move(found), std::move(notfound), matchShortCode, extra, std::nullopt, std::nullopt);
}

void MyGSManager::SendMatchmaking(const MatchmakingRequest& request, EmptyCallback found, EmptyCallback notfound,
                                  bool customLogs) {
    // Only the first answer to the latest request counts: an error reply, a not-found
    // notification and the time limit may all come for one request.
    const int serial = ++searchSerial_;
    // Remembered so that WithdrawMatchmakingRequest can tell whether a short code belongs to the
    // latest search.
    searchShortCode_ = request.ShortCode;
    // Suppose this request has serial 5. The first not-found answer matches, raises the counter to
    // 6 and runs the callback; a later one still compares 5 with 6 and is dropped. The counter is
    // raised before the callback, which may start a new search itself.
    auto notFound = [this, serial, notfound, customLogs] {
        if (serial != searchSerial_) return;
        ++searchSerial_;
        EndSearchWait();
        if (customLogs) engine::Log::Info("match not found");
        if (notfound) notfound();
    };
    // Offline the caller's notfound runs before this method returns, so callers must have their
    // own state set before they search.
    if (!client_) return notFound();
    // A reply without errors only means the request was accepted; the outcome comes through the
    // listeners or the time limit.
    client_->Matchmaking(request, [notFound](const BackendReply& reply) {
        if (!reply.HasErrors()) return;
        engine::Log::Error("GSM| MatchMaking Error \n" + reply.ErrorsText());
        notFound();
    });
    client_->SetMatchListeners(
        [this, found, notfound, customLogs](const MatchFoundMessage& message) {
            // Makes a late error, not-found or time limit of this request count as outdated.
            ++searchSerial_;
            // A match whose session cannot be joined ends this search as not found.
            whenSessionFails_ = notfound;
            MatchWasFound(message, found, customLogs);
        },
        notFound);
    // Stops the time limit of an earlier search, so that only the newest request is timed.
    EndSearchWait();
    searchTimeout_ = StartRoutine(NotFoundAfterTimeout(notFound));
}

engine::Routine MyGSManager::NotFoundAfterTimeout(EmptyCallback notfound) {
    co_await engine::WaitRealSeconds(MatchmakingTimeout);
    // Cleared before the callback, since notfound calls EndSearchWait, which would otherwise stop
    // the routine that is running it. It also leaves the slot free for a search started from the
    // callback.
    searchTimeout_ = {};
    engine::Log::Warning("GSM| Matchmaking gave no answer in time");
    notfound();
}

void MyGSManager::EndSearchWait() {
    if (searchTimeout_) StopRoutine(searchTimeout_);
    searchTimeout_ = {};
}

void MyGSManager::MatchWasFound(const MatchFoundMessage& message, const EmptyCallback& found, bool customLogs) {
    EndSearchWait();
    if (customLogs)
        engine::Log::Info("MATCH FOUND: " + message.MatchId);
    else
        engine::Log::Info("Match found!");
    tempRTSessionInfo = message.Session;
    StartNewRTSession(tempRTSessionInfo, false);
    // Stored before found runs, so the callback can already read MatchInfo.
    MatchInfo = message;
    if (found) found();
}

// Calls found once per match that names a host, from a request for at most 100. An error or an
// empty list produces no call, so the caller cannot wait for one.
void MyGSManager::ListCustomMatches(PendingMatchInfoDel found, const std::string& matchShortCode) {
    if (!client_) return;
    client_->FindPendingMatches(matchShortCode, 100,
                                [found](const BackendReply& reply, const std::vector<PendingMatch>& matches) {
                                    if (reply.HasErrors()) return engine::Log::Error(reply.ErrorsText());
                                    for (const PendingMatch& match : matches)
                                        if (match.MatchData.is_object() && match.MatchData.contains(Constants::GSHostKey) &&
                                            found)
                                            found(match);
                                });
}

// Only failure is reported to the caller, at once when offline; success is just logged.
void MyGSManager::JoinCustomMatch(const PendingMatch& jointhis, EmptyCallback failed) {
    if (!client_) {
        if (failed) failed();
        return;
    }
    client_->JoinPendingMatch(jointhis.ShortCode, jointhis.Id, [failed](const BackendReply& reply) {
        if (!reply.HasErrors()) return engine::Log::Info("join pending Match succeed");
        if (failed) failed();
        engine::Log::Info("join pending Match fail");
    });
}

// Neither found nor notfound is called because of a cancel, so a caller that waits for an end must
// finish by itself, as MatchSearcher does after its time limit.
void MyGSManager::CancelMatchmakingRequest(const std::string& matchShortCode) {
    RealTimeSessionInProgress = false;
    if (RTcomp) RTcomp->Disconnect();
    // A cancelled search reports nothing more.
    ++searchSerial_;
    EndSearchWait();
    SendCancel(matchShortCode);
}

void MyGSManager::WithdrawMatchmakingRequest(const std::string& matchShortCode) {
    // After a search for A and then one for B, withdrawing A only tells the server, while
    // withdrawing B also disconnects the session and ends the wait.
    if (searchShortCode_ == matchShortCode) return CancelMatchmakingRequest(matchShortCode);
    SendCancel(matchShortCode);
}

// Sent straight to the client and not through SendMatchmaking, which would give the cancel its own
// serial, listeners and time limit as if it were a new search.
void MyGSManager::SendCancel(const std::string& matchShortCode) {
    if (!client_) return;
    MatchmakingRequest request;
    request.ShortCode = matchShortCode;
    request.Action = Constants::GSCancelAction;
    client_->Matchmaking(request, [](const BackendReply& reply) {
        if (reply.HasErrors())
            engine::Log::Warning("Cancel match FAILED!!");
        else
            engine::Log::Info("Cancel match succeed");
    });
}
