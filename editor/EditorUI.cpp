/*
 * Widgets are built up from plain objects: each starts as an object with a UIRect, and images,
 * text and click handling are added as components. Panel and TextButton both start from Box, and
 * TextButton makes a second box under the first for its caption. Children are placed by absolute
 * position like their parents, so a caller passes a screen place and not an offset from the
 * parent.
 */
#include "editor/EditorUI.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/UIElements.h"
#include "engine/UISelectables.h"
#include "engine/World.h"

engine::GameObject* EditorUI::Box(const std::string& name, engine::Vector3 at, engine::Vector2 size,
                                  engine::GameObject* parent) {
    engine::GameObject* object = engine::CreateGameObject(name, parent ? &parent->transform() : nullptr);
    object->transform().SetPosition(at);
    object->AddComponent<engine::UIRect>()->size = size;
    return object;
}

engine::GameObject* EditorUI::Panel(const std::string& name, engine::Vector3 at, engine::Vector2 size,
                                    engine::GameObject* parent) {
    engine::GameObject* object = Box(name, at, size, parent);
    auto* backing = object->AddComponent<engine::Image>();
    backing->sprite = "Square";
    backing->color = engine::Color(0.05f, 0.06f, 0.12f, 0.85f);
    return object;
}

engine::Text* EditorUI::Label(engine::GameObject& object, const std::string& text, int size, bool centred) {
    auto* label = object.AddComponent<engine::Text>();
    label->text = text;
    label->fontSize = size;
    label->alignment = centred ? engine::TextAnchor::MiddleCenter : engine::TextAnchor::MiddleLeft;
    // Text takes no part in pointer hits, so a click on a caption reaches the button's image
    // beneath it.
    label->raycastTarget = false;
    return label;
}

engine::Button* EditorUI::TextButton(const std::string& name, const std::string& text, engine::Vector3 at,
                                     engine::Vector2 size, engine::GameObject* parent, std::function<void()> action) {
    engine::GameObject* object = Box(name, at, size, parent);
    auto* frame = object->AddComponent<engine::Image>();
    frame->sprite = "Frame";
    frame->color = engine::Color(1, 1, 1, 0.6f);
    auto* button = object->AddComponent<engine::Button>();
    button->onClick.AddListener(std::move(action));
    // The caption's box repeats the button's own place and size, as positions are absolute. A
    // button 40 high gets text of size 18, one 26 high gets 15.
    Label(*Box("Label", at, size, object), text, size.y >= 36 ? 18 : 15);
    return button;
}
