#pragma once
// Building blocks of the panels and menus made in code: a box of canvas pixels placed under a
// parent, a label, a framed button doing one thing, a slider and a toggle.

#include <functional>
#include <string>

#include "engine/GameObject.h"
#include "engine/UIElements.h"
#include "engine/UISelectables.h"

namespace widgets {

// An object with a UI box, at local position at under parent (or at that screen point for a root).
engine::GameObject& Box(engine::GameObject* parent, const char* name, engine::Vector3 at, engine::Vector2 size);
engine::Text& Label(engine::GameObject& object, const std::string& text, int size,
                    engine::TextAnchor anchor = engine::TextAnchor::MiddleCenter);
engine::Image& Fill(engine::GameObject& object, engine::Color colour, const char* sprite = "");
// A framed button with a label.
engine::Button& Button(engine::GameObject* parent, const char* name, const std::string& text, engine::Vector3 at,
                       engine::Vector2 size, std::function<void()> onClick, int fontSize = 20);

}  // namespace widgets

namespace widgets {

// Destroys every child, hidden at once so that nothing finds them before they go at the frame's end.
void ClearChildren(engine::Transform& parent);

// Draws a slider on its own object as a track lit up to its value.
void DressSlider(engine::Slider& slider, engine::Vector2 size);
// A horizontal slider drawn so; SliderKind may be a slider that does more (reports a release).
template <class SliderKind = engine::Slider>
SliderKind& Slider(engine::GameObject* parent, const char* name, engine::Vector3 at, engine::Vector2 size) {
    auto* slider = Box(parent, name, at, size).AddComponent<SliderKind>();
    DressSlider(*slider, size);
    return *slider;
}
// A toggle drawn as a box that is filled while on.
engine::Toggle& Toggle(engine::GameObject* parent, const char* name, engine::Vector3 at, engine::Vector2 size);

// Keeps a control's picture in step: a slider's lit part with its value, a toggle's with its
// state, and the background brighter while the control is selected.
class ControlLook : public engine::Component {
public:
    engine::Handle<engine::Selectable> control;
    engine::Handle<engine::Image> back, lit;
    float restingAlpha = 0.18f;
    float selectedAlpha = 0.5f;

protected:
    void LateUpdate() override;
};

}  // namespace widgets
