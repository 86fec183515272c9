#pragma once
// The two zone kinds of the editor, areas like volumes: an exclusion zone of a team that grows or
// shrinks over a time, and a trigger zone with a purpose the tutorial missions read. Each is drawn
// as an outline of its area (the team's colour, or the trigger's yellow), redrawn whenever the
// zone is moved or resized.

#include <optional>

#include "arena/TriggerZonePurpose.h"
#include "editor/MapMakerVolume.h"
#include "maps/MapExclusionZoneData.h"
#include "maps/MapTriggerData.h"

namespace engine {
class LineRenderer;
}

// The outline of a zone, kept on its area.
class ZoneOutline : public engine::Component {
public:
    engine::Handle<engine::LineRenderer> Line;
    engine::Handle<MapMakerVolume> Zone;

protected:
    void LateUpdate() override;

private:
    std::optional<CoordRect> drawn_;
};

class MapMakerExclusionZone : public MapMakerVolume {
public:
    static constexpr int DefaultGrowTime = 60;

    engine::Handle<engine::LineRenderer> Outline;
    int Team = 1;
    int GrowAmount = 0;
    int GrowTime = DefaultGrowTime;
    bool setup = false;

    void StartUp() override;
    void SetColor();
    void TeamNumChanged(int n);
    void GrowAmountChanged(int n) { GrowAmount = n; }
    void GrowTimeChanged(int n) { GrowTime = n; }
    void PopulateInfoBox() override;
    void CopyFrom(const MapMakerElement& source) override;
    void Describe(engine::Json& out) const override;

    MapExclusionZoneData GetData(Coord offset) const;
    void Deserialise(const MapExclusionZoneData& data);
};

class MapMakerTriggerZone : public MapMakerVolume {
public:
    engine::Handle<engine::LineRenderer> Outline;
    TriggerZonePurpose Purpose = TriggerZonePurpose::EndProperTuteLevel;
    bool setup = false;

    void PurposeChanged(int n);
    void PopulateInfoBox() override;
    void CopyFrom(const MapMakerElement& source) override;
    void Describe(engine::Json& out) const override;

    MapTriggerData GetData(Coord offset) const;
    void Deserialise(const MapTriggerData& data);
};
