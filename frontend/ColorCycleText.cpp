/*
 * Recolours the linked text on every update, and does nothing while the handle is empty.
 */
#include "frontend/ColorCycleText.h"

#include "engine/Time.h"

engine::Color ColorCycleText::ColourAt(float seconds, int order) {
    // Repeat wraps negatives too: at 0 s, order 1 gives -0.1, so hue 0.9.
    const float hue = engine::Mathf::Repeat(seconds - 0.1f * float(order), 1);
    return engine::Color::HSVToRGB(hue, 1, 1);
}

void ColorCycleText::Update() {
    if (engine::Text* text = _Text.get()) text->color = ColourAt(engine::Time::timeSinceLevelLoad(), order);
}
