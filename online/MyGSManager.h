#pragma once
// The game's single gateway to the backend: signs in by device as soon as the client reports the
// server available, reads the account's display name and stored looks, starts the version check,
// the news fetch and the other after-login work, stores looks, name and control preferences,
// switches accounts, answers peer questions, runs matchmaking and the real-time session of an
// online match, and ends online matches. Lives on the persistent object.
//
// Every request carries a reply handler that tests the reply for errors first and logs a fixed
// line; nothing is retried here (the searching components repeat their own requests).

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Callbacks.h"
#include "core/Coord.h"
#include "core/PlayerAppearance.h"
#include "core/net/MatchMessages.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "online/BackendClient.h"
#include "online/AgreementWait.h"
#include "online/MatchAgreement.h"

// A result handed to a caller: none for success, otherwise the error or the fetched text.
using ResultDel = std::function<void(const std::optional<std::string>&)>;
using PendingMatchInfoDel = std::function<void(const PendingMatch&)>;

class MyGSManager : public engine::Component {
public:
    inline static engine::Handle<MyGSManager> Instance;
    // Makes the backend client when the manager starts; without one the game stays offline.
    inline static std::function<std::unique_ptr<BackendClient>()> ClientFactory;
    // Work of other subsystems after every login (the control-preference download) and after the
    // account's looks were read (the menu backdrop).
    inline static EmptyCallback WhenLoggedOn;
    inline static EmptyCallback WhenAppearanceFromServer;

    // A matchmaking request that has had neither notification in this many seconds of real time
    // counts as not found.
    static constexpr float MatchmakingTimeout = 90.0f;
    // The arena screen's searching message fades out over this many seconds.
    static constexpr float SearchingMessageFadeTime = 3.0f;

    RTSessionInfo tempRTSessionInfo, sessionInfo;
    std::unique_ptr<RealTimeSession> RTcomp;
    bool IamLoggedOn = false;
    int totalplayernum = 2;
    std::optional<MatchFoundMessage> MatchInfo;
    bool RealTimeSessionInProgress = false;
    // Found matches whose real-time session could not be joined.
    int FailedSessions = 0;
    std::optional<std::string> MyDisplayName;
    // Whether this side and the other hold the same result of the running online match.
    MatchAgreement Agreement{[this](const MatchCheckMessage& check) { Send(check); }};
    // The win/lose screen's wait for the other side's account of the round; polled every frame.
    AgreementWait RoundWait;

    // Null while the game is offline.
    BackendClient* Client() const { return client_.get(); }
    bool LoginWaitsForBusyServer() const { return client_ && client_->LoginWaitsForBusyServer(); }

    // Sign-in.
    void DeviceAuthentication();
    void GetCredsAndAuthenticate() { DeviceAuthentication(); }
    // del hears none on success (after LoggedOn), else the errors as JSON text. A successful login
    // hands the account token the server issued to tokenIssued, when given.
    void UserNameAndPasswordLogin(const Credentials& creds, ResultDel del,
                                  std::function<void(const std::string&)> tokenIssued = nullptr);
    void LogoutAndLogin(const Credentials& withthesecreds, ResultDel callback,
                        std::function<void(const std::string&)> tokenIssued = nullptr);
    void LoggedOn();

    // Account.
    void GetPlayerInfo();
    void SetLocalAppearanceFromServer(const BackendReply& reply);
    void SaveAppearancetoServer(const PlayerAppearance& playpear);
    void SetPlayerInfo(const std::string& displayName, ResultDel del);

    // Control preferences, as the stored control preferences' JSON text. Nothing is sent before
    // the device has signed in (offline there is nobody to tell); a copy asked for before then
    // is asked for once signed in.
    void SetControlPrefsOnGS(const std::string& json);
    // del is only called when the backend holds a "controls" text.
    void GetControlPrefsFromGS(ResultDel del);

