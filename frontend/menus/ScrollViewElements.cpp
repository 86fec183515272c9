/*
 * Scrolls a list so that the entry that has just been selected is visible. ScrollToMeWhenSelected
 * notices the moment of selection and calls SnapTo on the scroller above it; SnapTo starts a
 * routine that waits for the end of the frame, measures the entry against the content and sets the
 * position computed by PositionFor.
 */
#include "frontend/menus/ScrollViewElements.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Mathf.h"
#include "engine/Routine.h"
#include "engine/Transform.h"

// Lines the element's lower edge up with the view's. For depth 700, height 60, view 480 and
// content 1000, y is 730 and the result is -270 / -520 = 0.52, which shows 250 to 730. Elements
// near the top come out above 1 and are clamped to it.
float GotoScrollViewElement::PositionFor(float depth, float elementHeight, float viewHeight, float contentHeight) {
    // Equal heights leave nothing to scroll and would divide by zero below.
    if (viewHeight == contentHeight) return 0;
    const float y = std::fabs(depth) + elementHeight / 2;
    return engine::Mathf::Clamp01((y - contentHeight) / (viewHeight - contentHeight));
}

void GotoScrollViewElement::SnapTo(engine::UIRect& element) {
    StartRoutine(SnapAtEndOfFrame(&element));
}

// Takes a handle because the element may be destroyed during the wait. The pointers are fetched
// only after the wait for the same reason.
engine::Routine GotoScrollViewElement::SnapAtEndOfFrame(engine::Handle<engine::UIRect> element) {
    co_await engine::EndOfFrame();
    engine::ScrollView* view = scrollRect.get();
    const engine::UIRect* content = Content.get();
    const engine::UIRect* shown = element.get();
    const auto* viewRect = view ? view->GetComponent<engine::UIRect>() : nullptr;
    if (!view || !content || !shown || !viewRect) co_return;
    // The element's distance below the content's top edge.
    const float top = content->transform().position().y + content->size.y * (1 - content->pivot.y);
    // Negative for an element below the top, since y grows upwards; PositionFor takes the absolute
    // value.
    const float depth = shown->transform().position().y - top;
    view->SetVerticalNormalizedPosition(PositionFor(depth, shown->size.y, viewRect->size.y, content->size.y));
}

void ScrollToMeWhenSelected::Update() {
    const auto* control = GetComponent<engine::Selectable>();
    const bool selected = control && control->isSelected();
    // Acts only on the change to selected. Snapping on each frame would fight a user who scrolls
    // while the entry stays selected.
    if (selected && !wasSelected_) {
        // The search runs only while no scroller is set and its result is kept, so later
        // selections skip the walk.
        if (!ScrollViewGoto)
            for (engine::Transform* t = transform().parent(); t && !ScrollViewGoto; t = t->parent())
                ScrollViewGoto = t->gameObject()->GetComponent<GotoScrollViewElement>();
        if (!Parent) Parent = GetComponent<engine::UIRect>();
        if (GotoScrollViewElement* scroll = ScrollViewGoto.get())
            if (engine::UIRect* parent = Parent.get()) scroll->SnapTo(*parent);
    }
    wasSelected_ = selected;
}
