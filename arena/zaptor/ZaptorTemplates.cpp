#include "arena/zaptor/ZaptorTemplates.h"

#include "arena/ArenaMatchServices.h"
#include "arena/art/ArtParts.h"
#include "arena/art/ArtSounds.h"
#include "arena/art/FadeThingInOut.h"
#include "arena/art/FlareUp.h"
#include "arena/art/ParticleColourer.h"
#include "arena/zaptor/KruvZaptorHitEffect.h"
#include "arena/zaptor/Zaptor.h"
#include "arena/zaptor/ZaptorBeam.h"
#include "arena/zaptor/ZaptorSoundDecider.h"
#include "arena/zaptor/art/BeamArtExtras.h"
#include "arena/zaptor/art/ZaptorLooks.h"
#include "core/Prefabs.h"
#include "engine/AudioSource.h"
#include "engine/GameObject.h"
#include "engine/RendererEffects.h"
#include "engine/Templates.h"
#include "engine/World.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using ArtParts::Part;

// Beams and their ends pass over every block, its display and the balls in flight.
constexpr const char* kBeamLayer = "ontopofontop";
// Sideways beams sit just in front of the turret.
constexpr float kBeamDepth = -0.1f;
// The beam mesh's thickness for a lone turret's width; stronger lines multiply it.
constexpr float kBeamThickness = 0.3f;
constexpr float kBallSize = 0.42f;
constexpr float kStartVolume = 0.35f;

engine::MeshRenderer& BeamMesh(GameObject& object, const char* mesh, int order,
                               const char* layer = kBeamLayer) {
    auto* renderer = object.AddComponent<engine::MeshRenderer>();
    renderer->mesh = mesh;
    renderer->sortingLayerName = layer;
    renderer->sortingOrder = order;
    return *renderer;
}

// Drawn along local +x from the muzzle's centre; the turret turns it to its facing.
void BuildBeam(GameObject& root) {
    root.transform().SetLocalPosition({0, 0, kBeamDepth});
    auto* beam = root.AddComponent<ZaptorBeam>();
    beam->ZaptorBeamZaptorend = &Part(root, "ZaptorEnd", {0.5f, 0, 0});

    GameObject& pair = Part(root, "Beam", {1, 0, 0}, {1, kBeamThickness, 1});
    beam->Beam = &ZaptorTemplates::AddBeamPair(pair, kBeamLayer);
    pair.SetActive(false);

    GameObject& ball = Part(root, "Ball", {0.5f, 0, 0}, {kBallSize, kBallSize, 1});
    beam->BallRen = &BeamMesh(ball, "BeamBall", 2);
    auto* flare = ball.AddComponent<FlareUp>();
    flare->SetEnabled(false);  // until the beam starts
    beam->BallFlare = flare;
    beam->Ball = &ball;
    ball.SetActive(false);
}

// A charge gathering just in front of the muzzle, drawn facing along +x; the turret tints it.
void BuildCharging(GameObject& root) {
    GameObject& glow = Part(root, "Charge", {0.42f, 0, 0}, {0.7f, 0.7f, 1});
    BeamMesh(glow, "ZaptorCharge", 0);
}

engine::ParticleSystem& Particles(GameObject& object, float size, float speed, float lifetime, float rate,
                                  bool worldSpace) {
    auto* particles = object.AddComponent<engine::ParticleSystem>();
    particles->startSize = size;
    particles->startSpeed = speed;
    particles->startLifetime = lifetime;
    particles->emissionRate = rate;
    particles->worldSpace = worldSpace;
    particles->sortingLayerName = kBeamLayer;
    particles->sortingOrder = 3;
    return *particles;
}