    // Peers.
    static int WhatsMyPeerID();
    static int WhatsMyTeamNum();
    static bool AmILowestActivePeer();
    static int HowManyPlayersAreThere();
    // Whether the match still has every player it began with.
    bool EveryPlayerIsThere() const { return HowManyPlayersAreThere() >= totalplayernum; }

    // Safe at any time.
    void EndInternetMatch();

    // Matchmaking and pending matches.
    void FindPlayers(const std::string& matchCode, EmptyCallback found, EmptyCallback notfound);
    void HostOrFindCustomMatch(bool host, EmptyCallback found, EmptyCallback notfound,
                               const std::string& matchShortCode, bool Extra,
                               const std::optional<std::string>& externalid,
                               const std::optional<std::string>& myGamerjibeID);
    void FindCustomMatch(EmptyCallback found, EmptyCallback notfound, const std::string& matchShortCode, bool extra);
    void ListCustomMatches(PendingMatchInfoDel found, const std::string& matchShortCode);
    void JoinCustomMatch(const PendingMatch& jointhis, EmptyCallback failed);
    void CancelMatchmakingRequest(const std::string& matchShortCode);
    // Takes back this device's request under the short code. While it is the latest search this is
    // CancelMatchmakingRequest; once a newer search owns the notifications (and perhaps a session),
    // only the server is told, so the newer search keeps its answers, time limit and session.
    void WithdrawMatchmakingRequest(const std::string& matchShortCode);
    // The id of the pending match this device hosts; empty when it hosts none.
    const std::string& MyPendingMatchID() const { return myPendingMatchID_; }

    // The real-time session.
    void StartNewRTSession(const RTSessionInfo& info, bool extra);
    void OnPlayerConnectedToGame(int peerId);
    void OnPlayerDisconnected(int peerId);
    void OnRTReady(bool isReady);
    // In a lobby's session every peer the relay reports joins the match's participants.
    void AdmitLobbyPeers();
    // A match begins with both players there; a lobby with its host there.
    bool EveryoneNeededIsThere() const;
    void OnPacketReceived(const RTPacket& packet);
    void MatchReady();

    // In-match messages to the other peer; nothing while no online match is ready.
    void Send(const MatchMessage& message);
    // Lobby messages, to every active peer (the kick to that peer only).
    void ImTyping(bool amityping);
    void IChatted(const std::string& whatDidIsay);
    void IUploadedLobbyDataGoGetIt(const std::string& lobbyid);
    void ImReady(bool ready);
    void ImLaunchingMatch(bool random, int randommap);
    void ImKickingYou(int playernum);
    void IGotTheData(int hash);
    // A joining member's own record (JSON text) to the lobby's host.
    void IHaveArrived(const std::string& playerMatchDataJson);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void WhenAvailable(bool available);
    void AskForControlPrefs(ResultDel del);
    // Installs the listeners of one matchmaking request and its time limit.
    void SendMatchmaking(const MatchmakingRequest& request, EmptyCallback found, EmptyCallback notfound,
                         bool customLogs);
    void MatchWasFound(const MatchFoundMessage& message, const EmptyCallback& found, bool customLogs);
    void EndSearchWait();
    void SendCancel(const std::string& matchShortCode);
    engine::Routine NotFoundAfterTimeout(EmptyCallback notfound);
    void DropFailedSession();
    void SendToPeers(int opCode, DeliveryIntent intent, const RTPayload& payload, const std::vector<int>& targets);
    engine::Json LocalParticipantData() const;

    std::unique_ptr<BackendClient> client_;
    ResultDel controlPrefsAskedEarly_;
    std::unique_ptr<RealTimeSession> retiredSession_;
    std::string myPendingMatchID_;
    engine::RoutineRef searchTimeout_;
    int searchSerial_ = 0;
    std::string searchShortCode_;  // of the latest matchmaking request
    EmptyCallback whenSessionFails_;
    bool sessionFailed_ = false;
};
