#include "match/InMatchDisplay.h"

#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "match/DisplayNames.h"
#include "match/DisplayScore.h"

namespace {

engine::Text* ScoreLabel(engine::GameObject& parent, float x) {
    engine::GameObject* object = engine::CreateGameObject("Score", &parent.transform());
    object->transform().SetPosition({x, engine::Screen::height() - InMatchDisplay::ScoreTop, 0});
    object->AddComponent<engine::UIRect>()->size = {200, 60};
    auto* label = object->AddComponent<engine::Text>();
    label->fontSize = InMatchDisplay::ScoreFontSize;
    label->alignment = engine::TextAnchor::MiddleCenter;
    return label;
}

}  // namespace

void InMatchDisplay::Build() {
    engine::GameObject* display = engine::CreateGameObject("InMatchDisplay");
    display->AddComponent<DisplayNames>();
    auto* scores = display->AddComponent<DisplayScore>();
    const float width = static_cast<float>(engine::Screen::width());
    scores->Scores = {ScoreLabel(*display, ScoreInset), ScoreLabel(*display, width - ScoreInset)};
}
