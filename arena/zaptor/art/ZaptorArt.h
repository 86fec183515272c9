#pragma once
// The look of a turret block. A lone turret shows its one-block look: a barrel out of its housing
// towards the facing, dark edges on its other sides. The muzzle of a line shows the combined look
// stretched back over the line instead, and a barrel shows neither (its muzzle's gun covers it);
// every block keeps its plinth, housing, wear and own health bar, except that a combined muzzle's
// bar runs along its gun.

#include "arena/BlockArt.h"

class BigZaptorsArt;
class SingleZaptorArtBlackLines;

class ZaptorArt : public BlockArt {
public:
    engine::Handle<SingleZaptorArtBlackLines> BlackLines;
    engine::Handle<SingleZaptorArtBlackLines> BigZaptorBlackLines;
    // Drawn pointing along local +x; turned to the facing.
    engine::Handle<engine::GameObject> SingleMirrorable, DoubleMirrorable;
    engine::Handle<BlockArt> Single;
    engine::Handle<BigZaptorsArt> Double;

    void SetColour(const ColourPalette& col) override;
    void SetShop(bool indie) override;
    void SetDamage(float hpleftratio) override;
    void SetSize(BigLaserRole role, DamageType dam) override;
    void SetFacing(Direction facing) override;

private:
    bool CombinedShown() const;
    // The block's own bar gives way to the gun's on a combined muzzle.
    void ShowOwnBar();

    float hpleft_ = 1;
};
