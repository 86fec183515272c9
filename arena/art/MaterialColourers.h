#pragma once
// Components that write colours into their mesh's own material: one plain colour ("_Color"), and
// the build cursor's tractor beam in a palette's two colours ("_Color0" base, "_Color1" highlight).

#include "core/services/ColourPalette.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Renderer.h"

class KruvUnlitColor : public engine::Component {
public:
    engine::Handle<engine::MeshRenderer> Mesh;

    void SetColour(const engine::Color& col);
};

class KruvsTractorBeamColourer : public engine::Component {
public:
    engine::Handle<engine::MeshRenderer> Ren;

    void Colourize(const ColourPalette& pal);
};
