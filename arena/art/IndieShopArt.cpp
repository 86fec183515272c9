/*
 * Dresses a shop by facing, palette and ware. SetWare replaces the ware's art and remembers it in
 * ware_, through which SetColour later passes new palettes on.
 */
#include "arena/art/IndieShopArt.h"

#include <vector>

#include "core/ArtSpawner.h"
#include "engine/World.h"

// The front is local -y, so 180 turns it up and 90 turns it to the right; Down needs no turn.
float IndieShopArt::CounterAngle(Direction dir) {
    switch (dir) {
        case Direction::Up:
            return 180;
        case Direction::Left:
            return -90;
        case Direction::Right:
            return 90;
        default:
            return 0;
    }
}

void IndieShopArt::SetColour(const ColourPalette& col) {
    BlockArt::SetColour(col);
    if (BlockArt* ware = ware_.get()) ware->SetColour(col);
}

void IndieShopArt::SetFacing(Direction dir) {
    if (engine::GameObject* lip = FacingDownShopPart.get()) lip->SetActive(dir == Direction::Down);
    if (engine::GameObject* counter = ShopPart.get())
        counter->transform().SetLocalEulerAngles({0, 0, CounterAngle(dir)});
}

void IndieShopArt::SetWare(Things whatIsell) {
    engine::GameObject* ware = WarePos.get();
    if (!ware) return;
    std::vector<engine::GameObject*> old;
    // Gathered first so that destroying children cannot disturb the walk over them.
    for (engine::Transform* child : ware->transform().children()) old.push_back(child->gameObject());
    for (engine::GameObject* child : old) engine::Destroy(child);
    BlockArt* art = ArtSpawner::SpawnBlockArt(ware->transform(), whatIsell);
    ware_ = art;
    if (!art) return;
    art->SetShop(true);
    // Colours the new art at once, as the palette may have been set before the ware.
    art->SetColour(Palette);
    engine::Transform& t = art->transform();
    // Multiplies the art's own scale axis by axis, keeping its proportions in x and y while
    // flattening z.
    t.SetLocalScale(engine::Vector3::Scale(t.localScale(), WareScale));
}
