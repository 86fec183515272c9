#pragma once
// A coloured blast: a ring line in the highlight colour drawn on top, smoke clouds in the base
// colour, one bright cloud in the highlight colour.

#include <vector>

#include "core/services/ColourPalette.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Renderer.h"
#include "engine/RendererLines.h"

class BlockExplosion : public engine::Component {
public:
    engine::Handle<engine::LineRenderer> Lren;
    std::vector<engine::Handle<engine::SpriteRenderer>> BodyColClouds;
    engine::Handle<engine::SpriteRenderer> HighLightCloud;
    engine::Handle<engine::GameObject> Cloud;

    void Initialise(const ColourPalette& col);
};
