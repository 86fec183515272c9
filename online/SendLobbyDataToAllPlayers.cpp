/*
 * Runs the host's and the members' halves of the lobby exchange on one set of static state. On the
 * host, a request clears the acknowledgements and raises a flag; Update posts the text and keeps
 * its hash, against which incoming acknowledgements are matched while the launch wait polls each
 * frame. On a member, an announcement starts a fetch that ends in an acknowledgement, a retry or
 * leaving the lobby. While the flag is up, neither acknowledgements nor the launch wait can
 * succeed, as the current record has not been posted yet.
 */
#include "online/SendLobbyDataToAllPlayers.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Time.h"
#include "online/LobbyDataEvents.h"
#include "online/LobbyRecord.h"
#include "online/MatchManager.h"
#include "online/MyGSManager.h"

namespace {

MyGSManager* Manager() { return MyGSManager::Instance.get(); }

}  // namespace

void SendLobbyDataToAllPlayers::Awake() { Instance = this; }

void SendLobbyDataToAllPlayers::OnDestroy() {
    // Only the registered component clears the handle, so destroying a second one leaves the first
    // in place.
    if (Instance == this) Instance = nullptr;
}

void SendLobbyDataToAllPlayers::Update() {
    if (!DoSendData) return;
    ActaullySendTheData();
    DoSendData = false;
}

std::vector<int> SendLobbyDataToAllPlayers::OtherPeers() {
    std::vector<int> peers;
    if (Manager() && Manager()->RTcomp) peers = Manager()->RTcomp->ActivePeers();
    std::erase(peers, MyGSManager::WhatsMyPeerID());
    return peers;
}

bool SendLobbyDataToAllPlayers::AllOthersGotData() {
    const std::vector<int> others = OtherPeers();
    // all_of is true for an empty list, so without the first test a lost session would pass as
    // everyone having acknowledged. The list is read afresh each time: a peer that left is no
    // longer waited for, and one that joined is.
    return !others.empty() &&
           std::all_of(others.begin(), others.end(), [](int peer) { return acknowledged_.contains(peer); });
}

void SendLobbyDataToAllPlayers::SendTheData() {
    // Earlier acknowledgements belong to the previous text and must not count for the next one.
    acknowledged_.clear();
    OtherPlayersRecievedDataCount = 0;
    DoSendData = true;
}

void SendLobbyDataToAllPlayers::ActaullySendTheData() {
    if (MyGSManager::HowManyPlayersAreThere() < 2) return;
    const std::string text = LobbyRecord::Text(MatchManager::PendingMatchData());
    // Kept before the post starts, so that it is in place when the first acknowledgement comes in.
    LastSentDataHash = LobbyRecord::Hash(text);
    SetLobbyData::DoSetLobbyData(MatchManager::MyPendingMatchID, text, SentTheData);
}

void SendLobbyDataToAllPlayers::SentTheData(bool sucess) {
    if (sucess && Manager()) Manager()->IUploadedLobbyDataGoGetIt(MatchManager::MyPendingMatchID);
}

void SendLobbyDataToAllPlayers::GetTheData(const std::string& matchid) {
    if (MatchManager::IAmHost) return;
    if (matchid != fetchingLobby_) {
        fetchingLobby_ = matchid;
        MatchManager::MyPendingMatchID = matchid;
    }
    // This fetch counts as the first attempt. With 3 attempts the counter starts at 2: failures at
    // 2 and 1 ask again, and the failure at 0 leaves the lobby.
    fetchesLeft_ = FetchAttempts - 1;
    GetLobbyData::DoGetLobbyData(matchid, GotData);
}

void SendLobbyDataToAllPlayers::GotData(const std::optional<MatchData>& data) {
    if (MatchManager::IAmHost) return;
    if (!data) {
        if (fetchesLeft_-- > 0) return GetLobbyData::DoGetLobbyData(fetchingLobby_, GotData);
        return MatchManager::LeaveLobby("Lost the lobby: its data could not be read");
    }
    // The acknowledgement names the text as received, with this device's own match state.
    MatchData received = *data;
    received.InProgress = MatchManager::PendingMatchData().InProgress;
    // The hash must be taken before the record is moved into HostSentAllData.
    const int hash = LobbyRecord::Hash(LobbyRecord::Text(received));
    MatchManager::HostSentAllData(std::move(received));
    if (Manager()) Manager()->IGotTheData(hash);
}

void SendLobbyDataToAllPlayers::IgotTheData(int sender, int datahash) {
    if (!MatchManager::IAmHost || datahash != LastSentDataHash || DoSendData) return;
    // The insertion succeeds only for a peer not yet in the set, so a repeated acknowledgement
    // does not raise the count.
    if (acknowledged_.insert(sender).second) ++OtherPlayersRecievedDataCount;
}

void SendLobbyDataToAllPlayers::WaitTillAllGotTheData(EmptyCallback launch, MissingDel timedOut) {
    // A running WaitForAll compares this serial with the one it started with, so raising it makes
    // the old wait end without calling either of its callbacks.
    ++waitSerial_;
    if (MyGSManager::HowManyPlayersAreThere() < 2 || !Instance) {
        if (launch) launch();
        return;
    }
    Instance->StartRoutine(Instance->WaitForAll(std::move(launch), std::move(timedOut)));
}

engine::Routine SendLobbyDataToAllPlayers::WaitForAll(EmptyCallback launch, MissingDel timedOut) {
    const int serial = waitSerial_;
    const float deadline = engine::Time::unscaledTime() + LaunchWaitLimit;
    while (serial == waitSerial_) {
        // Tested before the deadline, so an acknowledgement that arrives in the last frame still
        // launches.
        if (!DoSendData && AllOthersGotData()) {
            if (launch) launch();
            co_return;
        }
        if (engine::Time::unscaledTime() >= deadline) {
            // The list can be empty: when the other peers have all left the session, the wait
            // still runs to the deadline and names nobody.
            std::vector<std::string> missing;
            for (int peer : OtherPeers()) {
                if (acknowledged_.contains(peer)) continue;
                const PlayerMatchData* record = MatchManager::PendingMatchData().GetPlayer(peer);
                missing.push_back(record ? record->Name : "player " + std::to_string(peer));
            }
            engine::Log::Warning("The launch wait ended without every member's acknowledgement");
            if (timedOut) timedOut(missing);
            co_return;
        }
        co_await engine::NextFrame();
    }
}

void SendLobbyDataToAllPlayers::Reset() {
    DoSendData = false;
    LastSentDataHash = 0;
    OtherPlayersRecievedDataCount = 0;
    acknowledged_.clear();
    fetchingLobby_.clear();
    fetchesLeft_ = 0;
    ++waitSerial_;
}
