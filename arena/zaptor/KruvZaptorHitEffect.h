#pragma once
// What shows where a firing beam ends: a cloud in the beam's colours, as big as the beam is strong,
// and, while the beam hurts its target, damage sparks in the target team's colours. When the beam
// stops the sparks stop, the cloud goes, and the effect removes itself a second later.

#include <climits>

#include "core/Things.h"
#include "core/services/ColourPalette.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Renderer.h"
#include "engine/RendererEffects.h"

class Block;
class KruvParticleColourer;

class KruvZaptorHitEffect : public engine::Component {
public:
    static constexpr float cloudSizeIncreaseRate = 1.0f;
    static constexpr float damageSparksIncreaseRate = 0.65f;
    // How long the last sparks have to fade once the beam stops.
    static constexpr float FadeTime = 1.0f;

    engine::Handle<KruvParticleColourer> BeamEnd;
    engine::Handle<engine::MeshRenderer> Flash;  // the bright spot in the cloud, in the beam's colours
    engine::Handle<KruvParticleColourer> DamageSparks;
    engine::Handle<engine::ParticleSystem> Sparks;
    int lastteamnum = INT_MAX;  // the team the damage sparks are coloured for

    void Init(const ColourPalette& palette, DamageType dam);
    // Every frame while the beam fires: sparks only while the beam hurts a target.
    void UpdateDamage(bool damaging, const Block* target);
    void Done();

protected:
    void Awake() override;

private:
    void DestroyAfterFade();
};
