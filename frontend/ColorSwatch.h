#pragma once
// One palette shown as two sprites: the body in the base colour, the highlight in the highlight.

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Renderer.h"

class ColorSwatch : public engine::Component {
public:
    engine::Handle<engine::SpriteRenderer> Body;
    engine::Handle<engine::SpriteRenderer> HighLight;

    // The palette of that number in the registry's table.
    void Init(int color);
};
