/*
 * Draws the stick as two marks, its origin and the finger. Callers work in the interface camera's
 * world while the marks are placed in pixels, so positions are converted on the way in and back
 * again in Origin and Finger.
 */
#include "input/touch/TouchJoyVisuals.h"

#include "core/References.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "input/touch/DPIManager.h"
#include "input/touch/UICamera.h"

namespace {

// If the camera cannot convert, the coordinates pass through unchanged.
engine::Vector3 ToPixels(engine::Vector3 world) {
    return UICamera::WorldToScreen({world.x, world.y, 0}).value_or(engine::Vector3{world.x, world.y, 0});
}
engine::Vector3 ToWorld(engine::Vector3 pixels) {
    return UICamera::ScreenToWorld({pixels.x, pixels.y}).value_or(engine::Vector3{pixels.x, pixels.y, 0});
}

void Tint(const engine::Handle<engine::Image>& mark, engine::Color colour) {
    engine::Image* image = mark.get();
    if (!image) return;
    colour.a = image->color.a;
    image->color = colour;
    // Multiplies the present scale, so a second call on the same mark would shrink or enlarge it
    // again.
    image->transform().SetLocalScale(image->transform().localScale() * DPIManager::TouchDistanceRatio);
}

}  // namespace

void TouchJoyVisuals::Init(engine::Vector3 pos) {
    MoveOrigin(pos);
    // Has to follow MoveOrigin, which puts the finger's mark back where it was before the move.
    UpdateJoy(pos);
    const ColourPalette palette = Refs::Ref ? Refs::Ref->CurrentLocalColor() : ColourPalette{};
    Tint(HomeFingerGFX, palette.BaseColour);
    Tint(CurrentFingerGFX, palette.HighLightColour);
}

void TouchJoyVisuals::UpdateJoy(engine::Vector3 pos) {
    if (engine::GameObject* centre = JoyCentre.get()) centre->transform().SetPosition(ToPixels(pos));
}

void TouchJoyVisuals::MoveOrigin(engine::Vector3 pos) {
    // The finger's mark is a child: it keeps its place on the screen.
    const engine::Vector3 finger = Finger();
    transform().SetPosition(ToPixels(pos));
    UpdateJoy(finger);
}

engine::Vector3 TouchJoyVisuals::Origin() const { return ToWorld(transform().position()); }

engine::Vector3 TouchJoyVisuals::Finger() const {
    const engine::GameObject* centre = JoyCentre.get();
    // Without a finger mark the stick reads as centred.
    return centre ? ToWorld(centre->transform().position()) : Origin();
}
