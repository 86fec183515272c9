#pragma once
// The look of a block kind (walls, reactors, turrets, independent shops), made under the block by
// the art spawner. The simulation only tells it what happened; how it shows it is the art's own.

#include "core/Direction.h"
#include "core/Things.h"
#include "core/services/ColourPalette.h"
#include "engine/Component.h"

class BlockArt : public engine::Component {
public:
    virtual void SetColour(const ColourPalette& pal) { (void)pal; }
    // The art stands in a shop (indie: an independent shop's ware) rather than on the grid.
    virtual void SetShop(bool indie) { (void)indie; }
    // An independent shop's art shows the ware it sells.
    virtual void SetWare(Things whatIsell) { (void)whatIsell; }
    // Shows the grey base part for the direction.
    virtual void SetFacing(Direction dir) { (void)dir; }
    // Remaining over starting hit points.
    virtual void SetDamage(float hpratio) { (void)hpratio; }
    // An energy element shows whether it counts as connected (more than one connection line on).
    virtual void Connect(bool Connected) { (void)Connected; }
    // A hit that left the block standing, with hp hit points left.
    virtual void Hurt(float hp, float damage, int teamnum, float mult) {
        (void)hp, (void)damage, (void)teamnum, (void)mult;
    }
};
