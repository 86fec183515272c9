/*
 * Holds the widgets' reactions to the events the EventSystem sends. User actions check
 * IsInteractable, while the setters that game code calls do not. Those setters constrain the
 * value, return early if nothing changes, store it and only then invoke the listeners, so a
 * listener reads the new state and setting the same value again ends there. Selection itself lives
 * in the EventSystem; widgets only ask for it or hand it on.
 */
#include "engine/UISelectables.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/UIElements.h"
#include "engine/UIEventSystem.h"
#include "engine/World.h"

namespace engine {

bool Selectable::IsInteractable() const {
    return interactable && isActiveAndEnabled() && CanvasGroup::AllowsInteraction(*gameObject());
}

bool Selectable::isSelected() const {
    const EventSystem* events = EventSystem::current();
    return events && events->currentSelectedGameObject() == gameObject();
}

void Selectable::Select() {
    // Without an enabled EventSystem there is nowhere to keep a selection, and the call does
    // nothing.
    if (EventSystem* events = EventSystem::current()) events->SetSelectedGameObject(gameObject());
}

// Looks one step only: a neighbour that is not interactable blocks the move, and the search does
// not go on to the one behind it.
Selectable* Selectable::FindSelectable(MoveDirection direction) const {
    const Handle<Selectable>* next = nullptr;
    switch (direction) {
        case MoveDirection::Up:
            next = &navigation.up;
            break;
        case MoveDirection::Down:
            next = &navigation.down;
            break;
        case MoveDirection::Left:
            next = &navigation.left;
            break;
        case MoveDirection::Right:
            next = &navigation.right;
            break;
        case MoveDirection::None:
            return nullptr;
    }
    Selectable* found = next->get();
    return found && found->IsInteractable() ? found : nullptr;
}

void Selectable::OnMove(MoveDirection direction) {
    if (Selectable* next = FindSelectable(direction)) next->Select();
}

void Button::Press() {
    if (IsInteractable()) onClick.Invoke();
}

void Toggle::SetIsOn(bool on) {
    if (on == isOn_) return;
    isOn_ = on;
    onValueChanged.Invoke(on);
}

void Toggle::OnPointerClick() {
    if (IsInteractable()) SetIsOn(!isOn_);
}

void Toggle::OnSubmit() {
    OnPointerClick();
}

float Slider::Constrain(float value) const {
    // The ends may be given in either order, but std::clamp needs low <= high.
    const float low = std::min(minValue, maxValue), high = std::max(minValue, maxValue);
    value = std::clamp(value, low, high);
    return wholeNumbers ? Mathf::Round(value) : value;
}

void Slider::SetValueWithoutNotify(float value) {
    value_ = Constrain(value);
}

void Slider::SetValue(float value) {
    const float constrained = Constrain(value);
    if (constrained == value_) return;
    value_ = constrained;
    onValueChanged.Invoke(value_);
}

float Slider::normalizedValue() const {
    // Equal ends leave no range to divide by, so the result is 0.
    return maxValue != minValue ? Mathf::InverseLerp(minValue, maxValue, value_) : 0;
}

void Slider::OnMove(MoveDirection direction) {
    if (direction != MoveDirection::Left && direction != MoveDirection::Right) {
        Selectable::OnMove(direction);
        return;
    }
    // For a range of 0 to 10 the step is 1. With minValue 10 and maxValue 0 it is -1, so Right
    // still moves towards maxValue.
    const float step = wholeNumbers ? 1.0f : (maxValue - minValue) * 0.1f;
    SetValue(value_ + (direction == MoveDirection::Right ? step : -step));
}

void Slider::SetFromPointer(Vector2 at) {
    const UIRect* box = GetComponent<UIRect>();
    if (!box || !IsInteractable() || box->size.x <= 0) return;
    const Rect area = box->screenRect();
    // For a box at x 100 and 200 wide, a pointer at 150 gives 0.25. A drag may run past either
    // edge; SetNormalizedValue clamps it to the ends.
    SetNormalizedValue((at.x - area.x) / area.width);
}

int Dropdown::Constrain(int index) const {
    // With five options, index 9 becomes 4. The empty case comes first because clamping to an
    // upper end of -1 is undefined.
    return options.empty() ? 0 : std::clamp(index, 0, static_cast<int>(options.size()) - 1);
}

void Dropdown::SetValueWithoutNotify(int index) {
    value_ = Constrain(index);
}

void Dropdown::SetValue(int index) {
    const int constrained = Constrain(index);
    if (constrained == value_) return;
    value_ = constrained;
    onValueChanged.Invoke(value_);
}

std::string Dropdown::captionText() const {
    // Constrained again on reading, because options is public and may have shrunk since: a stored
    // 4 with three options left shows the last one.
    const int index = Constrain(value_);
    return options.empty() ? std::string() : options[static_cast<std::size_t>(index)];
}

namespace {
std::size_t CodePoints(const std::string& text) {
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}
// Drops the trailing continuation bytes, then the byte that leads them, so a multi-byte character
// goes as a whole and the text stays valid UTF-8.
void PopCodePoint(std::string& text) {
    while (!text.empty() && (text.back() & 0xC0) == 0x80) text.pop_back();
    if (!text.empty()) text.pop_back();
}
}  // namespace

bool InputField::AnyFocused() {
    for (const InputField* field : FindObjectsOfType<InputField>())
        if (field->isFocused()) return true;
    return false;
}

// Cuts from the end, so typing into a full field gives the old text back and SetText reports no
// change.
std::string InputField::Limited(std::string text) const {
    if (characterLimit > 0)
        while (CodePoints(text) > static_cast<std::size_t>(characterLimit)) PopCodePoint(text);
    return text;
}

void InputField::SetText(std::string text) {
    text = Limited(std::move(text));
    if (text == text_) return;
    text_ = std::move(text);
    onValueChanged.Invoke(text_);
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Cleared before the listeners run, so one that ends the edit again, perhaps by moving the
    // selection, does not trigger a second onEndEdit.
    focused_ = false;
    onEndEdit.Invoke(text_);
}

void InputField::OnDeselect() {
    DeactivateInputField();
}

void InputField::Update() {
    if (!focused_) return;
    // A field that stops being interactable while typing ends its edit and ignores this frame's
    // keys.
    if (!IsInteractable()) {
        DeactivateInputField();
        return;
    }
    const bool erase = Input::GetKeyDown(KeyCode::Backspace);
    if (erase || !Input::inputString().empty()) {
        // Edits a copy, so Backspace and typed characters of one frame reach the listeners as a
        // single change.
        std::string edited = text_;
        if (erase) PopCodePoint(edited);
        for (const char c : Input::inputString())
            if (c != '\n' && c != '\r' && c != '\b') edited += c;
        SetText(std::move(edited));
    }
    // Comes after the edit, so onEndEdit hears characters typed in the same frame as Return.
    if (Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::KeypadEnter)) DeactivateInputField();
}

}  // namespace engine
