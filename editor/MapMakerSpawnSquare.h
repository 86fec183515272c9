#pragma once
// A spawn square in the editor (and a seat in the lobby's preview): a team, an order within the
// team and a side, drawn as four sides in the team's base colour around a circle in its highlight.

#include <array>

#include "core/Direction.h"
#include "editor/MapMakerElement.h"
#include "maps/MapSpawnSquareData.h"

namespace engine {
class SpriteRenderer;
}

class MapMakerSpawnSquare : public MapMakerElement {
public:
    std::array<engine::Handle<engine::SpriteRenderer>, 4> Sides{};
    engine::Handle<engine::SpriteRenderer> Circle;
    int Team = 1;
    int Order = 1;
    LeftRight LR = LeftRight::Left;
    bool teamset = false;
    bool orderset = false;

    void StartUp() override;
    void SetColor();
    void TeamNumChanged(int n);
    void OrderChanged(int n);
    void PopulateInfoBox() override;
    void CopyFrom(const MapMakerElement& source) override;
    void Describe(engine::Json& out) const override;

    MapSpawnSquareData GetData(Coord offset, int XmidPoint) const;
    void Deserialise(const MapSpawnSquareData& data);
};
