/*
 * Assembles the touch controls from boxes and images, and registers the builders of the two pieces
 * that are made later by name: the drawn stick and the tap mark. Build puts the position, scaling
 * and input components on one root object and hangs the tap canvas and the d-pad below it. The
 * marks are display only; the components beside them do the work.
 */
#include "input/touch/TouchRig.h"

#include "core/Prefabs.h"
#include "engine/Templates.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "input/touch/AndroidDPad.h"
#include "input/touch/AndroidInvisibleInput.h"
#include "input/touch/DPIManager.h"
#include "input/touch/OnscreenControls.h"
#include "input/touch/TapFeedBackCanvas.h"
#include "input/touch/TouchJoyVisuals.h"
#include "input/touch/UICamera.h"
#include "input/tweak/PanelWidgets.h"

namespace {

using engine::GameObject;

// A mark does not take part in raycasts, so one lying over a button leaves the pointer to that
// button.
engine::Image& Mark(GameObject* parent, const char* name, engine::Vector3 at, float size, const char* sprite,
                    engine::Color colour) {
    engine::Image& image = widgets::Fill(widgets::Box(parent, name, at, {size, size}), colour, sprite);
    image.raycastTarget = false;
    return image;
}

void BuildStick(GameObject& root) {
    auto* visuals = root.AddComponent<TouchJoyVisuals>();
    visuals->HomeFingerGFX = &Mark(&root, "HomeFinger", {}, 110, "Ring", engine::Color(1, 1, 1, 0.7f));
    // The centre is only a carrier: the disc is its child, so moving the centre takes the disc
    // along while the ring stays with the root.
    GameObject& centre = widgets::Box(&root, "JoyCentre", {}, {1, 1});
    visuals->JoyCentre = &centre;
    visuals->CurrentFingerGFX = &Mark(&centre, "CurrentFinger", {}, 64, "Disc", engine::Color(1, 1, 1, 0.8f));
}

void BuildTapMark(GameObject& root) {
    root.AddComponent<engine::UIRect>()->size = {90, 90};
    auto* image = root.AddComponent<engine::Image>();
    image->sprite = "Ring";
    image->color = engine::Color(1, 1, 1, 0.85f);
    image->raycastTarget = false;
    root.AddComponent<TapMark>();
}

GameObject& BuildDpad(GameObject& parent) {
    // With a size of 220 the reach is 74.8. An arrow disc 44 wide then ends at 96.8, inside the
    // pad's half width of 110.
    constexpr float size = TouchRig::DpadSize, reach = TouchRig::DpadSize * 0.34f;
    GameObject& dpad = widgets::Box(&parent, "Dpad", {TouchRig::DpadX, TouchRig::DpadY, 0}, {size, size});
    Mark(&dpad, "Pad", {}, size, "Ring", engine::Color(1, 1, 1, 0.35f));
    const engine::Color arrow(1, 1, 1, 0.55f);
    Mark(&dpad, "Up", {0, reach, 0}, 44, "Disc", arrow);
    Mark(&dpad, "Down", {0, -reach, 0}, 44, "Disc", arrow);
    Mark(&dpad, "Left", {-reach, 0, 0}, 44, "Disc", arrow);
    Mark(&dpad, "Right", {reach, 0, 0}, 44, "Disc", arrow);
    dpad.AddComponent<AndroidDPad>();
    // Where the thumb rests, shown once the pad is in use.
    engine::Image& thumb = Mark(&dpad, "Thumb", {}, 56, "Circle", engine::Color(1, 1, 1, 0.25f));
    thumb.gameObject()->SetActive(false);
    dpad.AddComponent<EnableDisableFingers>()->Thumb = thumb.gameObject();
    return dpad;
}

}  // namespace

void TouchRig::Register() {
    // Both names are read from freshly constructed objects, so each template is registered under
    // the default value of its name field.
    engine::Templates::Register(Prefabs().VirtualJoystick, BuildStick);
    engine::Templates::Register(TapFeedBackCanvas().Feedback, BuildTapMark);
}

GameObject& TouchRig::Build() {
    GameObject* root = engine::CreateGameObject("TouchControls");
    root->AddComponent<UICamera>();
    root->AddComponent<DPIManager>();
    root->AddComponent<AndroidInvisibleInput>();
    GameObject& taps = widgets::Box(root, "TapFeedBackCanvas", {}, {1, 1});
    taps.AddComponent<TapFeedBackCanvas>();
    GameObject& dpad = BuildDpad(*root);
    // This comes after BuildDpad because it needs the finished pad to show or hide.
    root->AddComponent<ShowOrHideMobileOnscreenControls>()->Dpad = &dpad;
    return *root;
}
