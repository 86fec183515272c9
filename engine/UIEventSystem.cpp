/*
 * Each Update turns the input source's state into events in two passes. The pointer pass raycasts
 * the live boxes, climbs from the hit object to a PointerTarget, and settles hover, press, drag
 * and release against handles kept between frames. The navigation pass, when switched on, then
 * works on the selection, which a press in the first pass may have just changed. Handlers can run
 * game code, so handles are tested again before a later event uses them.
 */
#include "engine/UIEventSystem.h"

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/UIElements.h"

namespace engine {

namespace {

int Depth(const Transform* t) {
    int depth = 0;
    for (; t->parent(); t = t->parent()) ++depth;
    return depth;
}

std::size_t SiblingIndex(const Transform* t) {
    // Needs a parent, so DrawsAfter settles roots by creation order before it gets here.
    const auto& siblings = t->parent()->children();
    return static_cast<std::size_t>(std::find(siblings.begin(), siblings.end(), t) - siblings.begin());
}

// Later in the hierarchy draws on top: roots in creation order, children after their parent and
// in sibling order.
bool DrawsAfter(const Transform* a, const Transform* b) {
    // The deeper side climbs to the other's level first. With a at depth 3 and b at depth 1, x
    // climbs two steps and y none; if they then meet, b is an ancestor of a, and a draws on top.
    // An object compared with itself gives false.
    const int depthA = Depth(a), depthB = Depth(b);
    const Transform* x = a;
    const Transform* y = b;
    for (int d = depthA; d > depthB; --d) x = x->parent();
    for (int d = depthB; d > depthA; --d) y = y->parent();
    if (x == y) return depthA > depthB;
    // Both sides are at equal depth here, so they reach a shared parent together, or both end as
    // roots with a null parent.
    while (x->parent() != y->parent()) {
        x = x->parent();
        y = y->parent();
    }
    if (!x->parent()) return x->gameObject()->creationOrder() > y->gameObject()->creationOrder();
    return SiblingIndex(x) > SiblingIndex(y);
}

// A graphic with raycastTarget set is enough even without a PointerTarget: such a panel wins the
// raycast and covers what lies behind it.
bool CatchesPointer(const GameObject& object) {
    for (const auto& c : object.components()) {
        if (!c->isActiveAndEnabled()) continue;
        if (const auto* graphic = dynamic_cast<const UIGraphic*>(c.get()); graphic && graphic->raycastTarget)
            return true;
        if (dynamic_cast<const PointerTarget*>(c.get())) return true;
    }
    return false;
}

// Climbing lets a label inside a button pass its hits to the button. A disabled target is passed
// over and the search goes on upwards.
PointerTarget* TargetOf(GameObject* hit) {
    for (Transform* t = hit ? &hit->transform() : nullptr; t; t = t->parent())
        for (const auto& c : t->gameObject()->components())
            if (auto* target = dynamic_cast<PointerTarget*>(c.get()); target && target->isActiveAndEnabled())
                return target;
    return nullptr;
}

const DefaultUIInput kDefaultInput;

}  // namespace

Vector2 DefaultUIInput::pointerPosition() const {
    return Input::mousePosition();
}
bool DefaultUIInput::pointerDown() const {
    return Input::GetMouseButtonDown(0);
}
bool DefaultUIInput::pointerHeld() const {
    return Input::GetMouseButton(0);
}
bool DefaultUIInput::pointerUp() const {
    return Input::GetMouseButtonUp(0);
}
bool DefaultUIInput::submit() const {
    return Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::KeypadEnter);
}
bool DefaultUIInput::cancel() const {
    return Input::GetKeyDown(KeyCode::Escape);
}

MoveDirection DefaultUIInput::move() const {
    if (Input::GetKeyDown(KeyCode::UpArrow)) return MoveDirection::Up;
    if (Input::GetKeyDown(KeyCode::DownArrow)) return MoveDirection::Down;
    if (Input::GetKeyDown(KeyCode::LeftArrow)) return MoveDirection::Left;
    if (Input::GetKeyDown(KeyCode::RightArrow)) return MoveDirection::Right;
    return MoveDirection::None;
}

