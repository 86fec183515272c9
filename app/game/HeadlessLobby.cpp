#include "app/game/HeadlessLobby.h"

#include <chrono>
#include <cstdio>
#include <optional>

#include "app/game/GameStart.h"
#include "app/game/HeadlessReport.h"
#include "app/game/HeadlessStart.h"
#include "app/game/LobbyReport.h"
#include "app/game/PacedFrames.h"
#include "app/game/ScriptFile.h"
#include "core/Constants.h"
#include "core/services/OnlineServices.h"
#include "engine/World.h"
#include "frontend/menus/MenuDelegates.h"
#include "match/ArenaRefs.h"
#include "online/FindCustomMatch.h"
#include "online/Lobby.h"
#include "online/MatchManager.h"
#include "online/MyGSManager.h"
#include "online/SpawnManager.h"
#include "online/OnlineBackend.h"

namespace {

// Whether this device waits for something outside its script.
class LobbyClock {
public:
    LobbyClock(const std::string& mode, int members) : host_(mode == "host"), members_(members) {}

    bool Waiting(const engine::World& world) {
        if (InArena(world)) return true;
        if (!listed_) listed_ = host_ || !engine::FindObjectsOfType<CustomMatchListItem>().empty();
        if (!listed_) RefreshNowAndThen();
        if (!listed_ || Joining()) return true;
        const bool inLobby = host_ || MatchManager::IHaveRecievedFirstMatchData;
        if (inLobby && !full_) full_ = MatchManager::PendingMatchData().Players.size() >= std::size_t(members_);
        return inLobby && !full_;
    }

    static bool InArena(const engine::World& world) {
        return world.activeScene() == Constants::SceneName_Arena && ArenaRefs::Instance;
    }

private:
    // A person facing an empty browser presses its refresh button now and then: the host may
    // not have hosted yet when the browser first looked.
    void RefreshNowAndThen() {
        if (++unlistedFrames_ % RefreshFrames != 0) return;
        for (FindCustomMatch* browser : engine::FindObjectsOfType<FindCustomMatch>())
            if (const engine::GameObject* refresh = browser->RefreshButton.get(); refresh && refresh->activeSelf())
                browser->RefreshButtonHit();
    }
    static constexpr int RefreshFrames = 120;

    // A listed match was pressed: the join goes on until the lobby's first record opens it.
    static bool Joining() {
        for (const FindCustomMatch* browser : engine::FindObjectsOfType<FindCustomMatch>())
            if (const engine::GameObject* joining = browser->Joining.get(); joining && joining->activeSelf()) return true;
        return MatchManager::LobbySession && !MatchManager::IAmHost && !MatchManager::IHaveRecievedFirstMatchData &&
               MyGSManager::Instance && MyGSManager::Instance->RealTimeSessionInProgress;
    }

