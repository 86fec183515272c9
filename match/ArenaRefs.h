#pragma once
// The arena scene's registry and its start-up. Every round is a fresh load of the one arena
// scene; when this component is enabled it builds the round from the current match in a fixed
// order: music, teams, mirroring, map, players, bases, zones, Zaptor lines, starting blocks,
// spectator input, camera, playback or recording, and the extras of the kind of match. A set-up
// that fails part way (running out of memory included) marks the launcher's ArenaSetUpFailed and
// asks the game to quit: a half-built arena is never played.

#include <memory>

#include "core/Coord.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "match/ArenaExiter.h"
#include "match/PlayerSpawner.h"

class BaseManager;
class CameraManager;
class DemoMode;
class EnterDemoMode;
class ExclusionZonesManager;
class GameRecorder;
class MapData;
class MatchRecording;
class OldMatch;
class PlayBack;
class TeamInfrastructureManager;
class ThreeTwoOneGo;
class VolumesManager;
class ZaptorGrid;

class ArenaRefs : public engine::Component {
public:
    inline static engine::Handle<ArenaRefs> Instance;
    // The cell of the exit door, opened as a one-cell volume where the arena has a way out.
    static constexpr Coord ExitCell{0, 0};

    PlayerSpawner _PlayerSpawner;
    engine::Handle<engine::GameObject> DefaultPowerNodes;
    engine::Handle<engine::GameObject> YouWinByDeFault;  // shown when the other player disconnects
    engine::Handle<engine::GameObject> Exit;              // the exit door of practice and the tweak arena
    engine::Handle<engine::GameObject> ExitWall;          // closes the exit door otherwise
    engine::Handle<engine::GameObject> TVGOB;             // the message screen, shown in practice
    engine::Handle<engine::GameObject> WinLoseAnimPos;    // where the quit-match menu appears
    engine::Handle<engine::GameObject> DemoModeTxt;       // the attract-mode caption
    engine::Handle<DemoMode> _DemoMode;
    engine::Handle<EnterDemoMode> _EnterDemoMode;
    engine::Handle<PlayBack> _PlayBack;
    engine::Handle<GameRecorder> _GameRecorder;
    engine::Handle<engine::GameObject> _ConTute;  // the guided tutorial's object
    ArenaExiter _ArenaExiter;
    engine::Handle<ThreeTwoOneGo> _ThreeTwoOneGo;
    engine::Handle<VolumesManager> _VolumesManager;
    engine::Handle<BaseManager> _BaseManager;
    engine::Handle<TeamInfrastructureManager> TinfraMan;
    engine::Handle<CameraManager> _CameraManager;
    engine::Handle<ExclusionZonesManager> ExZoneMan;
    engine::Handle<ZaptorGrid> _ZaptorGrid;
    engine::Handle<engine::GameObject> MaxRightPointForPractice;  // the camera shows it in practice

    // Whether this round's map was loaded mirrored, and the record it was built from: a fresh
    // copy of the match's map each round, since loading mirrors and completes it in place.
    bool MapMirrored = false;
    std::shared_ptr<MapData> LoadedMap;

    // Whether the map is loaded mirrored for this device. A replay shows the match as its
    // recorder saw it, and may mirror the match's spawn cells instead of the map.
    static bool ShouldMapBeMirrored(OldMatch& match, const MatchRecording* record);
    static bool ShouldRecordingMapBeMirrored(OldMatch& match, const MatchRecording& record);

    void SetTweak();
    void SetPractice();
    void ShowGhostReactors();
    void SetHost();
    void SetDemo();
    void SetConTute();
    void SetProperTute();
    void SetTuteDemo();
    void SetRecordingPlayBack(OldMatch& match);
    void ActivateExitDoor();

protected:
    void OnEnable() override;

private:
    // False (logged) when the round cannot be built; an exception is a failure too.
    bool SetUp();
    void SkipCountIn();
    // A map whose cells a move cannot carry is not played online: the match ends for both peers.
    void RefuseOnlineMap();
};
