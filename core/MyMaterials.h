#pragma once
// The shared materials set on the persistent template; a renderer takes a copy of the one it needs.

#include "engine/Component.h"
#include "engine/Renderer.h"

class MyMaterials : public engine::Component {
public:
    engine::Material Red{"Red"};
    engine::Material Yellow{"Yellow"};
    engine::Material Blue{"Blue"};
    engine::Material Cyan{"Cyan"};
    engine::Material Pink{"Pink"};
    engine::Material Black{"Black"};
    engine::Material White{"White"};
    engine::Material Grey{"Grey"};
    engine::Material PinkPulsing{"PinkPulsing"};
};
