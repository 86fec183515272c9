/*
 * Turns the tournament client's match details into a running game. The details callback sets the
 * player's name, starts the login if needed and begins a routine that checks the login every
 * frame. When that wait ends, BeginMatch maps the purpose to one of the starts, and Started
 * records which one began. Online matches go through the host and join components, while the other
 * starts use the game master or load the menu scene.
 */
#include "online/GamerJibeStartSceneManager.h"

#include "core/Constants.h"
#include "core/services/FrontEndServices.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "match/GameMaster.h"
#include "match/OldMatch.h"
#include "online/DefaultNameGenerator.h"
#include "online/GamerJibeMatchmaking.h"
#include "online/GamerjibeNameResolver.h"
#include "online/HostMatch.h"
#include "online/MyGSManager.h"
#include "online/TournamentClient.h"

namespace {

MyGSManager* Manager() { return MyGSManager::Instance.get(); }

// Null without an installed client or before it holds details. Callers ask again after a wait
// instead of keeping the pointer across it.
const TournamentMatchDetails* Details() {
    const TournamentClient* client = TournamentClient::Installed.get();
    return client && client->MatchDetails() ? &*client->MatchDetails() : nullptr;
}

void EndInternetMatch() {
    if (Manager()) Manager()->EndInternetMatch();
}

// These purposes may go ahead without a login. A rematch is not among them, and a number outside
// the enum matches none and gives false.
bool NeedsNoBackend(int purpose) {
    const auto p = static_cast<TournamentPurpose>(purpose);
    return p == TournamentPurpose::BotMatch || p == TournamentPurpose::Tutorial || p == TournamentPurpose::Settings;
}

// Hosts the external lobby once the menu scene has loaded; runs on the persistent manager, since
// the start scene goes with the load.
engine::Routine HostLobbyWhenMenusAreUp(std::string matchId) {
    // The routine resumes a frame after its caller has moved on, which is why matchId is taken by
    // value.
    co_await engine::NextFrame();
    // The old session ends before hosting begins; the other way round, this call would end the
    // lobby just hosted.
    EndInternetMatch();
    HostMatch::HostACustomMatch(true, matchId);
}

}  // namespace

const char* NameOf(TournamentStart start) {
    switch (start) {
        case TournamentStart::Nothing: return "nothing";
        case TournamentStart::Menus: return "menus";
        case TournamentStart::CasualMatch: return "casual match";
        case TournamentStart::BotMatch: return "bot match";
        case TournamentStart::Tutorial: return "tutorial";
        case TournamentStart::Rematch: return "rematch";
        case TournamentStart::Settings: return "settings";
        case TournamentStart::HostLobby: return "host lobby";
        case TournamentStart::JoinLobby: return "join lobby";
    }
    // Reached only by a value that is no enumerator. The switch has no default, so a compiler can
    // warn when a new start lacks its case.
    return "nothing";
}

GamerJibeStartSceneManager* GamerJibeStartSceneManager::CreateStartObject() {
    engine::GameObject* root = engine::CreateGameObject("GamerJibeStartSceneManager");
    auto* join = root->AddComponent<GamerJibeJoinMatch>();
    auto* host = root->AddComponent<GamerJibeHostMatch>();
    auto* manager = root->AddComponent<GamerJibeStartSceneManager>();
    // The handles are set only after AddComponent has returned, so Awake must not rely on them.
    manager->Join = join;
    manager->Host = host;
    return manager;
}

void GamerJibeStartSceneManager::Awake() {
    Instance = this;
    // Started is static and outlives the object, so each new start scene clears what the last one
    // left.
    Started = TournamentStart::Nothing;
}

// Once the scene has set the host and join parts.
void GamerJibeStartSceneManager::Start() {
    if (TournamentClient* client = TournamentClient::Installed.get()) {
        const engine::Handle<GamerJibeStartSceneManager> self(this);
        // The client may call after this scene has been unloaded; the captured handle then tests
        // false and the call does nothing.
        client->OnMatchDetails([self] {
            if (self) self->GotMatchDetails();
        });
    }
}

void GamerJibeStartSceneManager::OnDestroy() {
    // A newer manager may already have taken Instance in its Awake; it keeps its place when the
    // older one goes.
    if (Instance == this) Instance = nullptr;
}

void GamerJibeStartSceneManager::GotMatchDetails() {
    const TournamentMatchDetails* details = Details();
    const TournamentPlayer* me = details ? details->LocalPlayer() : nullptr;
    if (!me) return LoadAsNormal();
    // Set before the login request below, which is to use this name.
    DefaultNameGenerator::PreExistingNameFromAnotherPlatform = me->DisplayName;
    if (Manager() && !Manager()->IamLoggedOn) Manager()->GetCredsAndAuthenticate();
    // Details that arrive again restart the wait and drop a delayed start still pending, so one
    // set of details does not begin two games.
    StopAllRoutines();
    StartRoutine(WaitForBackendToLogin());
}

