#pragma once
// The editor's screen-space widgets: boxes, labels and buttons placed in pixels (origin bottom left).

#include <functional>
#include <string>

#include "engine/Mathf.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

struct EditorUI {
    EditorUI() = delete;

    static engine::GameObject* Box(const std::string& name, engine::Vector3 at, engine::Vector2 size,
                                   engine::GameObject* parent = nullptr);
    // A box with a dark backing that catches the pointer, so clicks on it never reach the map.
    static engine::GameObject* Panel(const std::string& name, engine::Vector3 at, engine::Vector2 size,
                                     engine::GameObject* parent = nullptr);
    static engine::Text* Label(engine::GameObject& object, const std::string& text, int size,
                               bool centred = true);
    static engine::Button* TextButton(const std::string& name, const std::string& text, engine::Vector3 at,
                                      engine::Vector2 size, engine::GameObject* parent, std::function<void()> action);
};