// A cloud in the beam's colours that grows with the beam's strength, sparks flying off it that
// stay where they fly, and the damage sparks in the target's colours, shown while it is hurt.
void BuildBeamEnd(GameObject& root) {
    auto* effect = root.AddComponent<KruvZaptorHitEffect>();

    GameObject& cloud = Part(root, "BeamEnd");
    auto* cloudColours = cloud.AddComponent<KruvParticleColourer>();
    GameObject& flash = Part(cloud, "Flash", {}, {0.8f, 0.8f, 1});
    effect->Flash = &BeamMesh(flash, "BeamHit", 2);
    GameObject& puffs = Part(cloud, "Cloud");
    Particles(puffs, 0.3f, 0.6f, 0.35f, 40, false);
    cloudColours->RandomBetween2Colours.emplace_back(&puffs);
    effect->BeamEnd = cloudColours;

    GameObject& sparks = Part(root, "Sparks");
    effect->Sparks = &Particles(sparks, 0.06f, 2.4f, 0.3f, 30, true);
    cloudColours->HighLightColour.emplace_back(&sparks);

    GameObject& damage = Part(root, "DamageSparks");
    auto* damageColours = damage.AddComponent<KruvParticleColourer>();
    GameObject& bits = Part(damage, "Bits");
    Particles(bits, 0.1f, 1.6f, 0.4f, 35, false);
    damageColours->RandomBetweenBaseColourAndWhite.emplace_back(&bits);
    effect->DamageSparks = damageColours;
    damage.SetActive(false);
}

engine::SpriteRenderer& Cloud(GameObject& object, const char* sprite, int order) {
    auto* cloud = object.AddComponent<engine::SpriteRenderer>();
    cloud->sprite = sprite;
    cloud->sortingLayerName = kBeamLayer;
    cloud->sortingOrder = order;
    return *cloud;
}

// The earlier hit effect: a soft cloud in the base colour round a bright one in the highlight,
// sparks flying off; it fades away when told it is done.
void BuildOldBeamEnd(GameObject& root) {
    root.transform().SetLocalScale({0.3f, 0.3f, 1});  // a lone turret's; strength multiplies it
    auto* effect = root.AddComponent<ZaptorHitEffect>();
    engine::SpriteRenderer& body = Cloud(Part(root, "Body", {}, {1.6f, 1.6f, 1}), "Glow", 1);
    engine::SpriteRenderer& highlight = Cloud(Part(root, "Highlight", {}, {0.7f, 0.7f, 1}), "GlowDot", 2);
    effect->BodyClouds.emplace_back(&body);
    effect->HighlightClouds.emplace_back(&highlight);
    effect->Sparks = &Particles(Part(root, "Sparks"), 0.08f, 3, 0.35f, 40, false);
    auto* fader = root.AddComponent<FadeThingInOut>();
    fader->ThingsToFade = {&body, &highlight};
    fader->FadeTime = 0.4f;
    effect->Fader = fader;
}

engine::AudioSource& Sound(GameObject& object, const char* clip, float volume, bool loop) {
    auto* source = object.AddComponent<engine::AudioSource>();
    source->clip = ArtSounds::Get(clip);
    source->volume = volume;
    source->loop = loop;
    source->playOnAwake = false;
    source->outputGroup = engine::MixerGroup::Sfx;
    source->mute = ArenaMatch().PlaybackSoundsOff();
    return *source;
}

}  // namespace

void ZaptorTemplates::Register() {
    const Prefabs names;
    ZaptorLooks::Register();
    engine::Templates::Register(names.ZaptorBeam, BuildBeam);
    engine::Templates::Register(names.ZaptorBeamEnd, BuildBeamEnd);
    engine::Templates::Register(ZaptorHitEffect::TemplateName, BuildOldBeamEnd);
    engine::Templates::Register(names.Kamehameha, BuildCharging);
}

KruvZaptorBeam& ZaptorTemplates::AddBeamPair(GameObject& object, const char* sortingLayer) {
    auto* meshes = object.AddComponent<KruvZaptorBeam>();
    meshes->Glow = &BeamMesh(Part(object, "Glow"), "BeamGlow", 0, sortingLayer);
    meshes->MainBeam = &BeamMesh(Part(object, "Core"), "Beam", 1, sortingLayer);
    return *meshes;
}

Zaptor* ZaptorTemplates::AddTurretRole(GameObject& object) {
    auto* turret = object.AddComponent<Zaptor>();
    turret->ZaptorStart = &Sound(object, "beam start", kStartVolume, false);
    turret->ZaptorLoop = &Sound(object, "beam hum 2 small", 0, true);
    auto* decider = object.AddComponent<ZaptorSoundDecider>();
    decider->Laza = turret;
    decider->Zaptor1Small = ArtSounds::Get("beam hum 1 small");
    decider->Zaptor2Small = ArtSounds::Get("beam hum 2 small");
    decider->Zaptor1Big = ArtSounds::Get("beam hum 1 big");
    decider->Zaptor2Big = ArtSounds::Get("beam hum 2 big");
    turret->_ZaptorSoundDecider = decider;
    return turret;
}