const UIInputSource& EventSystem::input() const {
    if (source_) return *source_;
    return kDefaultInput;
}

void EventSystem::OnDisable() {
    // Another system may have been enabled since, and it must stay current.
    if (current_.get() == this) current_ = nullptr;
}

void EventSystem::SetSelectedGameObject(GameObject* object) {
    if (object == selected_.get()) return;
    Handle<GameObject> old = selected_;
    // Stored before either event, so a handler that asks for the selection already sees the new
    // one.
    selected_ = object;
    if (old)
        if (auto* s = old->GetComponent<Selectable>()) s->OnDeselect();
    // OnDeselect may have selected something else; the object is then no longer the selection and
    // gets no OnSelect.
    if (object && selected_.get() == object)
        if (auto* s = object->GetComponent<Selectable>()) s->OnSelect();
}

GameObject* EventSystem::RaycastAt(Vector2 screen) const {
    GameObject* best = nullptr;
    for (const UIRect* box : UIRect::Live()) {
        GameObject* object = box->gameObject();
        if (!box->screenRect().Contains(screen) || !CatchesPointer(*object) ||
            !CanvasGroup::AllowsRaycasts(*object) || !ShowsPoint(*object, screen))
            continue;
        // Keeping the topmost so far makes the result independent of the order of Live().
        if (!best || DrawsAfter(&object->transform(), &best->transform())) best = object;
    }
    return best;
}

bool EventSystem::IsPointerOverGameObject() const {
    return RaycastAt(input().pointerPosition()) != nullptr;
}

void EventSystem::Update() {
    // Events may change or destroy anything; everything kept across them is a handle.
    const UIInputSource& in = input();
    UpdatePointer(in);
    if (sendNavigationEvents) UpdateNavigation(in);
}

void EventSystem::UpdatePointer(const UIInputSource& in) {
    const Vector2 at = in.pointerPosition();
    const Handle<PointerTarget> target = TargetOf(RaycastAt(at));
    if (target != hovered_) {
        if (PointerTarget* old = hovered_.get()) old->OnPointerExit();
        hovered_ = target;
        if (target) target->OnPointerEnter();
    }
    if (in.pointerDown()) {
        pressed_ = target;
        auto* selectable = dynamic_cast<Selectable*>(target.get());
        // A press on empty space, or on something that cannot be selected, clears the selection.
        SetSelectedGameObject(selectable && selectable->IsInteractable() ? selectable->gameObject()
                                                                         : nullptr);
        if (target) target->OnPointerDown(at);
    } else if (in.pointerHeld() && pressed_) {
        // Skipped on the frame of the press itself. The drag goes to the pressed target even when
        // the pointer has left it.
        pressed_->OnPointerDrag(at);
    }
    if (in.pointerUp() && pressed_) {
        // pressed_ is emptied before the handlers run. Released over another target, the pressed
        // one gets OnPointerUp but no click.
        const Handle<PointerTarget> released = std::exchange(pressed_, nullptr);
        released->OnPointerUp();
        if (released == target && released) released->OnPointerClick();
    }
}

void EventSystem::UpdateNavigation(const UIInputSource& in) {
    const MoveDirection direction = in.move();
    const bool submit = in.submit(), cancel = in.cancel();
    if (direction == MoveDirection::None && !submit && !cancel) return;
    GameObject* selected = selected_.get();
    Handle<Selectable> widget = selected ? selected->GetComponent<Selectable>() : nullptr;
    if (!widget || !widget->IsInteractable()) return;
    if (direction != MoveDirection::None) widget->OnMove(direction);
    // Submit and cancel go to the widget that was selected when this pass began, even if its
    // OnMove has moved the selection on.
    if (submit && widget) widget->OnSubmit();
    if (cancel && widget) widget->OnCancel();
}

}  // namespace engine
