/*
 * Plays a list of captions, each carried in and out with a large beam, in a scene built from code.
 * BuildScene sets up the camera, position markers, beam and text and links them to a
 * TrailerVideoCaptionsMaker. Its Start launches Run, which for each caption calls Enter through a
 * left or right helper, waits, calls Leave and waits again. The index iter is shared by these
 * steps: it selects the text, its time on screen and its side.
 */
#include "match/TrailerCaptions.h"

#include "arena/zaptor/ZaptorBeam.h"
#include "arena/zaptor/ZaptorTemplates.h"
#include "arena/zaptor/art/BeamArtExtras.h"
#include "core/PersistentObject.h"
#include "core/Prefabs.h"
#include "engine/Camera.h"
#include "engine/RendererLines.h"
#include "engine/SceneManager.h"
#include "engine/Templates.h"
#include "engine/Transform.h"
#include "engine/World.h"

namespace {

// Moves the mover's object from where from stands (when given) to to, after delay seconds.
void Move(engine::Translater* mover, const engine::Handle<engine::GameObject>& from,
          const engine::Handle<engine::GameObject>& to, float delay) {
    if (!mover) return;
    // With a start given, the object jumps there at once and then waits out the delay; without
    // one, as in Leave, it sets off from where it stands.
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
        // Read with the caption's own index, so lengths needs a value for every entry of Captions.
        co_await engine::WaitSeconds(lengths[iter]);
        RunOneCaptionOffScreen();
        co_await engine::WaitSeconds(GapBetween);
        // Advanced only after the exit, because the way in and the way out must see the same index
        // to pick matching sides.
        ++iter;
    }
}

void TrailerVideoCaptionsMaker::RunOneCaptionIn() {
    // Even captions, starting with caption 0, come from the left in red; odd ones come from the
    // right in blue.
    if (iter % 2 == 1)
        GoFromRight();
    else
        GoFromLeft();
}

void TrailerVideoCaptionsMaker::RunOneCaptionOffScreen() {
    // The exit is on the side opposite the entry, so each caption crosses the screen: caption 0
    // leaves to the right, and caption 1 then enters from there.
    if (iter % 2 == 1)
        OutLeft();
    else
        OutRight();
}

void TrailerVideoCaptionsMaker::Enter(const ColourPalette& pal, const engine::Handle<engine::GameObject>& beamFrom,
                                      const engine::Handle<engine::GameObject>& textFrom) {
    // The palette changes from one caption to the next, so the beam is set up again on each entry
    // before it starts.
    if (ZaptorBeam* beam = BigBeam.get()) {
        beam->Setup(pal, false, "ontop");
        beam->StartZapting();
    }
    if (ZaptorWobble* wobble = Wobble.get()) wobble->Go(SheenWidth);
    // Leave only tells the last strike to finish; one that is still around is destroyed before a
    // new one takes its place.
    if (ZaptorHitEffect* old = Strike.get()) engine::Destroy(old->gameObject());
    if (engine::GameObject* tip = BeamTip.get()) {
        // Made a child of the tip, so the strike travels with the beam.
        Strike = engine::Instantiate<ZaptorHitEffect>(ZaptorHitEffect::TemplateName, &tip->transform());
        if (ZaptorHitEffect* strike = Strike.get()) strike->Init(pal, Strength);
    }
    // The beam leads; the caption rides in on it.
    Move(Beam.get(), beamFrom, BeamIn, 0);
    Move(Text.get(), textFrom, TextIn, Follow);
}

void TrailerVideoCaptionsMaker::Leave(const engine::Handle<engine::GameObject>& beamTo,
                                      const engine::Handle<engine::GameObject>& textTo) {
    // The caption goes first; the beam follows it out, its strike fading as it goes.
    if (ZaptorWobble* wobble = Wobble.get()) wobble->Stop();
    if (ZaptorHitEffect* strike = Strike.get()) strike->Done();
    Move(Beam.get(), {}, beamTo, Follow);
    Move(Text.get(), {}, textTo, 0);
}

void TrailerVideoCaptionsMaker::GoFromLeft() { Enter(red, BeamOffscreenposLeft, textOffscreenposLeft); }
void TrailerVideoCaptionsMaker::GoFromRight() { Enter(blue, BeamOffscreenposRight, TextOffscreenposRight); }
void TrailerVideoCaptionsMaker::OutLeft() { Leave(BeamOffscreenposLeft, textOffscreenposLeft); }
void TrailerVideoCaptionsMaker::OutRight() { Leave(BeamOffscreenposRight, TextOffscreenposRight); }

