/*
 * Shows an editor block through one of several arts and converts it to and from the saved block
 * types. TypeChanged is the main path: it stores the kind, makes its art if needed, shows only
 * that art and calls DataChanged, which applies colour, ware and facing. The other change handlers
 * store their value and go straight to DataChanged. Loading and StartUp both finish through
 * TypeChanged, so the picture matches the data.
 */
#include "editor/MapMakerBlock.h"

#include "arena/BlockArt.h"
#include "arena/Shop.h"
#include "core/Prefabs.h"
#include "core/Tools.h"
#include "editor/EditorLook.h"
#include "editor/MapMakerBase.h"
#include "editor/MapMakerElementInfoBox.h"
#include "editor/NumKeysForTeam.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "maps/MapData.h"

// Null when the kind is out of range or its art has not been made, so callers test the result.
BlockArt* MapMakerBlock::ActiveArt() const {
    const int index = static_cast<int>(WhatBlockAmI);
    return index >= 0 && index < ArtCount ? Arts[std::size_t(index)].get() : nullptr;
}

// The team is settled before TypeChanged, which colours the art with it. Passing the current kind
// back in is what creates the first art.
void MapMakerBlock::StartUp() {
    Team = NumKeysForTeam::setTeamNum(ImACopy, Team);
    MapMakerElement::StartUp();
    TypeChanged(static_cast<int>(WhatBlockAmI));
}

// Only the shown art is updated. Hidden ones keep their old colour and facing until TypeChanged
// shows them and calls this again.
void MapMakerBlock::DataChanged() {
    SetColor();
    if (WhatBlockAmI == MapEditorBlocks::IndieShop)
        if (BlockArt* art = ActiveArt()) art->SetWare(Shop::ShopWareToThing(WhatDoISell));
    SetFacing();
}

void MapMakerBlock::SetColor() {
    if (BlockArt* art = ActiveArt()) art->SetColour(MapMakerBase::GetFakeTeamColorPalette(Team));
}

// Other kinds keep their Facing value, but their art is not turned.
void MapMakerBlock::SetFacing() {
    if (WhatBlockAmI != MapEditorBlocks::IndieShop && WhatBlockAmI != MapEditorBlocks::Zaptor) return;
    if (BlockArt* art = ActiveArt()) art->SetFacing(Facing);
}

// Art already made is kept, so going back to an earlier kind reuses it. If the kind has no art
// name or no object can be made, the slot stays null and the next choice tries again. The kind
// indexes Arts directly, so the caller must have checked its range.
void MapMakerBlock::MakeArt(MapEditorBlocks kind) {
    engine::Handle<BlockArt>& art = Arts[std::size_t(kind)];
    if (art) return;
    const std::string* name = EditorLook::Names().GetBlockArt(EditorConversions::EditorMapBlockToThing(kind));
    if (engine::GameObject* look = name ? EditorLook::LiveObject(*name, Root()) : nullptr)
        art = look->GetComponentInChildren<BlockArt>(true);
}

// Values outside 0 to 5 are ignored. WhatBlockAmI is set before DataChanged because ActiveArt
// reads it. Choosing 2 switches on the art in slot 2 and switches off any other that exists.
void MapMakerBlock::TypeChanged(int t) {
    if (t < 0 || t >= ArtCount) return;
    WhatBlockAmI = static_cast<MapEditorBlocks>(t);
    MakeArt(WhatBlockAmI);
    for (std::size_t i = 0; i < Arts.size(); ++i)
        if (BlockArt* art = Arts[i].get()) art->gameObject()->SetActive(static_cast<int>(i) == t);
    DataChanged();
}

void MapMakerBlock::ShopWaresChanged(int w) {
    // SuperBarrier is the upper limit here, so a ware added after it in the enum would be refused
    // until this check changes.
    if (w < 0 || w > static_cast<int>(ShopWares::SuperBarrier)) return;
    WhatDoISell = static_cast<ShopWares>(w);
    DataChanged();
}

void MapMakerBlock::TeamSet(int n) {
    Team = n;
    DataChanged();
}

void MapMakerBlock::FacingChanged(int f) {
    if (!IsValidDirection(f) || static_cast<Direction>(f) == Facing) return;
    Facing = static_cast<Direction>(f);
    DataChanged();
}

