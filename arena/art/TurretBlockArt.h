#pragma once
// The one-block look of a turret: the block art with a barrel that points along the facing.

#include "arena/BlockArt.h"

class TurretBlockArt : public BlockArt {
public:
    engine::Handle<engine::GameObject> Barrel;  // points along local +y

    // The barrel's turn about the view axis for the facing.
    static float BarrelAngle(Direction dir);

    void SetFacing(Direction dir) override;
};
