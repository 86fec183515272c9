/*
 * Builds UI objects by stacking components: Box makes the object and its rectangle, Fill and Label
 * add a picture and text, and Button and Toggle put the control on top. Look then attaches a
 * ControlLook, which reads the control's state again in each LateUpdate and rewrites the image's
 * alpha and fill, so no change listener is needed for the picture. The back image must have its
 * resting colour before Look runs.
 */
#include "input/tweak/PanelWidgets.h"

#include "engine/Transform.h"
#include "engine/World.h"

namespace widgets {

namespace {
// Declared ahead of its definition because Button already calls it.
void Look(engine::GameObject& object, engine::Selectable& control, engine::Image& back, engine::Image* lit,
          float selectedAlpha);
}  // namespace

engine::GameObject& Box(engine::GameObject* parent, const char* name, engine::Vector3 at, engine::Vector2 size) {
    engine::GameObject* object = engine::CreateGameObject(name, parent ? &parent->transform() : nullptr);
    if (parent) {
        object->transform().SetLocalPosition(at);
    } else {
        object->transform().SetPosition(at);
    }
    object->AddComponent<engine::UIRect>()->size = size;
    return *object;
}

engine::Text& Label(engine::GameObject& object, const std::string& text, int size, engine::TextAnchor anchor) {
    auto* label = object.AddComponent<engine::Text>();
    label->text = text;
    label->fontSize = size;
    label->alignment = anchor;
    // Lets the pointer through the text to the control behind it.
    label->raycastTarget = false;
    return *label;
}

engine::Image& Fill(engine::GameObject& object, engine::Color colour, const char* sprite) {
    auto* image = object.AddComponent<engine::Image>();
    image->color = colour;
    image->sprite = sprite;
    return *image;
}

engine::Button& Button(engine::GameObject* parent, const char* name, const std::string& text, engine::Vector3 at,
                       engine::Vector2 size, std::function<void()> onClick, int fontSize) {
    engine::GameObject& object = Box(parent, name, at, size);
    engine::Image& frame = Fill(object, engine::Color(1, 1, 1, 0.45f), "Frame");
    auto* button = object.AddComponent<engine::Button>();
    // An empty std::function would throw when called, so it is never added as a listener.
    if (onClick) button->onClick.AddListener(std::move(onClick));
    // No lit part here: selection alone shows, by raising the frame's alpha from 0.45 to 1.
    Look(object, *button, frame, nullptr, 1);
    Label(Box(&object, "Label", {}, size), text, fontSize);
    return *button;
}

}  // namespace widgets

namespace widgets {

namespace {

const engine::Color Lit(0.45f, 0.95f, 1.0f, 1);
const engine::Color Dim(1, 1, 1, 0.18f);

void Look(engine::GameObject& object, engine::Selectable& control, engine::Image& back, engine::Image* lit,
          float selectedAlpha) {
    auto* look = object.AddComponent<ControlLook>();
    look->selectedAlpha = selectedAlpha;
    look->control = &control;
    look->back = &back;
    // Takes the alpha Fill has just set as the value to return to when the selection leaves.
    look->restingAlpha = back.color.a;
    look->lit = lit;
}

}  // namespace

void ClearChildren(engine::Transform& parent) {
    for (engine::Transform* child : parent.children()) {
        child->gameObject()->SetActive(false);
        engine::Destroy(child->gameObject());
    }
}

void DressSlider(engine::Slider& slider, engine::Vector2 size) {
    engine::GameObject& object = *slider.gameObject();
    engine::Image& back = Fill(object, Dim);
    Look(object, slider, back, &Fill(Box(&object, "Lit", {}, size), Lit), 0.5f);
}

engine::Toggle& Toggle(engine::GameObject* parent, const char* name, engine::Vector3 at, engine::Vector2 size) {
    engine::GameObject& object = Box(parent, name, at, size);
    engine::Image& back = Fill(object, Dim);
    auto* toggle = object.AddComponent<engine::Toggle>();
    // Eight pixels smaller each way, so a rim of 4 pixels of the dim back stays visible around the
    // lit box.
    Look(object, *toggle, back, &Fill(Box(&object, "Lit", {}, {size.x - 8, size.y - 8}), Lit), 0.5f);
    return *toggle;
}

void ControlLook::LateUpdate() {
    const engine::Selectable* shown = control.get();
    if (!shown) return;
    if (engine::Image* image = back.get()) image->color.a = shown->isSelected() ? selectedAlpha : restingAlpha;
    engine::Image* image = lit.get();
    if (!image) return;
    // The fill is the slider's place in its range, not its raw value: 3 in a range of 0 to 4
    // lights 0.75 of the track.
    if (const auto* slider = dynamic_cast<const engine::Slider*>(shown)) image->fillAmount = slider->normalizedValue();
    if (const auto* toggle = dynamic_cast<const engine::Toggle*>(shown)) image->color.a = toggle->isOn() ? 1.0f : 0.0f;
}

}  // namespace widgets
