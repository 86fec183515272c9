#pragma once
// Glides the arena camera in 0.7 s onto the base view (BaseCamPos, seen at orthographic size 2.54)
// and back to the view the camera had when this component started, for the missions' tours of the
// base. Each glide runs to its end: two started together both run, the later one writing last.

#include "engine/Camera.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Mathf.h"
#include "engine/GameObject.h"

class ZoomCamOnBase : public engine::Component {
public:
    inline static engine::Handle<ZoomCamOnBase> Instance;

    static constexpr float baseCamSize = 2.54f;
    static constexpr float zoomTime = 0.7f;

    // The object marking where the base view looks; player 1's base when the scene gives none.
    engine::Handle<engine::GameObject> BaseCamPos;
    engine::Vector3 origCamPos;
    float origCamSize = 0;

    void ZoomOnBase();
    void ZoomNormal();

protected:
    void Awake() override { Instance = this; }
    void Start() override;

private:
    engine::Routine Glide(engine::Vector3 goal, float goalSize);
    engine::GameObject* LookAt();
};
