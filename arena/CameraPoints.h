#pragma once
// Receives the points the match camera frames: the corners of volumes, bases, pipe segments and map
// blocks, collected while a map is built. The match's camera manager derives from it and publishes
// itself as Instance; with none, the points go nowhere.

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Mathf.h"

class CameraPoints : public engine::Component {
public:
    static inline engine::Handle<CameraPoints> Instance;

    virtual void Clear() = 0;
    virtual void AddPoint(const engine::Vector3& point) = 0;
};
