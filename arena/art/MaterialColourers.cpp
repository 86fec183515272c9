/*
 * Both setters write straight to the mesh's own material and do nothing while their handle
 * resolves to no mesh.
 */
#include "arena/art/MaterialColourers.h"

#include "arena/BlockArt.h"

void KruvUnlitColor::SetColour(const engine::Color& col) {
    if (engine::MeshRenderer* mesh = Mesh.get()) mesh->material.SetColor("_Color", col);
}

void KruvsTractorBeamColourer::Colourize(const ColourPalette& pal) {
    if (engine::MeshRenderer* beam = Ren.get()) BlockArt::Tint(beam->material, pal);
}
