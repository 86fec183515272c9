#include "match/InMatchDisplay.h"

#include <cstddef>

#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "match/ArenaRefs.h"
#include "match/DisplayNames.h"
#include "match/DisplayScore.h"

namespace {

engine::Text* ScoreLabel(engine::GameObject& parent) {
    engine::GameObject* object = engine::CreateGameObject("Score", &parent.transform());
    object->AddComponent<engine::UIRect>()->size = {200, 60};
    auto* label = object->AddComponent<engine::Text>();
    label->fontSize = InMatchDisplay::ScoreFontSize;
    label->alignment = engine::TextAnchor::MiddleCenter;
    return label;
}

// Puts each team's score over its own frame once the arena knows whether its map is mirrored
// (team 1 then plays on the right).
class ScoreSides : public engine::Component {
public:
    engine::Handle<DisplayScore> Scores;

protected:
    void Start() override {
        const DisplayScore* scores = Scores.get();
        if (!scores) return;
        const bool mirrored = ArenaRefs::Instance && ArenaRefs::Instance->MapMirrored;
        const float width = static_cast<float>(engine::Screen::width());
        for (std::size_t i = 0; i < scores->Scores.size(); ++i) {
            engine::Text* label = scores->Scores[i].get();
            if (!label) continue;
            const bool left = (i == 0) != mirrored;
            label->transform().SetPosition(
                {left ? InMatchDisplay::ScoreInset : width - InMatchDisplay::ScoreInset,
                 engine::Screen::height() - InMatchDisplay::ScoreTop, 0});
        }
    }
};

}  // namespace

void InMatchDisplay::Build() {
    engine::GameObject* display = engine::CreateGameObject("InMatchDisplay");
    display->AddComponent<DisplayNames>();
    auto* scores = display->AddComponent<DisplayScore>();
    scores->Scores = {ScoreLabel(*display), ScoreLabel(*display)};
    display->AddComponent<ScoreSides>()->Scores = scores;
}
