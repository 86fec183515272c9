/*
 * Draws a fuel node as a live node object under its root and replaces that object when the node's
 * type or record changes. The power is what is drawn and saved, while the type is what the info
 * box offers. StartUp, TypeChanged and Deserialise all rely on MakeLiveNode to build the object
 * and hand it the power.
 */
#include "editor/MapMakerPowerNode.h"

#include "arena/PowerNode.h"
#include "core/Prefabs.h"
#include "core/Tools.h"
#include "editor/EditorLook.h"
#include "editor/MapMakerElementInfoBox.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"

void MapMakerPowerNode::StartUp() {
    MapMakerElement::StartUp();
    // A node read from a record already has its live node by now.
    if (!ActualNode) MakeLiveNode();
}

void MapMakerPowerNode::MakeLiveNode() {
    if (PowerNode* old = ActualNode.get()) engine::Destroy(old->gameObject());
    engine::GameObject* live = EditorLook::LiveObject(EditorLook::Names().FuelNode, Root(), Depth);
    // If no object could be made the handle is cleared, and SetVisuals then does nothing.
    ActualNode = live ? live->GetComponent<PowerNode>() : nullptr;
    SetVisuals();
}

void MapMakerPowerNode::TypeChanged(int t) {
    // The range is tested before the cast. Choosing the current type again returns here too, so a
    // power that came from a record is not replaced by the type's own.
    if (t < 0 || t > static_cast<int>(PowerNodeTypes::Mega) || static_cast<PowerNodeTypes>(t) == powerType) return;
    powerType = static_cast<PowerNodeTypes>(t);
    Power = EditorConversions::PowerTypeToDamtype(powerType);
    MakeLiveNode();
}

void MapMakerPowerNode::SetVisuals() {
    if (PowerNode* node = ActualNode.get()) {
        node->Power = Power;
        node->SetVisuals();
    }
}

void MapMakerPowerNode::PopulateInfoBox() {
    OpenInfoBoxAndSetName();
    engine::Handle<MapMakerPowerNode> self(this);
    MapMakerElementInfoBox::AddEnumChanger("Type", static_cast<int>(powerType), [self](int t) {
        if (MapMakerPowerNode* me = self.get()) me->TypeChanged(t);
    }, Tools::EnumToStringArray<PowerNodeTypes>());
}

void MapMakerPowerNode::CopyFrom(const MapMakerElement& source) {
    MapMakerElement::CopyFrom(source);
    // The source must be a fuel node, as the cast is unchecked. ActualNode is left out so that the
    // copy builds its own in StartUp.
    const auto& node = static_cast<const MapMakerPowerNode&>(source);
    powerType = node.powerType;
    Power = node.Power;
}

void MapMakerPowerNode::Describe(engine::Json& out) const {
    out["type"] = EnumNames(PowerNodeTypes{})[std::size_t(powerType)];
    out["power"] = static_cast<int>(Power);
}

MapFuelNode MapMakerPowerNode::GetData(Coord offset) const {
    MapFuelNode data;
    const Coord cell = Cell() + offset;
    data.X = cell.x;
    data.Y = cell.y;
    data.P = Power;
    return data;
}

void MapMakerPowerNode::Deserialise(const MapFuelNode& data) {
    Root().SetPosition({static_cast<float>(data.X), static_cast<float>(data.Y), 0});
    // The power is kept exactly as recorded, and the type is derived from it for the info box.
    Power = data.P;
    powerType = EditorConversions::DamtypeToPowerType(data.P);
    MakeLiveNode();
}
