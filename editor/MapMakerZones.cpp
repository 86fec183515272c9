/*
 * Gives the two zone kinds their own settings on top of the volume's area handling, and carries
 * those settings through copying, editing, saving and loading. Loading fills the fields and sets
 * setup, which tells a later StartUp of an exclusion zone to keep its team. ZoneOutline stands
 * apart: it compares the zone's area with the last one drawn every frame, so code that moves or
 * resizes a zone need not notify it.
 */
#include "editor/MapMakerZones.h"

#include <limits>

#include "core/Tools.h"
#include "editor/EditorEnums.h"
#include "editor/EditorLook.h"
#include "editor/EditorTeams.h"
#include "editor/MapMakerBase.h"
#include "editor/MapMakerElementInfoBox.h"
#include "engine/RendererLines.h"

void ZoneOutline::LateUpdate() {
    const MapMakerVolume* zone = Zone.get();
    engine::LineRenderer* line = Line.get();
    if (!zone || !line) return;
    const CoordRect area = zone->Area();
    // drawn_ starts empty, so the first frame with both handles present draws. It is not set while
    // either is missing, which leaves the outline due for when they arrive.
    if (drawn_ == area) return;
    drawn_ = area;
    EditorLook::SetOutline(*line, area);
}

void MapMakerExclusionZone::StartUp() {
    // Only a newly made zone picks a team; a loaded zone or a copy keeps the one it was given. The
    // zone leaves itself out of the list, as its default team of 1 would otherwise count as taken.
    if (!setup && !ImACopy) {
        std::vector<int> used;
        for (const MapMakerExclusionZone* other : AllOf<MapMakerExclusionZone>())
            if (other != this) used.push_back(other->Team);
        Team = EditorTeams::SmallestFree(used);
    }
    SetColor();
    MapMakerVolume::StartUp();
}

void MapMakerExclusionZone::SetColor() {
    if (engine::LineRenderer* line = Outline.get())
        line->startColor = line->endColor = MapMakerBase::GetFakeTeamColorPalette(Team).BaseColour;
}

void MapMakerExclusionZone::TeamNumChanged(int n) {
    Team = n;
    SetColor();
}

void MapMakerExclusionZone::PopulateInfoBox() {
    OpenInfoBoxAndSetName();
    // The callbacks are kept by the info box and may run after the zone is gone, so they hold a
    // handle and drop the change when it yields null.
    engine::Handle<MapMakerExclusionZone> self(this);
    const auto call = [self](void (MapMakerExclusionZone::*handler)(int)) {
        return [self, handler](int value) {
            if (MapMakerExclusionZone* me = self.get()) (me->*handler)(value);
        };
    };
    MapMakerElementInfoBox::AddIntChanger("Team", Team, 1, call(&MapMakerExclusionZone::TeamNumChanged));
    MapMakerElementInfoBox::AddIntChanger("GrowAmount", GrowAmount, std::numeric_limits<int>::min(),
                                          call(&MapMakerExclusionZone::GrowAmountChanged));
    MapMakerElementInfoBox::AddIntChanger("GrowTime", GrowTime, 0, call(&MapMakerExclusionZone::GrowTimeChanged));
}

void MapMakerExclusionZone::CopyFrom(const MapMakerElement& source) {
    MapMakerVolume::CopyFrom(source);
    const auto& zone = static_cast<const MapMakerExclusionZone&>(source);
    Team = zone.Team;
    GrowAmount = zone.GrowAmount;
    GrowTime = zone.GrowTime;
    // Copied too, so that a copy of a loaded zone also counts as set up and keeps its team.
    setup = zone.setup;
}

void MapMakerExclusionZone::Describe(engine::Json& out) const {
    MapMakerVolume::Describe(out);
    out["team"] = Team;
    out["grow"] = GrowAmount;
    out["growTime"] = GrowTime;
}

MapExclusionZoneData MapMakerExclusionZone::GetData(Coord offset) const {
    MapExclusionZoneData data;
    data.Vol = GetVolumeData(offset).Vol;
    data.T = Team;
    data.G = GrowAmount;
    data.GT = static_cast<float>(GrowTime);
    return data;
}

void MapMakerExclusionZone::Deserialise(const MapExclusionZoneData& data) {
    Team = data.T;
    GrowAmount = data.G;
    // Cut toward zero; a time beyond the int range is held at its end.
    const double time = static_cast<double>(data.GT);
    // The range is tested before the cast because converting an out-of-range floating value to int
    // is undefined in C++. The largest int, saved as a float, becomes 2147483648 and so reaches
    // the first branch on its way back. Within range 12.9 gives 12 and -12.9 gives -12.
    GrowTime = time >= 2147483647.0 ? std::numeric_limits<int>::max()
               : time <= -2147483648.0 ? std::numeric_limits<int>::min()
                                       : static_cast<int>(time);
    SetTransformAfterDeserialise(data);
    setup = true;
    SetColor();
}

// Serves both the info box and loading. A number outside the enum's range, such as -1, leaves the
// present purpose as it was, so a newly loaded zone falls back to its default.
void MapMakerTriggerZone::PurposeChanged(int n) {
    if (n >= 0 && n <= static_cast<int>(TriggerZonePurpose::PlaceBlocksInTuteLevel))
        Purpose = static_cast<TriggerZonePurpose>(n);
}

void MapMakerTriggerZone::PopulateInfoBox() {
    OpenInfoBoxAndSetName();
    engine::Handle<MapMakerTriggerZone> self(this);
    MapMakerElementInfoBox::AddEnumChanger("Purpose", static_cast<int>(Purpose), [self](int n) {
        if (MapMakerTriggerZone* me = self.get()) me->PurposeChanged(n);
    }, Tools::EnumToStringArray<TriggerZonePurpose>());
}

void MapMakerTriggerZone::CopyFrom(const MapMakerElement& source) {
    MapMakerVolume::CopyFrom(source);
    const auto& zone = static_cast<const MapMakerTriggerZone&>(source);
    Purpose = zone.Purpose;
    setup = zone.setup;
}

void MapMakerTriggerZone::Describe(engine::Json& out) const {
    MapMakerVolume::Describe(out);
    out["purpose"] = static_cast<int>(Purpose);
}

MapTriggerData MapMakerTriggerZone::GetData(Coord offset) const {
    MapTriggerData data;
    data.Vol = GetVolumeData(offset).Vol;
    data.P = static_cast<int>(Purpose);
    return data;
}

void MapMakerTriggerZone::Deserialise(const MapTriggerData& data) {
    PurposeChanged(data.P);
    SetTransformAfterDeserialise(data);
    setup = true;
}
