/*
 * Keeps a scroll offset and lays out rows of differing heights from it. Key moves and the wheel
 * change only the offset; LateUpdate places the rows afterwards, so it works with that frame's
 * input.
 */
#include "frontend/credits/ScrollList.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Transform.h"
#include "engine/UIElements.h"

namespace {

float HeightOf(const engine::GameObject& row) {
    const auto* rect = row.GetComponent<engine::UIRect>();
    return rect ? rect->size.y : 0;
}

}  // namespace

void ScrollList::OnMove(engine::MoveDirection direction) {
    if (direction == engine::MoveDirection::Up) return ScrollBy(-Step);
    if (direction == engine::MoveDirection::Down) return ScrollBy(Step);
    Selectable::OnMove(direction);
}

void ScrollList::Update() {
    const float wheel = engine::Input::mouseScrollDelta().y;
    // A positive wheel delta lowers the offset, as Up does.
    if (wheel != 0) ScrollBy(-wheel * Step);
}

float ScrollList::ContentHeight() const {
    const engine::GameObject* content = Content.get();
    float height = 0;
    if (content)
        for (const engine::Transform* child : content->transform().children()) height += HeightOf(*child->gameObject());
    return height;
}

void ScrollList::ScrollBy(float pixels) {
    // Rows totalling 680 in a window of 400 allow offsets from 0 to 280. The inner max keeps the
    // upper bound from going below 0 for short lists, since std::clamp needs ordered bounds.
    offset_ = std::clamp(offset_ + pixels, 0.0f, std::max(0.0f, ContentHeight() - WindowHeight));
}

void ScrollList::LateUpdate() {
    engine::GameObject* content = Content.get();
    if (!content) return;
    float y = -offset_;
    for (engine::Transform* child : content->transform().children()) {
        engine::GameObject& row = *child->gameObject();
        const float height = HeightOf(row);
        child->SetLocalPosition({0, y - height / 2, 0});
        row.SetActive(y <= 0 && y - height >= -WindowHeight);
        y -= height;
    }
}
