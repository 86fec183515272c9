#pragma once
// A turret's beam as drawn: a glowing mesh pair stretched from the muzzle's front edge to where the
// beam ends, and a ball at the muzzle that flares as the beam starts. The turret drives it (colour,
// facing, width, start, stop, point blank, length); it holds no game state. Its parts are drawn
// along local +x and the whole beam is turned to the turret's facing.

#include "core/Direction.h"
#include "core/Things.h"
#include "core/services/ColourPalette.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Mathf.h"
#include "engine/Renderer.h"

class FlareUp;

// The beam's two meshes: a bright core and the soft glow around it.
class KruvZaptorBeam : public engine::Component {
public:
    engine::Handle<engine::MeshRenderer> MainBeam;
    engine::Handle<engine::MeshRenderer> Glow;

    void SetColour(const ColourPalette& pal);
};

class ZaptorBeam : public engine::Component {
public:
    // Up and Down beams sit this much deeper than sideways ones.
    static constexpr float UpDownDepth = 0.1f;

    engine::Handle<engine::GameObject> Ball;
    engine::Handle<engine::MeshRenderer> BallRen;
    engine::Handle<FlareUp> BallFlare;
    engine::Handle<KruvZaptorBeam> Beam;
    engine::Handle<engine::GameObject> ZaptorBeamZaptorend;  // the start anchor: the muzzle's front edge
    float originalBeamYScale = 1;
    float multiplier = 1;
    bool Origposset = false;
    engine::Vector3 originalPos;

    // IgnoreMirror and sortinglayer are kept for callers that pass them; the beam ignores them.
    void Setup(const ColourPalette& colpal, bool IgnoreMirror = false, const char* sortinglayer = nullptr);
    void SetRotation(Direction dir);
    void SetWidth(DamageType dam);
    void StartZapting();
    void StopZapting();
    void SetPointBlank(bool pointblank);
    // Stretches the beam from its start anchor to end (world), whatever its parents' scale.
    void SetBeamLength(const engine::Vector3& end);

protected:
    void Awake() override;

private:
    void ShowParts(bool shown);
};
