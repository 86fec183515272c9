/*
 * Hands a palette to the parts of a blast and only then switches its cloud object on; each handle
 * is checked by itself, so parts may be absent.
 */
#include "arena/art/BlockExplosion.h"

void BlockExplosion::Initialise(const ColourPalette& col) {
    if (engine::LineRenderer* line = Lren.get()) {
        line->material.SetColor("_Color", col.HighLightColour);
        line->sortingLayerName = "ontop";
    }
    if (engine::SpriteRenderer* bright = HighLightCloud.get()) bright->color = col.HighLightColour;
    for (const auto& cloud : BodyColClouds)
        if (engine::SpriteRenderer* sprite = cloud.get()) sprite->color = col.BaseColour;
    if (engine::GameObject* cloud = Cloud.get()) cloud->SetActive(true);
}
