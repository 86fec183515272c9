/*
 * Dresses the end of a firing beam and takes it down again. Init colours and sizes the parts once,
 * UpdateDamage switches the damage sparks as the target changes, and Done hides or stops the parts
 * and schedules the object's destruction.
 */
#include "arena/zaptor/KruvZaptorHitEffect.h"

#include "arena/Block.h"
#include "arena/BlockArt.h"
#include "arena/TeamsManager.h"
#include "arena/art/ParticleColourer.h"
#include "arena/zaptor/Zaptor.h"
#include "core/References.h"
#include "engine/GameObject.h"
#include "engine/World.h"

namespace {

void Grow(engine::Component* part, float factor) {
    if (!part) return;
    engine::Transform& t = part->transform();
    t.SetLocalScale(t.localScale() * factor);
}

}  // namespace

void KruvZaptorHitEffect::Awake() {
    // Invoke in Done looks the method up by this name, so the two strings must stay the same.
    RegisterMethod("DestroyAfterFade", &KruvZaptorHitEffect::DestroyAfterFade);
}

void KruvZaptorHitEffect::Init(const ColourPalette& palette, DamageType dam) {
    if (KruvParticleColourer* cloud = BeamEnd.get()) cloud->SetColor(palette);
    if (engine::MeshRenderer* flash = Flash.get()) BlockArt::Tint(flash->material, palette);
    const float ball = Zaptor::BallScaleDeterminer(Zaptor::BeamWidthDetermine(dam));
    // A beam width of 4 gives a ball scale of 3, so the cloud grows 3 times and the damage sparks
    // 3 * 0.65 = 1.95 times. Grow multiplies the present scale, so a second Init would enlarge
    // them again.
    const float factor = (ball - 1) * cloudSizeIncreaseRate + 1;
    Grow(BeamEnd.get(), factor);
    Grow(DamageSparks.get(), factor * damageSparksIncreaseRate);
}

void KruvZaptorHitEffect::UpdateDamage(bool damaging, const Block* target) {
    KruvParticleColourer* sparks = DamageSparks.get();
    if (!sparks) return;
    const bool shown = damaging && target;
    sparks->gameObject()->SetActive(shown);
    // Recolouring happens only when the team differs from the last one; the INT_MAX start value
    // makes the first target count as a change.
    if (!shown || target->TeamNum == lastteamnum) return;
    lastteamnum = target->TeamNum;
    if (Refs::Ref) sparks->SetColor(Refs::Ref->Teams().GetTeamColour(lastteamnum));
}

void KruvZaptorHitEffect::Done() {
    if (engine::ParticleSystem* sparks = Sparks.get()) sparks->Stop();
    if (KruvParticleColourer* cloud = BeamEnd.get()) cloud->gameObject()->SetActive(false);
    // Nothing is hurt any more: the damage sparks go with the beam rather than burn on for the fade.
    if (KruvParticleColourer* damage = DamageSparks.get()) damage->gameObject()->SetActive(false);
    Invoke("DestroyAfterFade", FadeTime);
}

void KruvZaptorHitEffect::DestroyAfterFade() {
    engine::Destroy(gameObject());
}
