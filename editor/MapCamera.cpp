/*
 * Fits a camera to a map standing at LobbyOrigin and converts between screen points and map units.
 * The bounds and the screen area's aspect are both remembered, so when one changes the view is
 * refitted with the last value of the other. The conversions add or remove LobbyOrigin, so callers
 * work in map units alone.
 */
#include "editor/MapCamera.h"

#include "editor/LobbyMapParent.h"
#include "engine/GameObject.h"
#include "engine/Renderer.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "match/CameraManager.h"

namespace {

constexpr float CameraDepth = -10;

}  // namespace

MapCamera* MapCamera::Create() {
    engine::GameObject* object = engine::CreateGameObject("MapCamera");
    auto* cam = object->AddComponent<engine::Camera>();
    cam->depth = 10;  // over the menu camera
    cam->backgroundColor = engine::Color(0.02f, 0.025f, 0.045f, 1);
    object->transform().SetPosition({LobbyMapParent::LobbyOrigin.x, LobbyMapParent::LobbyOrigin.y, CameraDepth});
    auto* map = object->AddComponent<MapCamera>();
    map->Cam = cam;
    // The menu scene has no framing of its own: the preview's map is framed here.
    object->AddComponent<CameraManager>();
    // Cameras do not clear their part of the screen: a dark backdrop stands behind the map.
    engine::GameObject* backdrop = engine::CreateGameObject("Backdrop", &object->transform());
    // The local z of 15 under a camera at -10 puts the backdrop at world z 5, behind the map's
    // root at 0.
    backdrop->transform().SetLocalPosition({0, 0, -CameraDepth + 5});
    backdrop->transform().SetLocalScale({400, 400, 1});
    auto* fill = backdrop->AddComponent<engine::SpriteRenderer>();
    fill->sprite = "Square";
    fill->color = cam->backgroundColor;
    fill->sortingOrder = -1000;
    return map;
}

void MapCamera::OnDestroy() {
    // Only the camera that is still current clears Instance, so a newer one stays registered.
    if (Instance == this) Instance = nullptr;
}

void MapCamera::Frame(const engine::Rect& mapBounds) {
    bounds_ = mapBounds;
    engine::Camera* cam = Cam.get();
    if (!cam) return;
    const engine::Vector2 centre = mapBounds.center();
    const engine::Vector3 origin = LobbyMapParent::LobbyOrigin;
    cam->transform().SetPosition({origin.x + centre.x, origin.y + centre.y, CameraDepth});
    // The orthographic size is half the visible height: bounds 20 high give 10.
    // LetterBoxToViewPort may then enlarge it.
    cam->orthographicSize = mapBounds.height / 2;
    LetterBoxToViewPort(areaAspect_);
}

void MapCamera::SetMapCamViewPort(const engine::Rect& rect, float mapAreaAspect) {
    if (engine::Camera* cam = Cam.get()) cam->rect = rect;
    // Stored before Frame runs, since Frame passes it on to the letterboxing.
    areaAspect_ = mapAreaAspect;
    Frame(bounds_);
}

// Enlarges the view only when the area is narrower in proportion than the map. A 30 by 20 map
// (1.5) in an area of aspect 1 gets 20 * 0.5 * 1.5 = 15, so 30 units fit across; in an area of
// aspect 2 it keeps its 10. The size is worked out from the bounds and not from the current size,
// so repeated calls do not add up. An aspect of 0, as before any area is given, leaves the height
// fit alone.
void MapCamera::LetterBoxToViewPort(float mapAreaAspect) {
    engine::Camera* cam = Cam.get();
    const float w = bounds_.width, h = bounds_.height;
    if (!cam || h <= 0 || mapAreaAspect <= 0) return;
    if (mapAreaAspect < w / h) cam->orthographicSize = h * 0.5f * ((w / h) / mapAreaAspect);
}

std::optional<engine::Vector2> MapCamera::MapPointAt(engine::Vector2 screen) const {
    const engine::Camera* cam = Cam.get();
    if (!cam) return std::nullopt;
    const engine::Vector3 world = cam->ScreenToWorldPoint({screen.x, screen.y, 0});
    return engine::Vector2{world.x - LobbyMapParent::LobbyOrigin.x, world.y - LobbyMapParent::LobbyOrigin.y};
}

bool MapCamera::Shows(engine::Vector2 screen) const {
    const engine::Camera* cam = Cam.get();
    return cam && cam->pixelRect().Contains(screen);
}

engine::Vector2 MapCamera::ScreenPointOf(engine::Vector2 mapPoint) const {
    const engine::Camera* cam = Cam.get();
    // With no camera the map point comes back unconverted.
    if (!cam) return mapPoint;
    const engine::Vector3 origin = LobbyMapParent::LobbyOrigin;
    const engine::Vector3 screen = cam->WorldToScreenPoint({origin.x + mapPoint.x, origin.y + mapPoint.y, 0});
    return {screen.x, screen.y};
}
