// The backend manager's real-time session: starting it from a match-found message, launching the
// match once both peers are there, the senders and the hand-over of received packets.

#include <algorithm>
#include <string>

#include "core/Constants.h"
#include "core/services/FrontEndServices.h"
#include "engine/Log.h"
#include "match/GameMaster.h"
#include "online/MatchManager.h"
#include "online/MyGSManager.h"
#include "online/PacketDispatcher.h"
#include "online/PeerMoveCheck.h"
#include "online/RemotePlayerInfo.h"

// Builds the real-time session and carries it from connecting to the start of the match.
// StartNewRTSession clears what an earlier session left, asks the client for a new one and gives
// it four callbacks. Connections and the ready event both lead to MatchReady, which
// RealTimeSessionInProgress keeps from running twice. The same flag opens SendToPeers, so the
// senders stay silent until the match begins. Received packets go on to PacketDispatcher with the
// found match's record. A failure is only marked in OnRTReady and is handled in DropFailedSession.
void MyGSManager::StartNewRTSession(const RTSessionInfo& info, bool) {
    engine::Log::Info("GSM| Creating New RT Session Instance...");
    sessionInfo = info;
    PeerMoveCheck::Reset();
    PacketDispatcher::Reset();
    Agreement.Reset();
    RoundWait.Cancel();
    // The old session is disconnected before it is destroyed, and the flag falls with it, so
    // nothing is sent until MatchReady raises it again.
    if (RTcomp) RTcomp->Disconnect();
    RTcomp.reset();
    RealTimeSessionInProgress = false;
    // With no client, or no session from it, RTcomp stays empty; the other methods test for that
    // before using it.
    if (!client_) return;
    RTcomp = client_->CreateSession(info);
    if (!RTcomp) return;
    RTSessionCallbacks callbacks;
    // The callbacks hold a bare pointer to this manager, so it has to outlive their use by the
    // session.
    callbacks.PlayerConnected = [this](int peerId) { OnPlayerConnectedToGame(peerId); };
    callbacks.PlayerDisconnected = [this](int peerId) { OnPlayerDisconnected(peerId); };
    callbacks.Ready = [this](bool ready) { OnRTReady(ready); };
    callbacks.PacketReceived = [this](const RTPacket& packet) { OnPacketReceived(packet); };
    RTcomp->Connect(std::move(callbacks));
}

// Peers already listed are skipped, so repeated calls add no duplicates. An added peer gets an
// empty data object without the host key, so HostPeerOf cannot take it for the host.
void MyGSManager::AdmitLobbyPeers() {
    if (!MatchManager::LobbySession || !MatchInfo || !RTcomp) return;
    // A lobby's later joiners enter its match after this device was told of it: the relay admits
    // only holders of the match's seats, so every peer it reports is a member.
    for (int peer : RTcomp->ActivePeers())
        if (std::none_of(MatchInfo->Participants.begin(), MatchInfo->Participants.end(),
                         [peer](const Participant& p) { return p.PeerId == peer; }))
            MatchInfo->Participants.push_back({peer, "", engine::Json::object()});
}

// Outside a lobby the count must reach totalplayernum: with 2 expected, 1 > 1 fails and 2 > 1
// passes.
bool MyGSManager::EveryoneNeededIsThere() const {
    if (!MatchManager::LobbySession || !MatchInfo || !RTcomp)
        return HowManyPlayersAreThere() > totalplayernum - 1;
    // A lobby begins with its host: a member announces itself to the host, whoever else came first.
    const std::vector<int> active = RTcomp->ActivePeers();
    // HostPeerOf gives 0 when nobody carries the host key, and the search is then for peer 0.
    return std::find(active.begin(), active.end(), PacketDispatcher::HostPeerOf(*MatchInfo)) != active.end();
}

// Newcomers are admitted before the test, so the participants already include them when MatchReady
// runs.
void MyGSManager::OnPlayerConnectedToGame(int peerId) {
    engine::Log::Info("connected: " + std::to_string(peerId));
    AdmitLobbyPeers();
    FrontEnd().AppendDebugText("connected: " + std::to_string(peerId));
    FrontEnd().AppendDebugText("playercount: " + std::to_string(HowManyPlayersAreThere()));
    if (EveryoneNeededIsThere()) MatchReady();
}

// The ready event may come before or after the last needed peer, so both events make the same test
// and the later one starts the match. A false value counts as a failure only while no match has
// begun.
void MyGSManager::OnRTReady(bool isReady) {
    if (isReady) AdmitLobbyPeers();
    if (isReady && EveryoneNeededIsThere()) MatchReady();
    // Dropped after the session's own call has returned.
    if (!isReady && !RealTimeSessionInProgress) sessionFailed_ = true;
}

