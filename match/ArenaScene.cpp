/*
 * Builds the arena scene in code. Register hands Build to the scene manager under the arena's
 * scene name, and Build makes the objects and wires them together. Locals carry the components
 * from the line that adds them to the lines that connect them, and most end up as fields of
 * ArenaRefs, where other match code finds them. A component therefore has to be added before the
 * line that stores a pointer to it.
 */
#include "match/ArenaScene.h"

#include "arena/BaseManager.h"
#include "arena/ExclusionZonesManager.h"
#include "arena/TeamInfrastructureManager.h"
#include "arena/art/DamageNoise.h"
#include "arena/art/Shake.h"
#include "arena/zaptor/ZaptorGrid.h"
#include "core/Constants.h"
#include "core/PersistentObject.h"
#include "core/services/TutorialServices.h"
#include "core/services/FrontEndServices.h"
#include "core/services/OnlineServices.h"
#include "engine/ApplyPostProcess.h"
#include "engine/Camera.h"
#include "engine/Random.h"
#include "engine/RendererFigures.h"
#include "engine/SceneManager.h"
#include "engine/World.h"
#include "maps/VolumesManager.h"
#include "match/ArenaRefs.h"
#include "match/CameraManager.h"
#include "match/DemoMode.h"
#include "match/EnterDemoMode.h"
#include "match/GameRecorder.h"
#include "match/InMatchDisplay.h"
#include "match/Letterbox.h"
#include "match/PlayBack.h"
#include "match/ReplaySpeedCanvas.h"
#include "match/SetRecordingPlaybackSpeed.h"
#include "match/TestPCG.h"
#include "match/ThreeTwoOneGo.h"

namespace {

// Makes an empty named object in the wanted state. Props that start inactive exist from the
// beginning, so the registry can point to them before they are needed.
engine::GameObject* Prop(const char* name, bool active) {
    engine::GameObject* object = engine::CreateGameObject(name);
    object->SetActive(active);
    return object;
}

}  // namespace

void ArenaScene::Register() { engine::SceneManager::Register(Constants::SceneName_Arena, Build); }

void ArenaScene::Build() {
    // A round's effects must not depend on what the rounds and matches before it drew.
    engine::Random::RestartFx();
    // Stays the first object made: it brings the registry reset, which must come before the
    // objects below.
    engine::CreateGameObject("PERSISTANTSpawner")->AddComponent<PERSISTANTSpawner>();

    engine::GameObject* camera = engine::CreateGameObject("Main Camera");
    // The x of 8 lies midway between the default spawn columns, 2 and 14, and 5 is their shared y.
    // Framing by CameraManager later replaces x and y but keeps this depth.
    camera->transform().SetPosition({8, 5, CameraDepth});
    camera->AddComponent<engine::Camera>();
    // Maps wider than the screen still show whole.
    camera->AddComponent<Letterbox>()->MapCam = true;
    // Exploding blocks tremble the camera about where the set-up framed it.
    Shake::CameraTrembler = camera->AddComponent<Shake>();
    // ... and split its colours apart as it does.
    auto* split = camera->AddComponent<ControlChromAb>();
    split->PP = camera->AddComponent<engine::ApplyPostProcess>();
    // CameraTrembler is static and outlives the scene, so each load has to point it at its own
    // camera's Shake and colour split.
    Shake::CameraTrembler->ChromAb = split;

    engine::GameObject* managers = engine::CreateGameObject("ArenaManagers");
    auto* volumes = managers->AddComponent<VolumesManager>();
    auto* bases = managers->AddComponent<BaseManager>();
    auto* tinfra = managers->AddComponent<TeamInfrastructureManager>();
    auto* zones = managers->AddComponent<ExclusionZonesManager>();
    auto* framing = managers->AddComponent<CameraManager>();
    auto* turrets = managers->AddComponent<ZaptorGrid>();
    auto* recorder = managers->AddComponent<GameRecorder>();
    auto* playback = managers->AddComponent<PlayBack>();
    playback->_SetRecordingPlaybackSpeed = managers->AddComponent<SetRecordingPlaybackSpeed>();
    // The replay speed control gets its canvas here, and the playback gets the control on the line
    // above; both links are needed to show and change the speed.
    playback->_SetRecordingPlaybackSpeed->SpeedCanvas = ReplaySpeedCanvas::Build();
    auto* demo = managers->AddComponent<DemoMode>();
    // Switched off at once, because its Update leaves for the tutorial on any new key or mouse
    // press. Left on, it would end an ordinary match at the first key.
    demo->SetEnabled(false);
    auto* enterDemo = managers->AddComponent<EnterDemoMode>();
    DamageNoise::AddTo(*managers);
    // The developer's map-generation key, only when asked for.
    if (testPCG::Wanted()) managers->AddComponent<testPCG>();
    engine::GameObject* countInObject = engine::CreateGameObject("ThreeTwoOneGo");
    auto* countIn = countInObject->AddComponent<ThreeTwoOneGo>();
    auto* countInLabel = countInObject->AddComponent<engine::TextMesh>();
    // Three units tall, centred on the arena once the count-in starts, over everything in it.
    countInLabel->anchor = engine::TextAnchor::MiddleCenter;
    // The height depends on font size and character size together, so doubling one means halving
    // the other to keep the three units.
    countInLabel->fontSize = 100;
    countInLabel->characterSize = 0.3f;
    countInLabel->sortingLayerName = "ultraontop";
    countIn->StartMessage = countInLabel;
    auto* countInFader = countInObject->AddComponent<FadeThingInOut>();
    // The fader and the count-in hold the same label: one changes how visible it is while the
    // other uses it as its message.
    countInFader->ThingsToFade = {countInLabel};
    countIn->Fader = countInFader;

    engine::GameObject* practiceEdge = engine::CreateGameObject("MaxRightPointForPractice");
    practiceEdge->transform().SetPosition({PracticeRightEdgeX, 5, 0});

    InMatchDisplay::Build();

    // Comes after the managers, whose pointers it needs. The fields are filled before Build
    // returns, since the registry's start-up builds the round from them.
    auto* refs = engine::CreateGameObject("ArenaRefs")->AddComponent<ArenaRefs>();
    refs->_VolumesManager = volumes;
    refs->_BaseManager = bases;
    refs->TinfraMan = tinfra;
    refs->ExZoneMan = zones;
    refs->_CameraManager = framing;
    refs->_ZaptorGrid = turrets;
    refs->_GameRecorder = recorder;
    refs->_PlayBack = playback;
    refs->_DemoMode = demo;
    refs->_EnterDemoMode = enterDemo;
    refs->_ThreeTwoOneGo = countIn;
    refs->MaxRightPointForPractice = practiceEdge;
    refs->DefaultPowerNodes = Prop("DefaultPowerNodes", true);
    refs->YouWinByDeFault = Prop("YouWinByDeFault", false);
    refs->Exit = Prop("Exit", false);
    // The online, front-end and tutorial services each receive an inactive object to furnish, so
    // this builder needn't know what goes into it.
    Online().BuildExitDoor(*refs->Exit);
    refs->ExitWall = Prop("ExitWall", true);
    refs->TVGOB = Prop("TV", false);
    FrontEnd().BuildTV(*refs->TVGOB);
    refs->WinLoseAnimPos = Prop("WinLoseAnimPos", true);
    refs->DemoModeTxt = Prop("DemoModeTxt", false);
    refs->_ConTute = Prop("ConTute", false);
    Tutorial().BuildArenaScene(*refs->_ConTute);

    // Runs last, when the registry's fields are filled.
    FrontEnd().AddToArena();
}
