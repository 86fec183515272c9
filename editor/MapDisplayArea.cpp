/*
 * Ties the map camera to a UI box: it creates the camera if there is none and hands it the box's
 * rectangle as fractions of the screen. Each update compares the pixel rectangle with the last one
 * handed over and refits only on a difference.
 */
#include "editor/MapDisplayArea.h"

#include "editor/MapCamera.h"
#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "engine/UIElements.h"
#include "engine/World.h"

namespace {

engine::Rect ScreenRectOf(const engine::GameObject& object) {
    const auto* box = object.GetComponent<engine::UIRect>();
    return box ? box->screenRect() : engine::Rect{};
}

}  // namespace

void MapDisplayArea::Awake() {
    Instance = this;
    if (!MapCamera::Instance) MapCamera::Create();
}

void MapDisplayArea::Start() { SetMapCamRect(); }

void MapDisplayArea::Update() {
    if (ScreenRectOf(*gameObject()) != lastScreenRect_) SetMapCamRect();
}

void MapDisplayArea::OnDestroy() {
    // An area that is no longer current leaves the camera alone, because the newer area is using
    // it.
    if (Instance != this) return;
    Instance = nullptr;
    if (MapCamera* cam = MapCamera::Instance.get()) engine::Destroy(cam->gameObject());
}

void MapDisplayArea::SetMapCamRect() {
    lastScreenRect_ = ScreenRectOf(*gameObject());
    if (MapCamera* cam = MapCamera::Instance.get()) cam->SetMapCamViewPort(GetRect(), GetAspect());
}

engine::Rect MapDisplayArea::GetRect() const {
    const engine::Rect pixels = ScreenRectOf(*gameObject());
    const auto w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
    // On a screen 1920 wide, a box at x 960 and 480 wide gives 0.5 and 0.25.
    return {pixels.x / w, pixels.y / h, pixels.width / w, pixels.height / h};
}

float MapDisplayArea::GetAspect() const {
    const engine::Rect pixels = ScreenRectOf(*gameObject());
    // A box without height gives 0, which makes MapCamera skip its letterboxing.
    return pixels.height > 0 ? pixels.width / pixels.height : 0;
}
