#pragma once
// A team's no-go rectangle: players of every other team may not step into it. It grows or shrinks
// one cell per side per step over its grow time, brightens its outline as enemies come near, and
// ends when it shrinks to nothing or (by the game options) when its team dies.

#include <optional>

#include "core/CoordRect.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/RendererLines.h"
#include "engine/Routine.h"

class ArenaPlayer;
struct ColourPalette;
struct MapExclusionZoneData;

class ExclusionZone : public engine::Component {
public:
    static constexpr bool kVisualOnly = true;  // its Update only brightens the outline
    static constexpr float DefaultAlpha = 0.6f;
    static constexpr int minDimension = 1;

    engine::Handle<engine::LineRenderer> Lren;  // the outline
    int Team = 0;                               // 1000 when the map team has no players
    CoordRect Volume;
    CoordRect StartGlowingArea;  // Volume grown by 3: enemies inside it brighten the outline
    float totalgrowTime = 0;
    int growAmount = 0;  // signed number of one-cell steps
    bool Active = true;

    void Init(const MapExclusionZoneData& data);
    void SetData(const MapExclusionZoneData& data);
    // Outlines Volume and switches the zone on only when it has a positive width and height.
    void SetLine();
    void SetColor(const ColourPalette& pal);
    // Shows or hides the zone; a hidden zone excludes nobody and stops growing.
    void Deactivate(bool onoff);
    void GrowShrinkByOne(int sign);
    // From the player to the nearest edge (level with the zone) or corner of Volume, in cells.
    float GetDistanceFromThisPlayer(const ArenaPlayer& playa) const;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    engine::Routine GrowShrink();
    void SetOutlineAlpha(float alpha);
};
