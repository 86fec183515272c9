/*
 * Builds a round when the arena scene's registry is enabled. OnEnable publishes the instance and
 * runs SetUp, turning a false result or a standard exception into a failed flag and a quit
 * request. SetUp checks its managers, makes sure there is a match, then builds map, players, bases
 * and camera in an order where later steps use what earlier ones registered. The small Set methods
 * add what each kind of match needs, mostly by switching scene objects and input, and several can
 * apply to one round.
 */
#include "match/ArenaRefs.h"

#include <exception>
#include <string>

#include "arena/BaseManager.h"
#include "arena/ExclusionZonesManager.h"
#include "arena/TeamInfrastructureManager.h"
#include "arena/PowerNode.h"
#include "arena/TeamsManager.h"
#include "arena/energy/GhostPgenGlow.h"
#include "arena/zaptor/ZaptorGrid.h"
#include "core/Constants.h"
#include "core/References.h"
#include "core/services/FrontEndServices.h"
#include "core/services/InputServices.h"
#include "core/services/OnlineServices.h"
#include "core/services/TutorialServices.h"
#include "engine/Camera.h"
#include "core/net/MatchMessages.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/Templates.h"
#include "engine/World.h"
#include "maps/MapLoader.h"
#include "maps/VolumesManager.h"
#include "match/ApplicationQuit.h"
#include "match/CameraManager.h"
#include "match/DemoMode.h"
#include "match/EnterDemoMode.h"
#include "match/GameMaster.h"
#include "match/GameRecorder.h"
#include "match/PlayBack.h"
#include "match/ThreeTwoOneGo.h"

void ArenaRefs::OnEnable() {
    // Published before SetUp, so code called during the set-up can already reach this registry.
    Instance = this;
    try {
        if (SetUp()) return;
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("Arena set-up FAILED: ") + e.what());
    }
    // A half-built arena is never played: the launcher hears of it and the game is asked to stop.
    if (GameMaster* gm = GameMaster::Current()) gm->ArenaSetUpFailed = true;
    ApplicationQuit::Quit();
}

bool ArenaRefs::SetUp() {
    GameMaster* gm = GameMaster::Current();
    if (!gm || !Refs::Ref) {
        engine::Log::Error("Arena set-up FAILED: the arena started without the persistent registry");
        return false;
    }
    // These are used below without another check, so a missing one must stop the set-up here. The
    // others, such as the Zaptor grid, are optional and tested where they are used.
    if (!_VolumesManager || !_BaseManager || !TinfraMan || !ExZoneMan || !_GameRecorder) {
        engine::Log::Error("Arena set-up FAILED: the arena registry lacks one of its managers");
        return false;
    }
    // With no match prepared, a local one is created so the steps below can rely on having one.
    if (!gm->_Match) {
        gm->CreateLocalMatchInfo(1);
        SkipCountIn();
    }
    // Held for the whole set-up: a step below may replace the launcher's match.
    const std::shared_ptr<OldMatch> match = gm->_Match;
    OldMatch& M = *match;

    FrontEnd().PickMusic(static_cast<int>(M.MatchType));
    if (_CameraManager) _CameraManager->MakeCurrent();
    if (M.ControlsTweak) SetTweak();
    TinfraMan->AddTeamMembers(M.Players);
    // Decided before the map and the players, since both take the answer. For a replay the call
    // may also move the match's spawn cells, which has to happen before SpawnPlayers.
    MapMirrored = ShouldMapBeMirrored(M, M.Recording.get());
    if (M.Map) {
        LoadedMap = MapLoader::LoadMap(M.Map->MapType, M.Map->CopyOfMapData(), PurposeForLoadMap::Game, MapMirrored,
                                       M.MatchType);
    }
    // Has to follow the map load, because the bounds come from the registered volumes; before it
    // they would be CoordRect::Zero.
    if (M.MatchType == SpecialMatchType::Online && !MatchMessages::MovesCanCarry(_VolumesManager->GetMegaVolume()))
        RefuseOnlineMap();
    // Makes the door's cell playable: without this, cell 0, 0 counts only if one of the map's own
    // volumes covers it. It is added after the online check, so it never affects those bounds.
    if (M.MatchType == SpecialMatchType::Practice || M.ControlsTweak)
        _VolumesManager->AddVolume(CoordRect(ExitCell, Coord(1, 1)));
    Input().PrepareForPlayers();
    _PlayerSpawner.SpawnPlayers(MapMirrored, M.Players);
    Refs::Ref->Teams().AddNeutralTeams();
    _BaseManager->IntialiseAllBases();
    ExZoneMan->SetupAllExclusionZones();
    if (_ZaptorGrid) _ZaptorGrid->Init();
    TinfraMan->InitialiseAllStartingBlocks();
    if (Online().AmISpectator()) Input().SetControllingWhat(ControllingWhat::Nothing);
    if (M.MatchType == SpecialMatchType::Practice && MaxRightPointForPractice)
        CameraManager::Instance->AddPoint(MaxRightPointForPractice->transform().position());
    // Comes after the last volume and camera point have been added, so the framing is worked out
    // from the complete set.
    if (CameraManager::Instance) CameraManager::Instance->SetCameraToVolumeBounds(engine::Camera::main());

    // A replay is never recorded again, and a live match is recorded only when it is custom and
    // has more than one player.
    if (M.Recording) {
        SetRecordingPlayBack(M);
    } else if (M.CustomMatch && M.IsThereMoreThanOnePlayer()) {
        GameRecorder::StartRecording();
    }
    switch (M.MatchType) {
        case SpecialMatchType::ConTute: SetConTute(); break;
        case SpecialMatchType::Demo: SetDemo(); break;
        case SpecialMatchType::Practice: SetPractice(); break;
        default: break;
    }
    // These two are flags beside the match type, so their extras come on top of whatever the
    // switch has done.
    if (M.ProperTutorial) SetProperTute();
    if (M.TuteDemo) SetTuteDemo();
    return true;
}

