// What a turret shows and sounds like: its beam, its hit effect, its look's role, the pan of its
// sounds by its team's side, a muzzle's charge display and its charging effect. The effects are
// drawn facing along +x and turned to the beam's direction.

#include "arena/Block.h"
#include "arena/BlockArt.h"
#include "arena/TeamsManager.h"
#include "arena/receptacles/Receptacles.h"
#include "arena/zaptor/KruvZaptorHitEffect.h"
#include "arena/zaptor/Zaptor.h"
#include "arena/zaptor/ZaptorBeam.h"
#include "core/Constants.h"
#include "core/DirectionTools.h"
#include "core/Prefabs.h"
#include "core/References.h"
#include "core/services/FrontEndServices.h"
#include "engine/AudioSource.h"
#include "engine/GameObject.h"
#include "engine/Renderer.h"
#include "engine/Templates.h"
#include "engine/World.h"

namespace {

// Replaces only the depth and keeps x and y, so an effect put at the beam's end is drawn on the
// top layer whatever depth that end had.
engine::Vector3 OnTop(engine::Vector3 at) {
    at.z = Constants::TopLayer;
    return at;
}

}  // namespace

// Gives a default palette when the turret has no block or the references are gone, so callers can
// tint without checking first.
ColourPalette Zaptor::TeamPalette() const {
    const Block* blok = GetBlock();
    return blok && Refs::Ref ? Refs::Ref->Teams().GetTeamColour(blok->TeamNum) : ColourPalette{};
}

// The turret holds one beam at a time: while the handle is set, another call makes nothing.
void Zaptor::CreateBeam() {
    if (beam) return;
    beam = engine::Instantiate<ZaptorBeam>(Prefabs().ZaptorBeam, &transform());
}

// Needs both the beam and the block, so CreateBeam has to come first; without either, nothing
// changes.
void Zaptor::SetZaptorParticulars() {
    ZaptorBeam* drawn = beam.get();
    const Block* blok = GetBlock();
    if (!drawn || !blok) return;
    drawn->Setup(TeamPalette());
    drawn->SetRotation(blok->Facing);
}

void Zaptor::SetSprite() {
    if (const Block* blok = GetBlock())
        if (BlockArt* art = blok->_BlockArt.get()) art->SetRole(_BigLaserRole);
}

// The side stays empty when there is no block, no references or no entry for the team. The pan is
// still asked for with that empty side, so both sources are set in every case.
void Zaptor::SetSFXPan() {
    const Block* blok = GetBlock();
    std::optional<LeftRight> side;
    if (blok && Refs::Ref) {
        const auto& teams = Refs::Ref->Teams().Teams;
        if (auto team = teams.find(blok->TeamNum); team != teams.end()) side = team->second.LeftOrRight;
    }
    const float pan = SFXPanDecider::GetPanBySide(side);
    for (const auto& source : {ZaptorStart, ZaptorLoop})
        if (engine::AudioSource* live = source.get()) live->panStereo = pan;
}

// The old display goes before the muzzle check, so a turret that has stopped being a muzzle loses
// its display, and one whose strength changed gets a fresh one.
void Zaptor::SetReceptacles() {
    if (Receptacles* old = _Receptacles.get()) engine::Destroy(old->gameObject());
    _Receptacles = nullptr;
    const Block* blok = GetBlock();
    if (!IsMuzzle() || !blok) return;
    auto* display = engine::Instantiate<Receptacles>(Prefabs().Receptacles, transform().position(),
                                                     engine::Vector3::zero(), &transform());
    if (!display) return;
    // The holes run from the muzzle back to the last barrel.
    const Coord back = DirectionTools::DirToCoord(DirectionTools::Reverse(blok->Facing));
    // The strength's number is also the count of barrels behind the muzzle. At strength 3 facing
    // Right, back is (-1, 0) and the offset becomes (-3, 0, 0), the last barrel's place relative
    // to the muzzle.
    const float strength = static_cast<float>(_DamageType);
    display->InitZaptor(ZaptorEngyUsageDetermine(_DamageType), TeamPalette(),
                        {strength * float(back.x), strength * float(back.y), 0});
    _Receptacles = display;
}

// Refuses while the turret is firing or an effect is already held, so repeated calls do not stack
// effects.
void Zaptor::PoweringUp() {
    const Block* blok = GetBlock();
    if (zapting || Kamehameha || !blok) return;
    engine::GameObject* effect = engine::Instantiate(Prefabs().Kamehameha, &transform());
    if (!effect) return;
    effect->transform().SetLocalEulerAngles(DirectionTools::RotationFromDirection(blok->Facing));
    if (auto* glow = effect->GetComponentInChildren<engine::MeshRenderer>())
        BlockArt::Tint(glow->material, TeamPalette());
    Kamehameha = effect;
}

// Clearing the handle is what lets PoweringUp make an effect again.
void Zaptor::EndPoweringUp() {
    if (engine::GameObject* effect = Kamehameha.get()) engine::Destroy(effect);
    Kamehameha = nullptr;
}

// Unlike the beam and the charging effect, this one is not made under the turret's transform. It
// is placed in world space, and SetParticlePos has to move it whenever the beam's end moves.
void Zaptor::CreateParticles() {
    const engine::Vector3 turn = DirectionTools::RotationFromDirection(BeamDirection);
    auto* effect = engine::Instantiate<KruvZaptorHitEffect>(Prefabs().ZaptorBeamEnd, OnTop(beamEndPos), turn);
    if (!effect) return;
    effect->Init(TeamPalette(), _DamageType);
    HitEffect = effect;
}

// Beam and hit effect are both placed from beamEndPos here, which keeps the effect on the beam's
// tip. Either may be absent.
void Zaptor::SetLren() {
    if (ZaptorBeam* drawn = beam.get()) {
        drawn->SetPointBlank(PointBlank);
        drawn->SetBeamLength(beamEndPos);
    }
    SetParticlePos();
}

void Zaptor::SetParticlePos() {
    if (KruvZaptorHitEffect* effect = HitEffect.get()) effect->transform().SetPosition(OnTop(beamEndPos));
}
