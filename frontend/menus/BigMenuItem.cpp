/*
 * Lets key and pad input drive a panel by handing each direction and the action to whichever
 * control the event system has selected. Start puts the selection on Starter, and from then on the
 * current place is read back from the event system at each press. Navigate puts a lost selection
 * back on Starter.
 */
#include "frontend/menus/BigMenuItem.h"

#include "engine/GameObject.h"
#include "engine/UIEventSystem.h"

namespace {

engine::MoveDirection ToMove(Direction dir) {
    switch (dir) {
        case Direction::Up: return engine::MoveDirection::Up;
        case Direction::Down: return engine::MoveDirection::Down;
        case Direction::Left: return engine::MoveDirection::Left;
        case Direction::Right: return engine::MoveDirection::Right;
    }
    return engine::MoveDirection::None;
}

// Null when there is no event system, when nothing is selected, or when the selected object
// carries no Selectable; callers treat the three alike.
engine::Selectable* SelectedControl() {
    engine::EventSystem* events = engine::EventSystem::current();
    engine::GameObject* selected = events ? events->currentSelectedGameObject() : nullptr;
    return selected ? selected->GetComponent<engine::Selectable>() : nullptr;
}

}  // namespace

void BigMenuItem::Start() {
    if (engine::Selectable* first = Starter.get()) Navigatetothis(first);
}

void BigMenuItem::Navigatetothis(engine::Selectable* target) {
    engine::EventSystem* events = engine::EventSystem::current();
    if (events && target) events->SetSelectedGameObject(target->gameObject());
}

void BigMenuItem::Navigate(Direction dir) {
    if (!NavigationOn) return;
    engine::Selectable* selected = SelectedControl();
    // The same press then moves on from Starter, so Down with nothing selected goes to Starter's
    // lower neighbour rather than stopping on Starter.
    if (!selected) {
        Navigatetothis(Starter.get());
        selected = Starter.get();
    }
    if (!selected || dynamic_cast<engine::InputField*>(selected)) return;
    // The control moves the selection to its neighbour; a slider steps its value left and right.
    selected->OnMove(ToMove(dir));
}

bool BigMenuItem::Activate() {
    // A button is pressed, a toggle flips, a text field takes the typing.
    if (engine::Selectable* selected = SelectedControl()) selected->OnSubmit();
    return false;
}
