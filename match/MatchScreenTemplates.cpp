#include "match/MatchScreenTemplates.h"

#include "core/Prefabs.h"
#include "engine/AudioSource.h"
#include "engine/RendererFigures.h"
#include "engine/Templates.h"
#include "engine/World.h"
#include "match/NewKruvWinLose.h"
#include "match/WinLoseMenuHandler.h"

namespace {

engine::TextMesh* Label(const char* name, engine::GameObject& parent) {
    return engine::CreateGameObject(name, &parent.transform())->AddComponent<engine::TextMesh>();
}

// The tick stays hidden until its player first asks for a rematch or leaves.
Rematch* BuildTick(engine::GameObject& side) {
    engine::GameObject* object = engine::CreateGameObject("Rematch", &side.transform());
    auto* tick = object->AddComponent<Rematch>();
    tick->Hey = object->AddComponent<engine::AudioSource>();
    tick->RematchReadyTxt = engine::CreateGameObject("Ready", &object->transform());
    engine::GameObject* gone = engine::CreateGameObject("Gone", &object->transform());
    gone->SetActive(false);
    tick->IveGoneTxt = gone;
    object->SetActive(false);
    return tick;
}

WinLoseAnimationParticipant* BuildSide(const char* name, engine::GameObject& screen) {
    engine::GameObject* object = engine::CreateGameObject(name, &screen.transform());
    auto* side = object->AddComponent<WinLoseAnimationParticipant>();
    side->Score = Label("Score", *object);
    side->CharacterName = Label("CharacterName", *object);
    side->UserName = Label("UserName", *object);
    side->RematchReady = BuildTick(*object);
    return side;
}

void BuildWinLose(engine::GameObject& root) {
    auto* screen = root.AddComponent<NewKruvWinLose>();
    screen->Winner = BuildSide("Winner", root);
    screen->Loser = BuildSide("Loser", root);
}

void BuildWinLoseMenu(engine::GameObject& root) {
    root.AddComponent<WinLoseMenuHandler>()->MenuParent =
        engine::CreateGameObject("MenuParent", &root.transform());
}

}  // namespace

void MatchScreenTemplates::Register() {
    const Prefabs names;
    engine::Templates::Register(names.Versus, [](engine::GameObject&) {});
    engine::Templates::Register(names.NewWinLose, BuildWinLose);
    engine::Templates::Register(names.WinLoseMenu, BuildWinLoseMenu);
}
