/*
 * Creates message objects from named templates and writes their text. Both factories share one
 * helper, which instantiates the template, finds the component and hands it the message. The popup
 * also schedules its own removal when it awakes, while the blocker sets no timer.
 */
#include "frontend/credits/Popups.h"

#include "core/Prefabs.h"
#include "core/References.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/World.h"

namespace {

// A default-built set of names stands in while the shared references or their prefab set are
// missing.
const Prefabs& Names() {
    static const Prefabs defaults;
    return Refs::Ref && Refs::Ref->_Prefabs ? *Refs::Ref->_Prefabs : defaults;
}

// Gives null when no object was made or it has no T, so callers must check the result.
template <class T>
T* Made(const std::string& templateName, const std::string& message) {
    engine::GameObject* object = engine::Instantiate(templateName);
    T* made = object ? object->GetComponent<T>() : nullptr;
    if (made) made->Init(message);
    return made;
}

}  // namespace

UIMessagePopup* UIMessagePopup::Spawn(const std::string& message) {
    return Made<UIMessagePopup>(Names().UIPopupMessage, message);
}

void UIMessagePopup::Awake() {
    RegisterMethod("DestroyMe", &UIMessagePopup::DestroyMe);
    Invoke("DestroyMe", ShowTime);
}

void UIMessagePopup::Init(const std::string& message) {
    if (engine::Text* text = MessageText.get()) text->text = message;
}

void UIMessagePopup::DestroyMe() {
    engine::Destroy(gameObject());
}

BlockerCanvas* BlockerCanvas::CreateBlockerCanvas(const std::string& message) {
    return Made<BlockerCanvas>(Names().BlockerCanvas, message);
}

void BlockerCanvas::Init(const std::string& message) {
    if (engine::Text* text = MessageDisplay.get()) text->text = message;
}
