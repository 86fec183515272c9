// The beam lines of a firing turret, refreshed after the frame's targeting has moved the beam's end.

#include "arena/zaptor/ZaptorBeamVisual.h"

#include "arena/Block.h"
#include "arena/TeamsManager.h"
#include "arena/zaptor/Zaptor.h"
#include "core/DirectionTools.h"
#include "core/References.h"
#include "engine/GameObject.h"
#include "engine/RendererLines.h"
#include "engine/World.h"

namespace {

// The muzzle's front edge: where the beam leaves the block.
engine::Vector3 FrontEdge(const Zaptor& turret) {
    // With a step of (1, 0), a block centred at (3, 2) gives (3.5, 2).
    const Coord step = DirectionTools::DirToCoord(turret.BeamDirection);
    return turret.transform().position() + engine::Vector3{0.5f * float(step.x), 0.5f * float(step.y), 0};
}

// Fills only points 0 and 1, so the line must already have the two positions MakeLine gives it. It
// is enabled last, once its ends, width and colours are set.
void Stroke(engine::LineRenderer& line, const engine::Vector3& from, const engine::Vector3& to, float width,
            const engine::Color& colour) {
    line.SetPosition(0, from);
    line.SetPosition(1, to);
    line.startWidth = line.endWidth = width;
    line.startColor = line.endColor = colour;
    line.SetEnabled(true);
}

}  // namespace

// The core gets the higher sorting order, so it is drawn over the wider glow.
void ZaptorBeamVisual::Awake() {
    Glow = MakeLine("BeamGlow", 0);
    MainBeam = MakeLine("Beam", 1);
}

engine::LineRenderer* ZaptorBeamVisual::MakeLine(const char* name, int order) {
    engine::GameObject* holder = engine::CreateGameObject(name, &transform());
    auto* line = holder->AddComponent<engine::LineRenderer>();
    line->SetPositionCount(2);
    line->sortingLayerName = "ontop";
    line->sortingOrder = order;
    line->SetEnabled(false);
    return line;
}

void ZaptorBeamVisual::LateUpdate() {
    const Zaptor* turret = GetComponent<Zaptor>();
    if (turret && turret->zapting && turret->IsMuzzle() && !turret->PointBlank)
        Show(*turret);
    else
        Hide();
}

// The lines are components of child objects, so they are switched off here rather than left
// showing the last beam.
void ZaptorBeamVisual::OnDisable() {
    Hide();
}

void ZaptorBeamVisual::Show(const Zaptor& turret) {
    if (!MainBeam || !Glow) return;
    const Block* blok = turret.GetBlock();
    // Without a block or the references, the beam is still drawn, in a default palette's colours.
    const ColourPalette pal =
        blok && Refs::Ref ? Refs::Ref->Teams().GetTeamColour(blok->TeamNum) : ColourPalette{};
    // A two-block line has beam width 2, so its core is 0.25 * 2 = 0.5 wide and its glow 0.5 * 2.2
    // = 1.1.
    const float width = BaseWidth * Zaptor::BeamWidthDetermine(turret._DamageType);
    const engine::Vector3 from = FrontEdge(turret);
    // This is a copy, so thinning its alpha (1 becomes 0.6) leaves the palette as it was.
    engine::Color glow = pal.BaseColour;
    glow.a *= 0.6f;
    Stroke(*Glow, from, turret.beamEndPos, width * GlowWidthFactor, glow);
    Stroke(*MainBeam, from, turret.beamEndPos, width, pal.HighLightColour);
}

void ZaptorBeamVisual::Hide() {
    if (MainBeam) MainBeam->SetEnabled(false);
    if (Glow) Glow->SetEnabled(false);
}