// A recording decides first, whoever is watching. Live, a spectator sees the map unmirrored, and
// so does a device whose own player is not found in the match.
bool ArenaRefs::ShouldMapBeMirrored(OldMatch& match, const MatchRecording* record) {
    if (record) return ShouldRecordingMapBeMirrored(match, *record);
    if (Online().AmISpectator()) return false;
    const PlayerInfo* mine = match.GetPlayer(Online().WhatsMyPeerID());
    return mine && mine->OnMirroredSide;
}

// Mirrors either the map or the spawns, never both. For a recorder on the right, a stock map gives
// true, while a procedural map moves the spawns and gives false. A custom map ignores the
// recorder's side and goes by its saved Mir flag. A recorder missing from the record counts as not
// on the right.
bool ArenaRefs::ShouldRecordingMapBeMirrored(OldMatch& match, const MatchRecording& record) {
    const PlayerMatchData* recorder = record.MatchData.GetPlayer(record.MyPlayerNum);
    const bool recorderOnRight = recorder && recorder->LR == LeftRight::Right;
    const MatchMapData& choice = record.MatchData.MapData;
    if (choice.MapData && choice.MapData->Custom) {
        // A custom map keeps its own layout; a record saved mirrored moves the players instead.
        if (choice.MapData->Mir) match.MirrorSpawns();
        return false;
    }
    if (choice.MapType == DefaultMapType::Procedural) {
        if (recorderOnRight) match.MirrorSpawns();
        return false;
    }
    return recorderOnRight;
}

void ArenaRefs::RefuseOnlineMap() {
    engine::Log::Error("This map cannot be played online: its cells reach further than a move can carry (" +
                       std::to_string(MatchMessages::MaxMoveCellMagnitude) + " from the origin)");
    FrontEnd().ShowPopup("This map is too large to play online");
    Online().EndInternetMatch();
    engine::SceneManager::LoadScene(Constants::SceneName_MainMenu);
}

void ArenaRefs::SkipCountIn() {
    if (_ThreeTwoOneGo) _ThreeTwoOneGo->NoIntro = true;
}

// The wall is destroyed, not hidden, so the way out stays open until the scene is loaded again.
void ArenaRefs::ActivateExitDoor() {
    if (Exit) Exit->SetActive(true);
    if (ExitWall) engine::Destroy(ExitWall.get());
}

// Runs early in SetUp, before the map and players exist, unlike the other extras, so it must not
// depend on them.
void ArenaRefs::SetTweak() {
    ActivateExitDoor();
    Input().ToggleTweak();
    SkipCountIn();
}

// Runs at the end of SetUp, when the map has been loaded and the ghost reactors can find its
// nodes. A host in the waiting room also gets the hosting message.
void ArenaRefs::SetPractice() {
    ActivateExitDoor();
    SkipCountIn();
    if (TVGOB) TVGOB->SetActive(true);
    ShowGhostReactors();
    const GameMaster* gm = GameMaster::Current();
    if (gm && gm->_Match && gm->_Match->IaminWaitingRoom) SetHost();
}

void ArenaRefs::ShowGhostReactors() {
    // While the search runs, the fuel nodes show where a reactor earns its keep.
    for (PowerNode* node : engine::FindObjectsOfType<PowerNode>())
        engine::Instantiate(ghostPgenGlow::TemplateName, node->transform().position(), {}, &node->transform());
}

void ArenaRefs::SetHost() {
    // Without a display name the message is still shown, just with no name in it.
    const std::string name = Online().MyDisplayName().value_or("");
    FrontEnd().SetTVText(Constants::GetRandomString(RandomStrings::HostingMatchAs) + " " + name + ".\n" +
                             Constants::GetRandomString(RandomStrings::WaitingForJoin),
                         true);
}

// The component that enters demo mode is switched off while the demo itself runs, and the player
// controls nothing.
void ArenaRefs::SetDemo() {
    if (DemoModeTxt) DemoModeTxt->SetActive(true);
    if (_EnterDemoMode) _EnterDemoMode->SetEnabled(false);
    if (_DemoMode) _DemoMode->SetEnabled(true);
    Input().SetControllingWhat(ControllingWhat::Nothing);
}

void ArenaRefs::SetConTute() {
    SkipCountIn();
    if (_ConTute) _ConTute->SetActive(true);
    Tutorial().StartConventionalTurorial();
}

void ArenaRefs::SetProperTute() {
    SkipCountIn();
    Tutorial().FrameMissionArena();
    Tutorial().ShowSkipTuteLevel(true);
}

void ArenaRefs::SetTuteDemo() {
    SkipCountIn();
    Input().SetControllingWhat(ControllingWhat::Nothing);
    Tutorial().EnableTuteDemo();
}

// SetUp calls this only when there is a recording. Player control is taken away before playback
// begins, so the replay alone drives the round.
void ArenaRefs::SetRecordingPlayBack(OldMatch& match) {
    Input().SetControllingWhat(ControllingWhat::Nothing);
    if (_PlayBack) _PlayBack->Begin(match.Recording);
}
