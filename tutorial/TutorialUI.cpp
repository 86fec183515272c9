/*
 * Creates the child objects from which the tutorials' panels and texts are made. Both builders go
 * through Placed for the object, its position and its size, and then add the one component that
 * draws.
 */
#include "tutorial/TutorialUI.h"

#include "engine/Transform.h"
#include "engine/World.h"

namespace TutorialUI {

namespace {

engine::GameObject* Placed(const char* name, engine::GameObject& parent, float x, float y, engine::Vector2 size) {
    engine::GameObject* object = engine::CreateGameObject(name, &parent.transform());
    object->transform().SetPosition({x, y, 0});
    object->AddComponent<engine::UIRect>()->size = size;
    return object;
}

}  // namespace

engine::Image* Box(const char* name, engine::GameObject& parent, float x, float y, engine::Vector2 size,
                   engine::Color colour) {
    auto* image = Placed(name, parent, x, y, size)->AddComponent<engine::Image>();
    image->color = colour;
    // These pieces are for show only: they let the pointer through to whatever lies behind. A
    // piece meant to be clicked must turn this back on.
    image->raycastTarget = false;
    return image;
}

engine::Text* Label(const char* name, engine::GameObject& parent, float x, float y, engine::Vector2 size,
                    int fontSize, engine::TextAnchor alignment) {
    auto* text = Placed(name, parent, x, y, size)->AddComponent<engine::Text>();
    text->fontSize = fontSize;
    text->alignment = alignment;
    text->raycastTarget = false;
    return text;
}

}  // namespace TutorialUI
