#pragma once
// The look of an independent shop: a counter that turns to the shop's facing, a lip seen only
// when it faces down, the art of its ware shown small on the counter, and the place of its price
// slot. The plinth never changes with the facing.

#include "arena/BlockArt.h"

class IndieShopArt : public BlockArt {
public:
    engine::Vector3 WareScale{0.53592f, 0.53592f, 0.015f};
    engine::Handle<engine::GameObject> HolesPos;  // where the price slot sits
    engine::Handle<engine::GameObject> WarePos;   // where the ware's art sits
    engine::Handle<engine::GameObject> ShopPart;  // turned by facing; its front is local -y
    engine::Handle<engine::GameObject> FacingDownShopPart;

    // The counter's turn about the view axis that brings its front to the facing.
    static float CounterAngle(Direction dir);

    // The shop's colours, and its ware's with them.
    void SetColour(const ColourPalette& col) override;
    void SetFacing(Direction dir) override;
    // Replaces the ware's art with the art of that kind, in a shop, in this art's palette.
    void SetWare(Things whatIsell) override;

private:
    engine::Handle<BlockArt> ware_;
};
