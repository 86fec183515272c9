#pragma once
// Widgets the player selects and works: buttons, toggles, sliders, drop-downs and input fields.
// Each can be reached by explicit navigation neighbours and by the pointer; the EventSystem sends
// them pointer, move, submit and cancel events.

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Mathf.h"

namespace engine {

enum class MoveDirection { None, Up, Down, Left, Right };

// Listeners of a widget's event, called in the order they were added.
template <class... Args>
class UIEvent {
public:
    void AddListener(std::function<void(Args...)> listener) { listeners_.push_back(std::move(listener)); }
    void RemoveAllListeners() { listeners_.clear(); }
    std::size_t listenerCount() const { return listeners_.size(); }
    void Invoke(Args... args) const {
        // By index: a listener may add another.
        for (std::size_t i = 0; i < listeners_.size(); ++i) listeners_[i](args...);
    }

private:
    std::vector<std::function<void(Args...)>> listeners_;
};

// Receives the pointer's events. The EventSystem finds the topmost UI box under the pointer and
// sends them to the nearest PointerTarget on that object or above it.
class PointerTarget : public Component {
public:
    virtual void OnPointerEnter() {}
    virtual void OnPointerExit() {}
    virtual void OnPointerDown(Vector2) {}
    // Each frame while pressed on this target, with the pointer where it is now.
    virtual void OnPointerDrag(Vector2) {}
    virtual void OnPointerUp() {}
    // Released over the same target it was pressed on.
    virtual void OnPointerClick() {}
};

class Selectable : public PointerTarget {
public:
    bool interactable = true;
    struct Navigation {
        Handle<Selectable> up, down, left, right;
    } navigation;

    // interactable, live, and allowed by every canvas group above.
    bool IsInteractable() const;
    bool isSelected() const;
    // Makes it the EventSystem's selection.
    void Select();
    // The neighbour in that direction when it can take the selection.
    Selectable* FindSelectable(MoveDirection direction) const;

    virtual void OnSelect() {}
    virtual void OnDeselect() {}
    // Moves the selection to the neighbour; sliders use left and right themselves.
    virtual void OnMove(MoveDirection direction);
    virtual void OnSubmit() {}
    virtual void OnCancel() {}
};

class Button : public Selectable {
public:
    UIEvent<> onClick;

    // What a click or submit does: onClick when interactable.
    void Press();
    void OnPointerClick() override { Press(); }
    void OnSubmit() override { Press(); }
};

class Toggle : public Selectable {
public:
    UIEvent<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on) { isOn_ = on; }
    void OnPointerClick() override;
    void OnSubmit() override;

private:
    bool isOn_ = false;
};

class Slider : public Selectable {
public:
    UIEvent<float> onValueChanged;
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;

    float value() const { return value_; }
    // Clamped to the range (and rounded with wholeNumbers); listeners hear only real changes.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float normalizedValue() const;
    void SetNormalizedValue(float t) { SetValue(minValue + (maxValue - minValue) * Mathf::Clamp01(t)); }

    // Left and right step the value (one whole number, or a tenth of the range).
    void OnMove(MoveDirection direction) override;
    void OnPointerDown(Vector2 at) override { SetFromPointer(at); }
    void OnPointerDrag(Vector2 at) override { SetFromPointer(at); }

private:
    float Constrain(float value) const;
    void SetFromPointer(Vector2 at);
    float value_ = 0;
};

class Dropdown : public Selectable {
public:
    UIEvent<int> onValueChanged;
    std::vector<std::string> options;

    int value() const { return value_; }
    // Clamped to the options; listeners hear only real changes.
    void SetValue(int index);
    void SetValueWithoutNotify(int index);
    // The chosen option's text; empty without options.
    std::string captionText() const;

private:
    int Constrain(int index) const;
    int value_ = 0;
};

// Takes typed text while focused: Backspace removes the last character, Return ends the edit.
class InputField : public Selectable {
public:
    UIEvent<const std::string&> onValueChanged;
    UIEvent<const std::string&> onEndEdit;
    // In characters; 0 for no limit.
    int characterLimit = 0;

    const std::string& text() const { return text_; }
    void SetText(std::string text);
    bool isFocused() const { return focused_; }
    // Some live field has the focus: keys go to typing, not to shortcuts.
    static bool AnyFocused();
    void ActivateInputField() { focused_ = IsInteractable(); }
    // Ends the edit: onEndEdit hears the text.
    void DeactivateInputField();

    void OnPointerClick() override { ActivateInputField(); }
    void OnSubmit() override { ActivateInputField(); }
    void OnDeselect() override;

protected:
    void Update() override;

private:
    std::string Limited(std::string text) const;
    std::string text_;
    bool focused_ = false;
};

}  // namespace engine