namespace {

// A marker serves only by its position: Move reads it as a start, or a Translater gets it as its
// destination.
engine::GameObject* Mark(const char* name, engine::Vector3 at) {
    engine::GameObject* object = engine::CreateGameObject(name);
    object->transform().SetPosition(at);
    return object;
}

// The big beam, BeamScale times a turret's, reaching BeamReach across from its root to its tip.
constexpr float BeamScale = 4;
// In world units. Anything placed under the beam object is scaled by BeamScale, so lengths there
// are divided by it: 16.5 / 4 = 4.125.
constexpr float BeamReach = 16.5f;

void BuildBigBeam(TrailerVideoCaptionsMaker& maker, engine::GameObject& beamObject) {
    beamObject.transform().SetLocalScale({BeamScale, BeamScale, 1});
    beamObject.AddComponent<MassiveZaptor>();
    auto* beam = beamObject.GetComponent<ZaptorBeam>();
    maker.BigBeam = beam;
    engine::GameObject* tip = engine::CreateGameObject("BeamTip", &beamObject.transform());
    tip->transform().SetLocalPosition({BeamReach / BeamScale, 0, 0});
    tip->transform().SetLocalScale({1 / BeamScale, 1 / BeamScale, 1});  // the strike keeps its own size
    maker.BeamTip = tip;
    // From the muzzle's anchor to the tip, in the beam's own (scaled) units.
    if (KruvZaptorBeam* pair = beam->Beam.get()) {
        const float from = beam->ZaptorBeamZaptorend->transform().localPosition().x;
        const float to = BeamReach / BeamScale;
        engine::Transform& stretch = pair->transform();
        // Centre and length of the span, which fits a shape one unit long around its own middle.
        // With a muzzle at 0.5, the span to 4.125 is centred on 2.3125 and 3.625 long.
        stretch.SetLocalPosition({(from + to) / 2, 0, stretch.localPosition().z});
        stretch.SetLocalScale({to - from, stretch.localScale().y, 1});
    }
    if (engine::GameObject* ball = beam->Ball.get()) {
        ball->AddComponent<BeamBallFlare>();
        ball->SetActive(true);
    }
    if (KruvZaptorBeam* pair = beam->Beam.get()) pair->gameObject()->SetActive(true);

    // A bright sheen down the beam's middle, its texture running along it as its width wobbles.
    engine::GameObject* sheen = engine::CreateGameObject("Sheen", &beamObject.transform());
    auto* line = sheen->AddComponent<engine::LineRenderer>();
    // In local space the line moves and scales with the beam, so its points are in the beam's
    // units, like the tip's.
    line->useWorldSpace = false;
    // The small negative z brings the sheen slightly nearer to the camera, which stands at z -10.
    line->positions = {{0.5f, 0, -0.01f}, {BeamReach / BeamScale, 0, -0.01f}};
    line->startWidth = line->endWidth = 1;
    line->startColor = line->endColor = engine::Color(1, 1, 1, 0.55f);
    line->sortingLayerName = "ontop";
    line->sortingOrder = 5;
    auto* pan = sheen->AddComponent<PanZaptorTex>();
    pan->Lren = line;
    pan->Panrate = {1.5f, 0};
    pan->SetLength();
    auto* wobble = sheen->AddComponent<ZaptorWobble>();
    wobble->Lren = line;
    wobble->Magnitude = 0.3f;
    wobble->Speed = 9;
    maker.Wobble = wobble;

    maker.Beam = beamObject.AddComponent<engine::Translater>();
    // Parked off screen on the left, since nothing else places the beam until the first Enter,
    // after StartWait.
    beamObject.transform().SetPosition(maker.BeamOffscreenposLeft->transform().position());
}

void BuildScene() {
    engine::GameObject* camera = engine::CreateGameObject("Main Camera");
    camera->transform().SetPosition({0, 0, -10});
    auto* view = camera->AddComponent<engine::Camera>();
    view->orthographicSize = 5;
    view->backgroundColor = engine::Color(0.05f, 0.05f, 0.08f, 1);

    auto* maker = engine::CreateGameObject("TrailerCaptions")->AddComponent<TrailerVideoCaptionsMaker>();
    constexpr float offscreen = 22;
    // The caption rides just above the beam; off screen, neither the beam's ball nor its strike shows.
    constexpr float beamY = -1.1f;
    // Positions are those of the beam's root, and the beam always reaches 16.5 to the right of it.
    // From -29 the tip is at -12.5; at rest the beam spans -9 to 7.5; on the right it spans 11 to
    // 27.5. The two waiting places are therefore not symmetrical.
    maker->BeamOffscreenposLeft = Mark("BeamOffscreenposLeft", {-9 - 20, beamY, 0});
    maker->BeamIn = Mark("BeamIn", {-9, beamY, 0});
    maker->BeamOffscreenposRight = Mark("BeamOffscreenposRight", {11, beamY, 0});
    // The text is anchored at its middle, so this distance has to cover half the view plus half of
    // the longest caption.
    maker->textOffscreenposLeft = Mark("textOffscreenposLeft", {-offscreen, 0, 0});
    maker->TextIn = Mark("TextIn", {0, 0, 0});
    maker->TextOffscreenposRight = Mark("TextOffscreenposRight", {offscreen, 0, 0});

    // The markers come first, because BuildBigBeam reads the left one. If no beam can be
    // instantiated, the captions still run alone, as Enter, Leave and Move skip what is not there.
    if (engine::GameObject* beamObject = engine::Instantiate(Prefabs().ZaptorBeam)) BuildBigBeam(*maker, *beamObject);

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
    // Hands over the builder itself, uncalled, under the name by which the scene is loaded.
    engine::SceneManager::Register(SceneName, BuildScene);
}