engine::Routine GamerJibeStartSceneManager::WaitForBackendToLogin() {
    const float since = engine::Time::time();
    for (;;) {
        if (Manager() && Manager()->IamLoggedOn) break;
        const TournamentMatchDetails* details = Details();
        // Only purposes that need no backend have a time limit. For a bot match whose wait began
        // at 10 s, the loop goes on up to 16 s and breaks on the first frame after it; BotMatch
        // then adds its own 2 s. A casual match waits for the login however long it takes.
        if (details && NeedsNoBackend(details->Purpose) && engine::Time::time() - since > waitForGSLoginTime) break;
        co_await engine::NextFrame();
    }
    BeginMatch();
}

void GamerJibeStartSceneManager::LoadAsNormal() {
    Started = TournamentStart::Menus;
    engine::SceneManager::LoadScene(Constants::SceneName_MainMenu);
}

void GamerJibeStartSceneManager::BeginMatch() {
    const TournamentMatchDetails* details = Details();
    if (!details) return;
    engine::Log::Info("Tournament purpose " + std::to_string(details->Purpose));
    // The purpose is a plain number from the service. One that matches no case falls through to
    // the warning and leaves Started as it was.
    switch (static_cast<TournamentPurpose>(details->Purpose)) {
        case TournamentPurpose::RunNormally: return LoadAsNormal();
        case TournamentPurpose::CasualMatch:
        case TournamentPurpose::RankedMatch: return CasualMatch();
        case TournamentPurpose::BotMatch: StartRoutine(BotMatch()); return;
        case TournamentPurpose::Tutorial: StartRoutine(Tutorial()); return;
        case TournamentPurpose::Rematch: return Rematch();
        case TournamentPurpose::Settings: StartRoutine(Settings()); return;
        case TournamentPurpose::HostLobby: return HostLobby();
        case TournamentPurpose::JoinLobby: return JoinLobby();
    }
    engine::Log::Warning("Tournament purpose " + std::to_string(details->Purpose) + " starts nothing");
}

void GamerJibeStartSceneManager::CasualMatch() {
    Started = TournamentStart::CasualMatch;
    EndInternetMatch();
    const TournamentMatchDetails* details = Details();
    // Only the player marked as host registers the match; everyone else searches for it by the
    // same match id.
    if (details && details->Host) {
        if (GamerJibeHostMatch* host = Host.get()) host->Host();
    } else if (GamerJibeJoinMatch* join = Join.get()) {
        join->Join(Constants::GSMatchShortCode_externalonevone);
    }
}

engine::Routine GamerJibeStartSceneManager::BotMatch() {
    // Started changes only after this pause. New details during it stop the routine, and the bot
    // match never begins.
    co_await engine::WaitSeconds(PurposeDelay);
    Started = TournamentStart::BotMatch;
    EndInternetMatch();
    if (GameMaster* gm = GameMaster::Current()) {
        gm->CreateAIMatchInfo(AIPersonas::Vedeviz);
        gm->LoadArena();
    }
}

engine::Routine GamerJibeStartSceneManager::Tutorial() {
    co_await engine::WaitSeconds(PurposeDelay);
    Started = TournamentStart::Tutorial;
    EndInternetMatch();
    if (GameMaster* gm = GameMaster::Current()) gm->StartSPTute();
}

// Unlike the other match starts, this one leaves the internet match alone, because the restart
// acts on the match the game master still holds. Without one nothing restarts.
void GamerJibeStartSceneManager::Rematch() {
    Started = TournamentStart::Rematch;
    GameMaster* gm = GameMaster::Current();
    if (gm && gm->_Match) gm->_Match->LocalRestartCommandGiven();
}

engine::Routine GamerJibeStartSceneManager::Settings() {
    co_await engine::WaitSeconds(PurposeDelay);
    Started = TournamentStart::Settings;
    EndInternetMatch();
    // Chosen before the load, so the value is in place when the menu scene comes up.
    FrontEndServices::WhichMenuToGoto = Menus::Options;
    engine::SceneManager::LoadScene(Constants::SceneName_MainMenu);
    if (TournamentClient* client = TournamentClient::Installed.get()) client->GameplayStarts();
}

void GamerJibeStartSceneManager::HostLobby() {
    Started = TournamentStart::HostLobby;
    if (Manager()) Manager()->MyDisplayName = GamerjibeNameResolver::GetMyGamerjibeName();
    // The lobby opens over the menus, never the start sequence.
    FrontEndServices::WhichMenuToGoto = Menus::MainMenu;
    engine::SceneManager::LoadScene(Constants::SceneName_MainMenu);
    if (Manager()) Manager()->StartRoutine(HostLobbyWhenMenusAreUp(GamerjibeNameResolver::MatchId()));
}

void GamerJibeStartSceneManager::JoinLobby() {
    Started = TournamentStart::JoinLobby;
    // This short code also makes the join's requests mark the session as a lobby, whereas the
    // casual match's code clears that mark.
    if (GamerJibeJoinMatch* join = Join.get()) join->Join(Constants::GSMatchShortCode_externalmulticustommatch);
}
