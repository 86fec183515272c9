/*
 * Computes screen boxes, text widths, inherited group settings, scroll placement and clipping for
 * UI objects. Group settings and clipping are worked out on demand by walking up the transform
 * parents, so they need no update when the hierarchy changes. Scrolling is split in two: Update
 * turns the wheel into a normalized position, and LateUpdate places the content from it. Enabling
 * and disabling boxes maintains the shared list of live ones.
 */
#include "engine/UIElements.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Transform.h"

namespace engine {

Rect UIRect::screenRect() const {
    const Vector3 at = transform().position();
    // With a centred pivot and a size of 100 by 30, an object at (400, 300) has its bottom left
    // corner at (350, 285).
    return {at.x - pivot.x * size.x, at.y - pivot.y * size.y, size.x, size.y};
}

void UIRect::OnEnable() {
    liveIndex_ = live_.size();
    live_.push_back(this);
}

// Fills the gap with the last entry, so removal takes constant time but changes the list order. It
// relies on liveIndex_, so each call must follow an OnEnable.
void UIRect::OnDisable() {
    live_[liveIndex_] = live_.back();
    live_[liveIndex_]->liveIndex_ = liveIndex_;
    live_.pop_back();
}

std::vector<TextRun> Text::Runs() const {
    if (!richText) return {{text, color}};
    return ParseRichText(text, color);
}

std::string Text::shownText() const {
    return richText ? StripRichText(text) : text;
}

float Text::preferredWidth() const {
    const std::string shown = shownText();
    float widest = 0;
    std::size_t start = 0;
    // The <= lets empty text, and the empty line after a final newline, be measured too; start
    // passes size() once the last line is done.
    while (start <= shown.size()) {
        const std::size_t end = std::min(shown.find('\n', start), shown.size());
        widest =
            std::max(widest, MeasureTextWidth(std::string_view(shown).substr(start, end - start), fontSize));
        start = end + 1;
    }
    return widest;
}

namespace {
// Walks the groups from the object up, stopping after one that ignores its parents.
template <class F>
void ForEachGroup(const GameObject& object, F&& visit) {
    for (const Transform* t = &object.transform(); t; t = t->parent()) {
        for (const auto& c : t->gameObject()->components()) {
            const auto* group = dynamic_cast<const CanvasGroup*>(c.get());
            // A disabled group is passed over entirely, its ignoreParentGroups included.
            if (!group || !group->isActiveAndEnabled()) continue;
            visit(*group);
            if (group->ignoreParentGroups) return;
        }
    }
}
}  // namespace

float CanvasGroup::EffectiveAlpha(const GameObject& object) {
    float alpha = 1;
    ForEachGroup(object, [&](const CanvasGroup& g) { alpha *= g.alpha; });
    return alpha;
}

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
    bool allowed = true;
    ForEachGroup(object, [&](const CanvasGroup& g) { allowed = allowed && g.interactable; });
    return allowed;
}

bool CanvasGroup::AllowsRaycasts(const GameObject& object) {
    bool allowed = true;
    ForEachGroup(object, [&](const CanvasGroup& g) { allowed = allowed && g.blocksRaycasts; });
    return allowed;
}

void ScrollView::SetVerticalNormalizedPosition(float value) {
    position_.y = Mathf::Clamp01(value);
}
void ScrollView::SetHorizontalNormalizedPosition(float value) {
    position_.x = Mathf::Clamp01(value);
}

void ScrollView::UpdateContentPosition() {
    const auto* view = GetComponent<UIRect>();
    GameObject* moved = content.get();
    const auto* box = moved ? moved->GetComponent<UIRect>() : nullptr;
    if (!view || !box) return;
    Vector3 at = moved->transform().localPosition();
    if (vertical) {
        // The content's top at the view's top, raised by the part scrolled past.
        const float hidden = std::max(0.0f, box->size.y - view->size.y);
        // With centred pivots, a view 100 high and content 300 high, hidden is 200. Position 1
        // gives y = 50 - 150 = -100, which levels the tops; position 0 gives 100, which levels the
        // bottoms.
        at.y = view->size.y * (1 - view->pivot.y) - box->size.y * (1 - box->pivot.y) + hidden * (1 - position_.y);
    }
    if (horizontal) {
        const float hidden = std::max(0.0f, box->size.x - view->size.x);
        at.x = -view->size.x * view->pivot.x + box->size.x * box->pivot.x - hidden * position_.x;
    }
    moved->transform().SetLocalPosition(at);
}

// With 200 pixels hidden and a sensitivity of 40, one notch moves the position by 0.2. The strict
// size tests keep the divisor above zero, and the setters clamp at the ends.
void ScrollView::Update() {
    const Vector2 wheel = Input::mouseScrollDelta();
    const auto* view = GetComponent<UIRect>();
    const GameObject* moved = content.get();
    const auto* box = moved ? moved->GetComponent<UIRect>() : nullptr;
    if ((wheel.x == 0 && wheel.y == 0) || !view || !box || !view->screenRect().Contains(Input::mousePosition()))
        return;
    // A notch up shows what lies above.
    if (vertical && box->size.y > view->size.y)
        SetVerticalNormalizedPosition(position_.y + wheel.y * scrollSensitivity / (box->size.y - view->size.y));
    if (horizontal && box->size.x > view->size.x)
        SetHorizontalNormalizedPosition(position_.x + wheel.x * scrollSensitivity / (box->size.x - view->size.x));
}

const UIRect* ClippingBox(const GameObject& object) {
    const Component* clipper = object.GetComponent<ScrollView>();
    // A disabled scroll view does not rule out clipping: a mask on the same object may still
    // apply.
    if (!clipper || !clipper->isActiveAndEnabled()) clipper = object.GetComponent<RectMask>();
    return clipper && clipper->isActiveAndEnabled() ? object.GetComponent<UIRect>() : nullptr;
}

bool ShowsPoint(const GameObject& object, Vector2 screen) {
    for (const Transform* t = object.transform().parent(); t; t = t->parent())
        if (const UIRect* box = ClippingBox(*t->gameObject()); box && !box->screenRect().Contains(screen)) return false;
    return true;
}

}  // namespace engine
