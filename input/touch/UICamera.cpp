/*
 * Converts between screen pixels and the interface camera's world through the UICamera that woke
 * last. Conversions give nothing until Awake has published an instance.
 */
#include "input/touch/UICamera.h"

#include "engine/GameObject.h"

namespace {
const engine::Camera* TheCamera() {
    const UICamera* ui = UICamera::Instance.get();
    return ui ? ui->Cam.get() : nullptr;
}
}  // namespace

std::optional<engine::Vector3> UICamera::ScreenToWorld(engine::Vector2 pixelpos) {
    const engine::Camera* cam = TheCamera();
    if (!cam) return std::nullopt;
    engine::Vector3 world = cam->ScreenToWorldPoint({pixelpos.x, pixelpos.y, 0});
    world.z = 0;
    return world;
}

std::optional<engine::Vector3> UICamera::WorldToScreen(engine::Vector3 world) {
    const engine::Camera* cam = TheCamera();
    if (!cam) return std::nullopt;
    // The camera's own depth replaces the caller's, so world.z has no influence on the result.
    engine::Vector3 screen = cam->WorldToScreenPoint({world.x, world.y, cam->transform().position().z});
    screen.z = 0;
    return screen;
}

void UICamera::Awake() {
    Instance = this;
    if (!Cam) {
        auto* cam = gameObject()->AddComponent<engine::Camera>();
        // Disabled, so it converts positions without drawing the scene a second time.
        cam->SetEnabled(false);
        Cam = cam;
    }
}

void UICamera::OnDestroy() {
    // Another UICamera may have woken before this one is destroyed; its handle must survive.
    if (Instance.get() == this) Instance = nullptr;
}
