#pragma once
// The part of the lobby screen where the map preview shows: the map camera draws into this box's
// screen rectangle and refits whenever the box moves or changes size. The camera (with the framing
// the preview is built into) lives as long as the box.

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Rect.h"

class MapDisplayArea : public engine::Component {
public:
    inline static engine::Handle<MapDisplayArea> Instance;

    void SetMapCamRect();
    // The box in fractions of the screen.
    engine::Rect GetRect() const;
    float GetAspect() const;

protected:
    // The camera is there before the lobby builds its first preview.
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Rect lastScreenRect_;
};
