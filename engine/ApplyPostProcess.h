#pragma once
// A screen effect on a camera: the picture the camera drew passes through PPMat before it shows.
// The one effect the backend knows is a chromatic split: "_OffsetRedX/Y" and "_OffsetBlueX/Y"
// move the red and blue channels by those fractions of the camera's width and height (green
// stays); all four at 0 leave the picture as drawn.

#include "engine/Component.h"
#include "engine/Renderer.h"

namespace engine {

class ApplyPostProcess : public Component {
public:
    Material PPMat{"ChromaticAberration"};

    // Whether the material moves any channel.
    bool Splits() const;
};

}  // namespace engine
