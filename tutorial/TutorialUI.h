#pragma once
// Small builders for the tutorials' screen pieces: boxes and texts in canvas pixels, placed by
// their centre.

#include <string>

#include "engine/GameObject.h"
#include "engine/Mathf.h"
#include "engine/UIElements.h"

namespace TutorialUI {

// A plain box (an image without a sprite) of that size, centred at (x, y).
engine::Image* Box(const char* name, engine::GameObject& parent, float x, float y, engine::Vector2 size,
                   engine::Color colour);
// A text of that box size, centred at (x, y).
engine::Text* Label(const char* name, engine::GameObject& parent, float x, float y, engine::Vector2 size,
                    int fontSize, engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter);

// The panel colour of every tutorial message.
inline const engine::Color PanelColour{0.06f, 0.07f, 0.12f, 0.86f};
inline const engine::Color HintColour{1, 0.85f, 0.3f, 1};

}  // namespace TutorialUI
