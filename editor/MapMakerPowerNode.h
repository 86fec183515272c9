#pragma once
// A fuel node in the editor, drawn as the live node of its power. The power the record gave it
// (ultra included) is kept until its type is changed in the info box.

#include "core/Things.h"
#include "editor/EditorEnums.h"
#include "editor/MapMakerElement.h"
#include "maps/MapFuelNode.h"

class PowerNode;

class MapMakerPowerNode : public MapMakerElement {
public:
    // Fuel nodes lie this deep, under the blocks placed on them.
    static constexpr float Depth = 1.9f;

    engine::Handle<PowerNode> ActualNode;
    PowerNodeTypes powerType = PowerNodeTypes::Normal;
    DamageType Power = DamageType::OneNormal;

    void StartUp() override;
    void TypeChanged(int t);
    void SetVisuals();
    void PopulateInfoBox() override;
    void CopyFrom(const MapMakerElement& source) override;
    void Describe(engine::Json& out) const override;

    MapFuelNode GetData(Coord offset) const;
    void Deserialise(const MapFuelNode& data);

private:
    void MakeLiveNode();
};
