#include "arena/zaptor/ZaptorBeam.h"

#include "arena/BlockArt.h"
#include "arena/art/FlareUp.h"
#include "arena/zaptor/Zaptor.h"
#include "arena/zaptor/art/FacingTurn.h"

void KruvZaptorBeam::SetColour(const ColourPalette& pal) {
    if (engine::MeshRenderer* main = MainBeam.get()) BlockArt::Tint(main->material, pal);
    if (engine::MeshRenderer* glow = Glow.get()) glow->material.SetColor("_Color0", pal.BaseColour);
}

void ZaptorBeam::Awake() {
    if (KruvZaptorBeam* beam = Beam.get()) originalBeamYScale = beam->transform().localScale().y;
    if (!Origposset) {
        originalPos = transform().localPosition();
        Origposset = true;
    }
}

void ZaptorBeam::Setup(const ColourPalette& colpal, bool IgnoreMirror, const char* sortinglayer) {
    (void)IgnoreMirror, (void)sortinglayer;
    if (KruvZaptorBeam* beam = Beam.get()) beam->SetColour(colpal);
    if (engine::MeshRenderer* ball = BallRen.get()) BlockArt::Tint(ball->material, colpal);
}

void ZaptorBeam::SetRotation(Direction dir) {
    transform().SetLocalScale({FacingTurn::MirrorX(dir), 1, 1});
    transform().SetLocalEulerAngles({0, 0, FacingTurn::Degrees(dir)});
    const bool upright = dir == Direction::Up || dir == Direction::Down;
    engine::Vector3 at = originalPos;
    if (upright) at.z += UpDownDepth;
    transform().SetLocalPosition(at);
}

void ZaptorBeam::SetWidth(DamageType dam) {
    multiplier = Zaptor::BeamWidthDetermine(dam);
    if (KruvZaptorBeam* beam = Beam.get()) {
        engine::Transform& t = beam->transform();
        const engine::Vector3 scale = t.localScale();
        t.SetLocalScale({scale.x, originalBeamYScale * multiplier, scale.z});
    }
}

void ZaptorBeam::StartZapting() {
    if (FlareUp* flare = BallFlare.get()) flare->Init(multiplier);
}

void ZaptorBeam::StopZapting() {
    ShowParts(false);
}

void ZaptorBeam::SetPointBlank(bool pointblank) {
    ShowParts(!pointblank);
}

void ZaptorBeam::ShowParts(bool shown) {
    if (engine::GameObject* ball = Ball.get()) ball->SetActive(shown);
    if (KruvZaptorBeam* beam = Beam.get()) beam->gameObject()->SetActive(shown);
}

void ZaptorBeam::SetBeamLength(const engine::Vector3& end) {
    KruvZaptorBeam* beam = Beam.get();
    const engine::GameObject* anchor = ZaptorBeamZaptorend.get();
    if (!beam || !anchor) return;
    // Measured flat: the beam keeps its own depth whatever depth the end was given at.
    const engine::Vector3 start = anchor->transform().position();
    const engine::Vector3 flatEnd{end.x, end.y, start.z};
    engine::Transform& t = beam->transform();
    t.SetPosition((start + flatEnd) * 0.5f);
    // The mesh is one unit long along its local x; under parents that scale, turn or mirror it,
    // one unit of its x scale comes out longer or shorter in the world, so the scale is the world
    // length over that unit's world length.
    const engine::Vector3 scale = t.localScale();
    t.SetLocalScale({1, scale.y, scale.z});
    const float unit = engine::Vector3::Distance(t.TransformPoint({1, 0, 0}), t.position());
    const float length = engine::Vector3::Distance(start, flatEnd);
    t.SetLocalScale({unit > 0 ? length / unit : 0, scale.y, scale.z});
}
