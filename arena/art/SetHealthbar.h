#pragma once
// A hit-point bar: its mesh's "_Float0" is the fraction of hit points left, which the bar's
// picture fills to.

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Renderer.h"

class SetHealthbar : public engine::Component {
public:
    engine::Handle<engine::MeshRenderer> Ren;

    void SetHealth(float health);
};
