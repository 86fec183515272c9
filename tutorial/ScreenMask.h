#pragma once
// Screen masks: the whole canvas dimmed but for windows onto what a tutorial step points at, each
// window's edge clearing softly ("MaskWindow" art) into the plain dark boxes round it.

#include <optional>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Mathf.h"
#include "engine/Rect.h"

namespace ScreenMask {

// The mask's dimness.
inline const engine::Color Colour{0, 0, 0, 0.6f};
// How far a window reaches past what it shows, in world units.
constexpr float WindowMargin = 0.3f;

// Gives an empty mask the pieces that dim the canvas but the windows (canvas pixels).
void Fit(engine::GameObject& mask, const std::vector<engine::Rect>& windows);
// Where a world area shows on the canvas through the main camera, with the window margin; none
// without a camera.
std::optional<engine::Rect> OnCanvas(const engine::Rect& worldArea);
// Boxes that cover the canvas outside the given boxes, without overlaps (boxes that overlap each
// other count as the box round both).
std::vector<engine::Rect> Around(std::vector<engine::Rect> boxes, const engine::Rect& canvas);

}  // namespace ScreenMask