    bool host_;
    int members_;
    bool listed_ = false;  // a joiner's browser has listed a match
    int unlistedFrames_ = 0;
    bool full_ = false;    // the lobby has held the members asked for
};

// Each round of the lobby's match as this device saw it: the arena's result when the round was
// decided, and the members' scores once the lobby screen was back.
class Rounds {
public:
    void Watch(const engine::World& world) {
        const bool inArena = LobbyClock::InArena(world);
        if (inArena && Online().RoundIsOver() && !decided_) {
            rounds_.push_back({{"winner", PlayedArenaReport()["winner"]}});
            decided_ = true;
        }
        if (!inArena && decided_ && Lobby::Instance) {
            rounds_.back()["members"] = LobbyMembersReport();
            rounds_.back()["chat"] = LobbyChatReport();
            decided_ = false;
        }
    }
    const engine::Json& All() const { return rounds_; }

private:
    engine::Json rounds_ = engine::Json::array();
    bool decided_ = false;
};

// The lobby as this device last saw it on its lobby screen (map, options, seats, members), kept
// once it has left: what a kicked member or the others saw last of the host's changes.
class LastLobby {
public:
    void Watch(const engine::World& world) {
        if (!MatchManager::LobbySession || !Lobby::Instance || LobbyClock::InArena(world)) return;
        const MatchData& lobby = MatchManager::PendingMatchData();
        last_ = {{"map", static_cast<int>(lobby.MapData.MapType)},
                 {"options", LobbyOptionsReport(lobby)},
                 {"seats", SpawnManager::SeatCount()},
                 {"members", LobbyMembersReport()}};
    }
    const engine::Json& Seen() const { return last_; }

private:
    engine::Json last_ = engine::Json::object();
};

void PrintReport(const Rounds& rounds, const LastLobby& last) {
    engine::Json lobby = LobbyReport();
    lobby["rounds"] = rounds.All();
    lobby["lastLobby"] = last.Seen();
    std::printf("%s\n", engine::DumpJson(engine::Json{{"lobby", lobby}}).c_str());
    std::fflush(stdout);
}

// Frames a device that left its lobby runs on before it reports.
constexpr int FramesAfterLeaving = 60;

}  // namespace

bool IsLobbyMode(const std::string& mode) { return mode == "host" || mode == "join" || mode == "spectate"; }

bool RunHeadlessLobby(const LobbyRun& run, std::string& error) {
    std::optional<InputScript> script = ReadScriptFile(run.script, error);
    if (!script) return false;
    InputScript deviceEvents = script->Only(true);
    const InputScript playerSteps = script->Only(false);

    HeadlessGame game(run.seed);
    engine::World& world = game.World();
    GameStart::BackendClientFactory = OnlineBackend::Factory(run.server.empty() ? std::nullopt : std::optional(run.server));
    GameStart::BeginInMenus(Menus::MainMenu);
    PacedFrames frames(world, run.pace);
    frames.Run();
    MyGSManager* gsm = MyGSManager::Instance.get();
    if (!gsm) {
        error = "the game has no backend manager";
        return false;
    }
    if (!frames.Until([gsm] { return gsm->IamLoggedOn; }, run.waitSeconds)) {
        error = "no login at the backend server";
        return false;
    }
    MatchManager::JoinAsSpectator = run.mode == "spectate";
    if (run.mode == "host") MenuDelegates::GotoLobby();
    else GameStart::OpenMenu(Menus::Join);

    const auto end = PacedFrames::Clock::now() + std::chrono::duration_cast<PacedFrames::Clock::duration>(
                                                     std::chrono::duration<double>(run.waitSeconds));
    LobbyClock clock(run.mode, run.members);
    Rounds rounds;
    LastLobby last;
    std::optional<InputScript> roundSteps;
    int lobbyFrames = 0, roundFrames = 0, framesSinceLeft = 0;
    while (lobbyFrames < run.frames) {
        // Left the lobby (kicked, the host gone): the menus' own life goes on from here (their
        // automatic search pairs idle players), so the run reports once the menus are open.
        if (!MatchManager::LeftWith.empty() && ++framesSinceLeft > FramesAfterLeaving) break;
        if (PacedFrames::Clock::now() > end) {
            error = "the lobby run waited too long (at frame " + std::to_string(lobbyFrames) + " of its clock)";
            break;
        }
        if (LobbyClock::InArena(world)) {
            if (!roundSteps) {
                // Each round plays the player steps from its first frame, this device's own only.
                roundSteps = playerSteps;
                roundSteps->KeepOnly(MyGSManager::WhatsMyPeerID());
                roundFrames = 0;
            }
            roundSteps->RunDue(roundFrames++);
        } else {
            roundSteps.reset();
        }
        if (!clock.Waiting(world)) deviceEvents.RunDue(lobbyFrames++);
        frames.Run();
        rounds.Watch(world);
        last.Watch(world);
    }
    PrintReport(rounds, last);
    gsm->EndInternetMatch();
    return error.empty();
}
