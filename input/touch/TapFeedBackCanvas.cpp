/*
 * Puts a tinted mark where a tap landed and animates it away. ShowFeedBack creates the mark under
 * the current canvas; from then on its TapMark runs alone, without the canvas keeping track of it.
 */
#include "input/touch/TapFeedBackCanvas.h"

#include <algorithm>

#include "core/References.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/UIElements.h"
#include "engine/World.h"

void TapFeedBackCanvas::ShowFeedBack(engine::Vector2 screenPos) {
    TapFeedBackCanvas* canvas = Instance.get();
    if (!canvas) return;
    engine::GameObject* mark =
        engine::Instantiate(canvas->Feedback, {screenPos.x, screenPos.y, 0}, {}, &canvas->transform());
    if (!mark) return;
    if (auto* image = mark->GetComponent<engine::Image>(); image && Refs::Ref) {
        // The palette supplies only the hue; the template's own transparency is kept, since
        // TapMark fades from it.
        const float alpha = image->color.a;
        image->color = Refs::Ref->CurrentLocalColor().HighLightColour;
        image->color.a = alpha;
    }
}

void TapFeedBackCanvas::OnDestroy() {
    if (Instance.get() == this) Instance = nullptr;
}

void TapMark::Start() {
    startScale_ = transform().localScale();
    if (const auto* image = GetComponent<engine::Image>()) startAlpha_ = image->color.a;
}

void TapMark::Update() {
    age_ += engine::Time::deltaTime();
    // With the default values, 0.2 seconds gives 0.5: scale 1.25 and half the starting alpha. A
    // Lifetime of zero or less finishes at the first update.
    const float through = Lifetime > 0 ? std::min(age_ / Lifetime, 1.0f) : 1.0f;
    transform().SetLocalScale(startScale_ * (1 + GrowBy * through));
    if (auto* image = GetComponent<engine::Image>()) image->color.a = startAlpha_ * (1 - through);
    if (through >= 1) engine::Destroy(gameObject());
}