void MapMakerBlock::PopulateInfoBox() {
    OpenInfoBoxAndSetName();
    engine::Handle<MapMakerBlock> self(this);
    // Turns a member function into a callback that holds a handle, so a change made after the
    // block is gone does nothing.
    const auto call = [self](void (MapMakerBlock::*handler)(int)) {
        return [self, handler](int value) {
            if (MapMakerBlock* me = self.get()) (me->*handler)(value);
        };
    };
    // The ware row is offered only if the block is a shop at the moment the box is filled.
    if (WhatBlockAmI == MapEditorBlocks::IndieShop)
        MapMakerElementInfoBox::AddEnumChanger("Ware", static_cast<int>(WhatDoISell), call(&MapMakerBlock::ShopWaresChanged),
                                               Tools::EnumToStringArray<ShopWares>());
    MapMakerElementInfoBox::AddEnumChanger("Type", static_cast<int>(WhatBlockAmI), call(&MapMakerBlock::TypeChanged),
                                           Tools::EnumToStringArray<MapEditorBlocks>());
    MapMakerElementInfoBox::AddIntChanger("Team", Team, 0, call(&MapMakerBlock::TeamSet));
    MapMakerElementInfoBox::AddEnumChanger("Facing", static_cast<int>(Facing), call(&MapMakerBlock::FacingChanged),
                                           Tools::EnumToStringArray<Direction>());
}

// The source must be a MapMakerBlock, as the cast is unchecked. Arts is not copied here; a block
// makes its own art in TypeChanged.
void MapMakerBlock::CopyFrom(const MapMakerElement& source) {
    MapMakerElement::CopyFrom(source);
    const auto& block = static_cast<const MapMakerBlock&>(source);
    WhatBlockAmI = block.WhatBlockAmI;
    Team = block.Team;
    Facing = block.Facing;
    WhatDoISell = block.WhatDoISell;
}

void MapMakerBlock::Describe(engine::Json& out) const {
    out["type"] = EnumNames(MapEditorBlocks{})[std::size_t(WhatBlockAmI)];
    out["team"] = Team;
    out["facing"] = static_cast<int>(Facing);
    if (WhatBlockAmI == MapEditorBlocks::IndieShop) out["ware"] = static_cast<int>(WhatDoISell);
}

MapBlock MapMakerBlock::GetData(Coord offset) const {
    MapBlock data;
    const Coord cell = Cell() + offset;
    data.X = cell.x;
    data.Y = cell.y;
    data.T = EditorConversions::EditorMapBlockToThing(WhatBlockAmI);
    data.Tm = MapData::MapEditorTeamNumsToActualTeamNums(Team);
    return data;
}

// The assignment through the base reference fills only the MapBlock part, leaving the facing to be
// set here. GetShopData builds on this in the same way and adds the ware.
MapBlockFacing MapMakerBlock::GetDataRotateable(Coord offset) const {
    MapBlockFacing data;
    static_cast<MapBlock&>(data) = GetData(offset);
    data.NF = Facing;
    return data;
}

MapBlockShop MapMakerBlock::GetShopData(Coord offset) const {
    MapBlockShop data;
    static_cast<MapBlockFacing&>(data) = GetDataRotateable(offset);
    data.W = WhatDoISell;
    return data;
}

void MapMakerBlock::Deserialise(const MapBlock& data) {
    Root().SetPosition({static_cast<float>(data.X), static_cast<float>(data.Y), 0});
    WhatBlockAmI = EditorConversions::ThingToEditorMapBlock(data.T);
    // Saved team 1000 is team 0 in the editor; other numbers are kept as they are.
    Team = data.Tm == 1000 ? 0 : data.Tm;
    const std::optional<int> facing = data.GetFacing();
    // Data with no facing, or with one that is not a valid direction, loads as facing right.
    Facing = facing && IsValidDirection(*facing) ? static_cast<Direction>(*facing) : Direction::Right;
    TypeChanged(static_cast<int>(WhatBlockAmI));
}

void MapMakerBlock::Deserialise(const MapBlockShop& data) {
    // Set before the shared load, which ends in TypeChanged and gives the ware to the art. The
    // cast selects the MapBlock overload; without it this function would call itself.
    WhatDoISell = data.W;
    Deserialise(static_cast<const MapBlock&>(data));
}
