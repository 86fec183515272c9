#include "match/TrailerCaptions.h"

#include "arena/zaptor/ZaptorBeam.h"
#include "arena/zaptor/ZaptorTemplates.h"
#include "core/PersistentObject.h"
#include "core/Prefabs.h"
#include "engine/Camera.h"
#include "engine/SceneManager.h"
#include "engine/Templates.h"
#include "engine/Transform.h"
#include "engine/World.h"

namespace {

// Moves the mover's object from where from stands (when given) to to, after delay seconds.
void Move(engine::Translater* mover, const engine::Handle<engine::GameObject>& from,
          const engine::Handle<engine::GameObject>& to, float delay) {
    if (!mover) return;
    if (const engine::GameObject* start = from.get()) mover->transform().SetPosition(start->transform().position());
    mover->Destination = to;
    mover->DelayTime = delay;
    mover->Go(true);
}

}  // namespace

void TrailerVideoCaptionsMaker::Start() {
    if (engine::TextMesh* text = Txt.get()) text->sortingLayerName = "ultraontop";
    StartRoutine(Run());
}

engine::Routine TrailerVideoCaptionsMaker::Run() {
    co_await engine::WaitSeconds(StartWait);
    while (iter < static_cast<int>(Captions.size())) {
        if (engine::TextMesh* text = Txt.get()) text->text = Captions[iter];
        RunOneCaptionIn();
        co_await engine::WaitSeconds(lengths[iter]);
        RunOneCaptionOffScreen();
        co_await engine::WaitSeconds(GapBetween);
        ++iter;
    }
}

void TrailerVideoCaptionsMaker::RunOneCaptionIn() {
    if (iter % 2 == 1)
        GoFromRight();
    else
        GoFromLeft();
}

void TrailerVideoCaptionsMaker::RunOneCaptionOffScreen() {
    if (iter % 2 == 1)
        OutLeft();
    else
        OutRight();
}

void TrailerVideoCaptionsMaker::Enter(const ColourPalette& pal, const engine::Handle<engine::GameObject>& beamFrom,
                                      const engine::Handle<engine::GameObject>& textFrom) {
    if (ZaptorBeam* beam = BigBeam.get()) {
        beam->Setup(pal, false, "ontop");
        beam->StartZapting();
    }
    // The beam leads; the caption rides in on it.
    Move(Beam.get(), beamFrom, BeamIn, 0);
    Move(Text.get(), textFrom, TextIn, Follow);
}

void TrailerVideoCaptionsMaker::Leave(const engine::Handle<engine::GameObject>& beamTo,
                                      const engine::Handle<engine::GameObject>& textTo) {
    // The caption goes first; the beam follows it out.
    Move(Beam.get(), {}, beamTo, Follow);
    Move(Text.get(), {}, textTo, 0);
}

void TrailerVideoCaptionsMaker::GoFromLeft() { Enter(red, BeamOffscreenposLeft, textOffscreenposLeft); }
void TrailerVideoCaptionsMaker::GoFromRight() { Enter(blue, BeamOffscreenposRight, TextOffscreenposRight); }
void TrailerVideoCaptionsMaker::OutLeft() { Leave(BeamOffscreenposLeft, textOffscreenposLeft); }
void TrailerVideoCaptionsMaker::OutRight() { Leave(BeamOffscreenposRight, TextOffscreenposRight); }

namespace {

engine::GameObject* Mark(const char* name, engine::Vector3 at) {
    engine::GameObject* object = engine::CreateGameObject(name);
    object->transform().SetPosition(at);
    return object;
}

void BuildScene() {
    engine::GameObject* camera = engine::CreateGameObject("Main Camera");
    camera->transform().SetPosition({0, 0, -10});
    auto* view = camera->AddComponent<engine::Camera>();
    view->orthographicSize = 5;
    view->backgroundColor = engine::Color(0.05f, 0.05f, 0.08f, 1);

    auto* maker = engine::CreateGameObject("TrailerCaptions")->AddComponent<TrailerVideoCaptionsMaker>();
    constexpr float offscreen = 22;
    maker->BeamOffscreenposLeft = Mark("BeamOffscreenposLeft", {-offscreen, -0.2f, 0});
    maker->BeamIn = Mark("BeamIn", {-9, -0.2f, 0});
    maker->BeamOffscreenposRight = Mark("BeamOffscreenposRight", {offscreen - 18, -0.2f, 0});
    maker->textOffscreenposLeft = Mark("textOffscreenposLeft", {-offscreen, 0, 0});
    maker->TextIn = Mark("TextIn", {0, 0, 0});
    maker->TextOffscreenposRight = Mark("TextOffscreenposRight", {offscreen, 0, 0});

    engine::GameObject* beamObject = engine::Instantiate(Prefabs().ZaptorBeam);
    if (beamObject) {
        beamObject->transform().SetLocalScale({18, 4, 1});
        auto* beam = beamObject->GetComponent<ZaptorBeam>();
        maker->BigBeam = beam;
        if (engine::GameObject* ball = beam->Ball.get()) ball->SetActive(true);
        if (KruvZaptorBeam* pair = beam->Beam.get()) pair->gameObject()->SetActive(true);
        maker->Beam = beamObject->AddComponent<engine::Translater>();
        beamObject->transform().SetPosition(maker->BeamOffscreenposLeft->transform().position());
    }

    engine::GameObject* canvas = engine::CreateGameObject("TextCanvas");
    maker->TextCanvas = canvas;
    auto* text = canvas->AddComponent<engine::TextMesh>();
    text->anchor = engine::TextAnchor::MiddleCenter;
    text->fontSize = 100;
    text->characterSize = 0.09f;
    text->color = engine::Color::white();
    maker->Txt = text;
    maker->Text = canvas->AddComponent<engine::Translater>();
    canvas->transform().SetPosition(maker->textOffscreenposLeft->transform().position());
}

}  // namespace

void TrailerVideoCaptionsMaker::RegisterScene() {
    engine::SceneManager::Register(SceneName, BuildScene);
}
