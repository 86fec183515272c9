#pragma once
// Routes the player's pointer and menu input to the UI: hover, press, drag and click on the
// topmost box under the pointer, and move, submit and cancel to the selected widget. Its input
// comes from a source the game may replace (the menu control scheme drives the menus this way).

#include <memory>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Mathf.h"
#include "engine/UISelectables.h"

namespace engine {

class GameObject;

class UIInputSource {
public:
    virtual ~UIInputSource() = default;
    virtual Vector2 pointerPosition() const = 0;
    virtual bool pointerDown() const = 0;  // this frame
    virtual bool pointerHeld() const = 0;
    virtual bool pointerUp() const = 0;  // this frame
    virtual MoveDirection move() const = 0;
    virtual bool submit() const = 0;
    virtual bool cancel() const = 0;
};

// The mouse's primary button, the arrow keys, Return (or keypad Enter) and Escape.
class DefaultUIInput final : public UIInputSource {
public:
    Vector2 pointerPosition() const override;
    bool pointerDown() const override;
    bool pointerHeld() const override;
    bool pointerUp() const override;
    MoveDirection move() const override;
    bool submit() const override;
    bool cancel() const override;
};

class EventSystem : public Component {
public:
    // The most recently enabled one, or null.
    static EventSystem* current() { return current_.get(); }

    GameObject* currentSelectedGameObject() const { return selected_.get(); }
    // OnDeselect of the old selection, then OnSelect of the new one.
    void SetSelectedGameObject(GameObject* object);

    // The topmost object under the point whose UI box catches the pointer; null when none.
    GameObject* RaycastAt(Vector2 screen) const;
    // Asked of the input source's pointer as it is now.
    bool IsPointerOverGameObject() const;

    // Null restores the default.
    void SetInputSource(std::unique_ptr<UIInputSource> source) { source_ = std::move(source); }
    const UIInputSource& input() const;
    bool sendNavigationEvents = true;

protected:
    void OnEnable() override { current_ = this; }
    void OnDisable() override;
    void Update() override;

private:
    void UpdatePointer(const UIInputSource& in);
    void UpdateNavigation(const UIInputSource& in);

    Handle<GameObject> selected_;
    Handle<PointerTarget> hovered_;
    Handle<PointerTarget> pressed_;
    std::unique_ptr<UIInputSource> source_;
    inline static Handle<EventSystem> current_;
};

}  // namespace engine
