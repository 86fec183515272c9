#pragma once
// A pre-placed block in the editor: one of six kinds, each with its own art (exactly one shown,
// made the first time its kind is chosen), tinted in its team's editor colour; turrets and
// independent shops face a direction and a shop sells a ware.

#include <array>

#include "arena/ShopWares.h"
#include "core/Direction.h"
#include "editor/EditorEnums.h"
#include "editor/MapMakerElement.h"
#include "maps/MapBlock.h"
#include "maps/MapBlockFacing.h"
#include "maps/MapBlockShop.h"

class BlockArt;

class MapMakerBlock : public MapMakerElement {
public:
    static constexpr int ArtCount = 6;

    MapEditorBlocks WhatBlockAmI = MapEditorBlocks::Barrier;
    int Team = 1;
    Direction Facing = Direction::Right;
    ShopWares WhatDoISell = ShopWares::Wall;
    // One art per MapEditorBlocks value, indexed by it; null until that kind is first shown.
    std::array<engine::Handle<BlockArt>, ArtCount> Arts{};

    void StartUp() override;
    void DataChanged();
    void SetColor();
    void SetFacing();
    void TypeChanged(int t);
    void ShopWaresChanged(int w);
    void TeamSet(int n);
    void FacingChanged(int f);
    void PopulateInfoBox() override;
    void CopyFrom(const MapMakerElement& source) override;
    void Describe(engine::Json& out) const override;

    MapBlock GetData(Coord offset) const;
    MapBlockFacing GetDataRotateable(Coord offset) const;
    MapBlockShop GetShopData(Coord offset) const;
    void Deserialise(const MapBlock& data);
    void Deserialise(const MapBlockShop& data);

private:
    BlockArt* ActiveArt() const;
    void MakeArt(MapEditorBlocks kind);
};
