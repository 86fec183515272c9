/*
 * Keeps a rectangular team area whose outline brightens as players of other teams come near. Init
 * takes the volume, team and growth from the map data; Start reads the growth amount to decide
 * whether to run the timed steps, so Init has to come first. Each step changes Volume, derives
 * StartGlowingArea from it again and redraws through SetLine, which also sets whether the zone is
 * active. Update measures against both areas and changes only the line's alpha.
 */
#include "arena/ExclusionZone.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "arena/ArenaPlayer.h"
#include "arena/ExclusionZonesManager.h"
#include "arena/TeamInfrastructureManager.h"
#include "arena/TeamsManager.h"
#include "core/Constants.h"
#include "core/References.h"
#include "core/Tools.h"
#include "core/services/ColourPalette.h"
#include "engine/GameObject.h"
#include "engine/Mathf.h"
#include "maps/MapExclusionZoneData.h"
#include "maps/VolumesManager.h"

void ExclusionZone::Awake() {
    ExclusionZonesManager::AddMe(*this);
}

void ExclusionZone::Init(const MapExclusionZoneData& data) {
    SetData(data);
    SetLine();
}

void ExclusionZone::SetData(const MapExclusionZoneData& data) {
    Team = data.T;
    Volume = data.Vol;
    StartGlowingArea = Volume.ExpandContract({3, 3});
    totalgrowTime = data.GT;
    growAmount = data.G;
    // Asked after Team is set, because the answer depends on the team the map named.
    if (TeamInfrastructureManager* tinfra = TeamInfrastructureManager::Instance.get())
        if (tinfra->ShouldIBeMadeNeutral(Team)) Team = Constants::NeutralPlayerNum;
}

void ExclusionZone::SetLine() {
    if (engine::LineRenderer* line = Lren.get()) {
        line->positions = Volume.GetCornersVec3();
        line->loop = true;
    }
    Deactivate(Volume.Size.x >= minDimension && Volume.Size.y >= minDimension);
}

void ExclusionZone::SetColor(const ColourPalette& pal) {
    if (engine::LineRenderer* line = Lren.get())
        line->startColor = line->endColor = Tools::colorfromalpha(pal.BaseColour, DefaultAlpha);
}

// The argument is the state to set, not a request to switch off: true activates the zone, false
// hides it.
void ExclusionZone::Deactivate(bool onoff) {
    Active = onoff;
    gameObject()->SetActive(onoff);
}

void ExclusionZone::Start() {
    if (growAmount != 0 && ExclusionZonesManager::Instance) StartRoutine(GrowShrink());
}

engine::Routine ExclusionZone::GrowShrink() {
    // A map file may ask for any number of steps, the most negative int included.
    const long long steps = std::llabs(static_cast<long long>(growAmount));
    const int sign = growAmount > 0 ? 1 : -1;
    // Start skips an amount of 0, so steps is at least 1 here. A time of 10 with an amount of -4
    // gives four shrinking steps, 2.5 seconds apart.
    const float interval = totalgrowTime / float(steps);
    // Active is tested again before each wait, so a zone that closed itself while shrinking ends
    // the routine.
    for (long long step = 0; step < steps && Active; ++step) {
        co_await engine::WaitSeconds(interval);
        GrowShrinkByOne(sign);
    }
}

void ExclusionZone::GrowShrinkByOne(int sign) {
    // A shrinking step takes 1 from every side, so 2 from width and height. The size after the
    // step is tested, and the zone closes instead of going below minDimension.
    if (sign < 0 && (Volume.Size.x - 2 < minDimension || Volume.Size.y - 2 < minDimension)) {
        Deactivate(false);
        return;
    }
    Volume = Volume.ExpandContract({sign, sign});
    StartGlowingArea = Volume.ExpandContract({3, 3});
    SetLine();
}

void ExclusionZone::Update() {
    if (!Active || !ExclusionZonesManager::Instance || !Refs::Ref) return;
    // Stands for nobody near; it lies far beyond 2.5, where the fade below ends.
    float nearest = 1024;
    for (const auto& [teamnum, team] : Refs::Ref->Teams().Teams) {
        if (teamnum == Team) continue;
        for (const auto& member : team.Members) {
            const ArenaPlayer* player = member.second.get();
            if (player && StartGlowingArea.Contains(player->transform().position()))
                nearest = std::min(nearest, GetDistanceFromThisPlayer(*player));
        }
    }
    // The outline fades with distance: 0.5 gives alpha 0.5, 1.5 gives 0.32 and 2.5 gives 0.14.
    SetOutlineAlpha(engine::Mathf::Lerp(0.5f, 0.14f, (nearest - 0.5f) * 0.5f));
}

void ExclusionZone::SetOutlineAlpha(float alpha) {
    if (engine::LineRenderer* line = Lren.get()) {
        line->startColor = Tools::colorfromalpha(line->startColor, alpha);
        line->endColor = Tools::colorfromalpha(line->endColor, alpha);
    }
}

float ExclusionZone::GetDistanceFromThisPlayer(const ArenaPlayer& playa) const {
    const engine::Vector3 p = playa.transform().position();
    const engine::Vector3 centre = Volume.Centre(0);
    // Distance to the edge, not the centre: 5 away from the centre of a zone 6 wide gives 2.
    // Inside the zone's width the value is negative.
    const float dx = std::abs(p.x - centre.x) - float(Volume.Size.x) / 2;
    const float dy = std::abs(p.y - centre.y) - float(Volume.Size.y) / 2;
    // Level with the zone's rows only the sideways gap counts, and over its columns only the
    // vertical one. Past a corner both do: gaps of 1.5 and 2 give 2.5.
    if (p.y > float(Volume.YMin()) - 0.5f && p.y < float(Volume.YMax()) + 0.5f) return dx;
    if (p.x > float(Volume.XMin()) - 0.5f && p.x < float(Volume.XMax()) + 0.5f) return dy;
    return std::sqrt(dx * dx + dy * dy);
}
