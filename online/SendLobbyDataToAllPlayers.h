#pragma once
// Copies the host's lobby record to the members: requests made within one frame become one post
// on the next frame ("postNewLobbyData" under the lobby id), announced by real-time code 103 once
// the backend confirms it; each member fetches the record, takes it, and acknowledges it with the
// hash of its text (code 107). The host counts each other member's matching acknowledgement once.
//
// The launch wait ends when every other member holds the current record, or after
// LaunchWaitLimit seconds of real time with the names of those that do not. A member whose fetch
// fails or whose text cannot be read asks again, at most FetchAttempts times in all, and then
// leaves the lobby: it never sits in a lobby that differs from the host's.
//
// Lives on the persistent object; its state is static so that it outlives the lobby screen.

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/Callbacks.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "match/MatchData.h"

class SendLobbyDataToAllPlayers : public engine::Component {
public:
    using MissingDel = std::function<void(const std::vector<std::string>& missingNames)>;

    static constexpr float LaunchWaitLimit = 10.0f;
    static constexpr int FetchAttempts = 3;

    inline static engine::Handle<SendLobbyDataToAllPlayers> Instance;
    inline static bool DoSendData = false;
    inline static int LastSentDataHash = 0;
    inline static int OtherPlayersRecievedDataCount = 0;

    static bool AllOthersGotData();
    static void SendTheData();
    static void ActaullySendTheData();
    static void SentTheData(bool sucess);
    // A member, on code 103.
    static void GetTheData(const std::string& matchid);
    static void GotData(const std::optional<MatchData>& data);
    // The host, on code 107 from `sender`.
    static void IgotTheData(int sender, int datahash);
    // Calls launch once every other member has acknowledged the record, at once with nobody
    // else; after LaunchWaitLimit seconds calls timedOut instead. A new wait replaces the old.
    static void WaitTillAllGotTheData(EmptyCallback launch, MissingDel timedOut);
    // Forgets every request, acknowledgement, fetch and wait.
    static void Reset();

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    static std::vector<int> OtherPeers();
    engine::Routine WaitForAll(EmptyCallback launch, MissingDel timedOut);

    inline static std::set<int> acknowledged_;
    inline static std::string fetchingLobby_;
    inline static int fetchesLeft_ = 0;
    inline static int waitSerial_ = 0;
};
