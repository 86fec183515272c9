#pragma once
// The camera that draws the lobby's map preview into its own part of the screen. The preview
// stands far from the menu scene's world (LobbyMapParent::LobbyOrigin), so this camera sees only
// the map, its seats and the avatars, and the menu camera never sees them.

#include <optional>

#include "engine/Camera.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Mathf.h"
#include "engine/Rect.h"

class MapCamera : public engine::Component {
public:
    inline static engine::Handle<MapCamera> Instance;

    engine::Handle<engine::Camera> Cam;

    // A camera object of its own, drawn over the menu camera, with the framing that the preview's
    // builder collects the map's points in.
    static MapCamera* Create();

    // Centres the camera on the map bounds (map units, as the preview's root holds them) so that
    // their whole height shows, then fits them into the screen area last given.
    void Frame(const engine::Rect& mapBounds);
    // Draws into rect (fractions of the screen); an area narrower than the map shows its whole width.
    void SetMapCamViewPort(const engine::Rect& rect, float mapAreaAspect);
    void LetterBoxToViewPort(float mapAreaAspect);

    // The point of the preview (map units) under a screen point, also outside the camera's area;
    // none without a camera.
    std::optional<engine::Vector2> MapPointAt(engine::Vector2 screen) const;
    // The screen point lies in the part of the screen the camera draws.
    bool Shows(engine::Vector2 screen) const;
    // The screen point of a point of the preview (map units).
    engine::Vector2 ScreenPointOf(engine::Vector2 mapPoint) const;

protected:
    void Awake() override { Instance = this; }
    void OnDestroy() override;

private:
    engine::Rect bounds_{0, 0, 1, 1};
    float areaAspect_ = 0;
};
