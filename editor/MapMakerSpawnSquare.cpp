/*
 * Gives spawn squares a team and a place in that team's order, colours them to match, and moves
 * both numbers to and from the map record. StartUp picks free numbers unless the teamset and
 * orderset flags say they were given. The team has to be settled first, because the order is
 * chosen among squares of the same team.
 */
#include "editor/MapMakerSpawnSquare.h"

#include "editor/EditorTeams.h"
#include "editor/MapMakerBase.h"
#include "editor/MapMakerElementInfoBox.h"
#include "engine/Renderer.h"
#include "engine/Transform.h"

void MapMakerSpawnSquare::StartUp() {
    // A copy keeps its source's team even if the flag is not set.
    if (!ImACopy && !teamset) {
        std::vector<int> teams;
        for (const MapMakerSpawnSquare* other : AllOf<MapMakerSpawnSquare>())
            if (other != this) teams.push_back(other->Team);
        Team = EditorTeams::SmallestFree(teams);
        teamset = true;
    }
    // StartUp does not set this flag, so the copy of a newly placed square gets an order of its
    // own, while the copy of one read from a record keeps the recorded order.
    if (!orderset) {
        std::vector<int> orders;
        for (const MapMakerSpawnSquare* other : AllOf<MapMakerSpawnSquare>())
            if (other != this && other->Team == Team) orders.push_back(other->Order);
        Order = EditorTeams::SmallestFree(orders);
    }
    SetColor();
    MapMakerElement::StartUp();
}

void MapMakerSpawnSquare::SetColor() {
    const ColourPalette palette = MapMakerBase::GetFakeTeamColorPalette(Team);
    for (const auto& side : Sides)
        if (engine::SpriteRenderer* ren = side.get()) ren->color = palette.BaseColour;
    if (engine::SpriteRenderer* ren = Circle.get()) ren->color = palette.HighLightColour;
}

void MapMakerSpawnSquare::TeamNumChanged(int n) {
    // The order is left alone, even if another square of the new team already has it.
    Team = n;
    SetColor();
}

void MapMakerSpawnSquare::OrderChanged(int n) {
    Order = n;
}

void MapMakerSpawnSquare::PopulateInfoBox() {
    OpenInfoBoxAndSetName();
    engine::Handle<MapMakerSpawnSquare> self(this);
    MapMakerElementInfoBox::AddIntChanger("Team", Team, 1, [self](int n) {
        if (MapMakerSpawnSquare* me = self.get()) me->TeamNumChanged(n);
    });
    MapMakerElementInfoBox::AddIntChanger("Order", Order, 1, [self](int n) {
        if (MapMakerSpawnSquare* me = self.get()) me->OrderChanged(n);
    });
}

void MapMakerSpawnSquare::CopyFrom(const MapMakerElement& source) {
    MapMakerElement::CopyFrom(source);
    // The cast is unchecked, so the source must be a spawn square.
    const auto& square = static_cast<const MapMakerSpawnSquare&>(source);
    Team = square.Team;
    Order = square.Order;
    LR = square.LR;
    teamset = square.teamset;
    orderset = square.orderset;
}

void MapMakerSpawnSquare::Describe(engine::Json& out) const {
    out["team"] = Team;
    out["order"] = Order;
}

MapSpawnSquareData MapMakerSpawnSquare::GetData(Coord offset, int XmidPoint) const {
    MapSpawnSquareData data;
    const Coord cell = Cell();
    data.P = cell + offset;
    data.T = Team;
    data.O = Order;
    // The side is worked out from the cell before the offset is added, not from the LR field. The
    // midpoint itself counts as left: with a midpoint of 10, x 10 is left and x 11 is right.
    data.LR = cell.x > XmidPoint ? LeftRight::Right : LeftRight::Left;
    return data;
}

void MapMakerSpawnSquare::Deserialise(const MapSpawnSquareData& data) {
    Root().SetPosition(data.P.ToVec3(0));
    Team = data.T;
    Order = data.O;
    LR = data.LR;
    // Keeps StartUp from replacing the recorded numbers with free ones.
    teamset = orderset = true;
    SetColor();
}
