#pragma once
// The look of a block kind (walls, reactors, turrets, independent shops) and of a base, made under
// the block by the art spawner. The block and its owners drive it through the virtual operations
// below; subclasses change what their kind needs. The base behaviour tints the team-coloured
// meshes ("_Color0" the palette's base, "_Color1" its highlight), shows the grey plinth part of
// the facing, feeds the health bar and the damage look, and shakes on hits.

#include <vector>

#include "core/Direction.h"
#include "core/Things.h"
#include "core/services/ColourPalette.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Renderer.h"

class DamageMeshScaler;
class SetHealthbar;
class Shake;

class BlockArt : public engine::Component {
public:
    // Depth of parts drawn in front of the block's body.
    static constexpr float forwardZ = -0.04f;

    std::vector<engine::Handle<engine::MeshRenderer>> BaseColorMeshes;  // tinted in the team's colours
    engine::Handle<Shake> Shaker;
    engine::Handle<SetHealthbar> HealthBar;
    engine::Handle<DamageMeshScaler> DamageMesh;  // shows wear once hit
    engine::Handle<engine::GameObject> GreyBase;  // the plinth: on the arena, hidden in a shop
    engine::Handle<engine::GameObject> GreyBaseLR;
    std::vector<engine::Handle<engine::GameObject>> GreyBaseLRMany;
    engine::Handle<engine::GameObject> GreyBaseUp;
    engine::Handle<engine::GameObject> GreyBaseDown;
    ColourPalette Palette;  // the last palette set

    virtual void SetColour(const ColourPalette& col);
    // The art stands in a shop (indie: as an independent shop's ware) rather than on the grid.
    virtual void SetShop(bool indie);
    // An independent shop's art shows the ware it sells; other art ignores it.
    virtual void SetWare(Things whatIsell) { (void)whatIsell; }
    // Remaining over starting hit points.
    virtual void SetDamage(float hpleftratio);
    // An energy element shows whether it counts as connected (more than one connection line on).
    virtual void Connect(bool Connected) { (void)Connected; }
    // A turret's place and strength in its line.
    virtual void SetRole(BigLaserRole role) { (void)role; }
    virtual void SetSize(BigLaserRole role, DamageType dam) { (void)role, (void)dam; }
    // Shows the plinth part of the direction; art without all three parts keeps its plinth.
    virtual void SetFacing(Direction dir);
    // A hit that left the block standing with HP hit points: the art shakes for this frame.
    virtual void Hurt(float HP, float damage, int teamnum, float multiplier);

    // Sets both team colours of one material.
    static void Tint(engine::Material& material, const ColourPalette& col);
};