void MyGSManager::DropFailedSession() {
    sessionFailed_ = false;
    ++FailedSessions;
    engine::Log::Warning("The found match could not be joined");
    EndInternetMatch();
    // The callback is taken out of its member before it runs, so it runs once and may itself set a
    // new one, as a fresh search would, without losing it.
    if (EmptyCallback notfound = std::exchange(whenSessionFails_, nullptr)) notfound();
}

void MyGSManager::MatchReady() {
    FrontEnd().AppendDebugText("match ready");
    if (RealTimeSessionInProgress) return;
    // Raised before the start calls below, so that messages sent from within them pass
    // SendToPeers.
    RealTimeSessionInProgress = true;
    // The match has been joined, so a later break must no longer be reported as a failed search.
    whenSessionFails_ = nullptr;
    FrontEnd().AppendDebugText("match beginning");
    // A lobby's session carries the lobby; its matches start from the lobby's record.
    if (MatchManager::LobbySession) return MatchManager::SessionReady();
    if (GameMaster* gm = GameMaster::Current()) gm->RemoteMatchReady(RemotePlayerInfo::CreateRemotePlayerinfo());
}

void MyGSManager::OnPlayerDisconnected(int peerId) {
    engine::Log::Info("peerscount " + std::to_string(HowManyPlayersAreThere()));
    if (MatchManager::LobbySession) {
        // Read before PlayerLeft, so the answer is the state from before the departure was
        // handled. With no match running, only the lobby hears of it.
        const bool inMatch = MatchManager::PendingMatchData().InProgress;
        MatchManager::PlayerLeft(peerId);
        if (!inMatch) return;
    }
    if (GameMaster* gm = GameMaster::Current()) gm->PlayerDisconnected(peerId);
}

// Without a match record the dispatcher gets null and refuses both match and lobby messages.
void MyGSManager::OnPacketReceived(const RTPacket& packet) {
    PacketDispatcher::Dispatch(packet, MatchInfo ? &*MatchInfo : nullptr, WhatsMyPeerID());
}

void MyGSManager::SendToPeers(int opCode, DeliveryIntent intent, const RTPayload& payload,
                              const std::vector<int>& targets) {
    if (!RealTimeSessionInProgress || !RTcomp) return;
    RTcomp->Send(opCode, intent, payload, targets);
}

void MyGSManager::Send(const MatchMessage& message) {
    if (const std::optional<OutgoingMessage> out = MatchMessages::Encode(message))
        SendToPeers(out->OpCode, out->Intent, out->Payload, {});
}

namespace {

// Asked anew for each send, so the list holds the peers active at that moment.
std::vector<int> Everyone() {
    return MyGSManager::Instance && MyGSManager::Instance->RTcomp ? MyGSManager::Instance->RTcomp->ActivePeers()
                                                                  : std::vector<int>{};
}

}  // namespace

// The flag travels as 1 or 0 in slot 1, where DispatchLobbyMessage reads it back; slots and op
// codes must agree on both sides.
void MyGSManager::ImTyping(bool amityping) {
    SendToPeers(Constants::Opcode_Typing, DeliveryIntent::Reliable, RTData().SetInt(1, amityping ? 1 : 0), Everyone());
}

void MyGSManager::IChatted(const std::string& whatDidIsay) {
    SendToPeers(Constants::Opcode_Chat, DeliveryIntent::Reliable, RTData().SetString(1, whatDidIsay), Everyone());
}

void MyGSManager::IUploadedLobbyDataGoGetIt(const std::string& lobbyid) {
    SendToPeers(Constants::Opcode_SendingMatchData, DeliveryIntent::Reliable, RTData().SetString(1, lobbyid), Everyone());
}

void MyGSManager::ImReady(bool ready) {
    SendToPeers(Constants::Opcode_ImReady, DeliveryIntent::Reliable, RTData().SetInt(1, ready ? 1 : 0), Everyone());
}

// Both slots are always filled, because the receiver refuses a launch with either value missing.
void MyGSManager::ImLaunchingMatch(bool random, int randommap) {
    SendToPeers(Constants::Opcode_LaunchMatch, DeliveryIntent::Reliable,
                RTData().SetInt(1, random ? 1 : 0).SetInt(2, randommap), Everyone());
}

// Goes to the one peer named and carries no data: its arrival is the whole message.
void MyGSManager::ImKickingYou(int playernum) {
    SendToPeers(Constants::Opcode_Kick, DeliveryIntent::Reliable, RTData(), {playernum});
}

void MyGSManager::IGotTheData(int hash) {
    SendToPeers(Constants::Opcode_IGotMatchData, DeliveryIntent::Reliable, RTData().SetInt(1, hash), Everyone());
}

void MyGSManager::IHaveArrived(const std::string& playerMatchDataJson) {
    SendToPeers(Constants::Opcode_PlayerArrived, DeliveryIntent::Reliable, RTData().SetString(1, playerMatchDataJson),
                Everyone());
}
