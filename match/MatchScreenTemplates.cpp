#include "match/MatchScreenTemplates.h"

#include "arena/art/MaterialColourers.h"
#include "arena/zaptor/ZaptorBeam.h"
#include "arena/zaptor/ZaptorTemplates.h"
#include "core/Prefabs.h"
#include "core/Tools.h"
#include "engine/AudioSource.h"
#include "engine/Renderer.h"
#include "engine/RendererFigures.h"
#include "engine/Templates.h"
#include "engine/World.h"
#include "match/AllCharactersForMenu.h"
#include "match/NewKruvWinLose.h"
#include "match/VersusRig.h"
#include "match/VersusScreen.h"
#include "match/WinLoseMenuHandler.h"

namespace {

// Each side's centre lies this far left or right of the screen's centre, in world units.
constexpr float SideOffset = 4;
// The sides' characters stand this high above the screen's centre.
constexpr float CharacterHeight = 3.1f;

// The tick stays hidden until its player first asks for a rematch or leaves.
Rematch* BuildTick(engine::GameObject& side) {
    engine::GameObject* object = engine::CreateGameObject("Rematch", &side.transform());
    auto* tick = object->AddComponent<Rematch>();
    tick->Hey = object->AddComponent<engine::AudioSource>();
    auto* pop = object->AddComponent<Scaler>();
    // Swells by half and settles back where it was.
    pop->Curve = [](float t) { return Tools::Curve(engine::Mathf::PingPong(2 * t, 1)); };
    pop->Magnitude = 0.5f;
    tick->_Scaler = pop;
    tick->RematchReadyTxt = engine::CreateGameObject("Ready", &object->transform());
    engine::GameObject* gone = engine::CreateGameObject("Gone", &object->transform());
    gone->SetActive(false);
    tick->IveGoneTxt = gone;
    object->SetActive(false);
    return tick;
}

// A tall banner behind the side, from just under its score to above its character.
KruvUnlitColor* BuildBanner(engine::GameObject& side) {
    engine::GameObject* object = engine::CreateGameObject("Banner", &side.transform());
    object->transform().SetLocalPosition({0, 0.9f, 0});
    object->transform().SetLocalScale({3.8f, 6.6f, 1});
    auto* mesh = object->AddComponent<engine::MeshRenderer>();
    mesh->mesh = "Banner";
    mesh->sortingLayerName = "ultraontop";
    mesh->sortingOrder = -1;
    auto* banner = object->AddComponent<KruvUnlitColor>();
    banner->Mesh = mesh;
    return banner;
}

// x is the side's offset from the screen's centre; under its character its labels stack name
// over user over score.
WinLoseAnimationParticipant* BuildSide(const char* name, engine::GameObject& screen, float x) {
    engine::GameObject* object = engine::CreateGameObject(name, &screen.transform());
    object->transform().SetLocalPosition({x, 0, 0});
    auto* side = object->AddComponent<WinLoseAnimationParticipant>();
    side->Banner = BuildBanner(*object);
    side->Characters = AllCharactersForMenu::AddTo(*object, 1.7f);
    side->Characters->transform().SetLocalPosition({0, CharacterHeight, 0});
    side->CharacterName = MatchScreenTemplates::Label("CharacterName", *object, 1.6f, 1);
    side->UserName = MatchScreenTemplates::Label("UserName", *object, 0.6f, 0.6f);
    side->Score = MatchScreenTemplates::Label("Score", *object, -1, 2);
    side->RematchReady = BuildTick(*object);
    // As the screen opens the character rises into place and the score pops up.
    VersusRig& rig = VersusRig::AddTo(*object);
    rig.PinTo(*side->Characters->gameObject(), "Character", {{0, CharacterHeight - 1.2f}},
              {{0, CharacterHeight}}, false, false);
    const engine::Vector2 score(side->Score->transform().localPosition());
    rig.PinTo(*side->Score->gameObject(), "Score", {score, 90, {0, 0}}, {score}, false, true);
    return side;
}


// The winner's beam runs from its character to the loser's, under the banners.
KruvZaptorBeam& BuildBeam(engine::GameObject& screen) {
    engine::GameObject* object = engine::CreateGameObject("Zaptor", &screen.transform());
    object->transform().SetLocalPosition({0, CharacterHeight, 0});
    object->transform().SetLocalScale({2 * SideOffset, 0.4f, 1});
    KruvZaptorBeam& beam = ZaptorTemplates::AddBeamPair(*object, "ultraontop");
    for (engine::MeshRenderer* mesh : {beam.Glow.get(), beam.MainBeam.get()}) mesh->sortingOrder -= 3;
    return beam;
}

void BuildWinLose(engine::GameObject& root) {
    auto* screen = root.AddComponent<NewKruvWinLose>();
    screen->Zaptor = &BuildBeam(root);
    // The beam swings level as it grows out from the middle to its full reach.
    engine::Transform& beam = screen->Zaptor->transform();
    const VersusRig::Pose rest{engine::Vector2(beam.localPosition()), 90, engine::Vector2(beam.localScale())};
    VersusRig::AddTo(root).PinTo(*screen->Zaptor->gameObject(), "Beam", {rest.position, 70, {0, rest.scale.y}},
                                 rest, true, true);
    screen->Winner = BuildSide("Winner", root, -SideOffset);
    screen->Loser = BuildSide("Loser", root, SideOffset);
}

void BuildWinLoseMenu(engine::GameObject& root) {
    root.AddComponent<WinLoseMenuHandler>()->MenuParent =
        engine::CreateGameObject("MenuParent", &root.transform());
}

}  // namespace

engine::TextMesh* MatchScreenTemplates::Label(const char* name, engine::GameObject& parent, float y, float height) {
    engine::GameObject* object = engine::CreateGameObject(name, &parent.transform());
    object->transform().SetLocalPosition({0, y, 0});
    auto* label = object->AddComponent<engine::TextMesh>();
    label->anchor = engine::TextAnchor::MiddleCenter;
    label->fontSize = 100;
    label->characterSize = height / 10;
    label->sortingLayerName = "ultraontop";
    return label;
}

void MatchScreenTemplates::Register() {
    const Prefabs names;
    engine::Templates::Register(names.Versus, newVS::Build);
    engine::Templates::Register(names.NewWinLose, BuildWinLose);
    engine::Templates::Register(names.WinLoseMenu, BuildWinLoseMenu);
}
