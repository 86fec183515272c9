#include "arena/art/BlockArtTemplates.h"

#include <string>

#include "arena/ArenaMatchServices.h"
#include "arena/BlockArt.h"
#include "arena/art/ArtParts.h"
#include "arena/art/ArtSounds.h"
#include "arena/art/DamageMeshScaler.h"
#include "arena/art/BlockExplosion.h"
#include "arena/art/ExpandingCircle.h"
#include "arena/art/FlashFade.h"
#include "arena/art/IndieShopArt.h"
#include "arena/art/ParticleColourer.h"
#include "arena/art/SetHealthbar.h"
#include "arena/art/Shake.h"
#include "arena/art/VFX.h"
#include "arena/zaptor/ZaptorTemplates.h"
#include "arena/zaptor/art/ZaptorArt.h"
#include "arena/zaptor/art/ZaptorLooks.h"
#include "core/DestroyAfterXTime.h"
#include "core/Prefabs.h"
#include "core/services/DefaultPalettes.h"
#include "engine/AudioSource.h"
#include "engine/RendererEffects.h"
#include "engine/Templates.h"
#include "engine/World.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;
using ArtParts::Mesh;
using ArtParts::Part;
using ArtParts::Sprite;
using ArtParts::Tinted;

constexpr Color kPlinth{0.17f, 0.18f, 0.21f, 1};
constexpr Color kSteel{0.58f, 0.61f, 0.67f, 1};
constexpr Color kSoot{0.02f, 0.02f, 0.03f, 0.6f};
constexpr Color kEmber{1.0f, 0.55f, 0.15f, 1};
constexpr Color kCrate{0.02f, 0.02f, 0.03f, 0.42f};
constexpr Color kLedge{0.24f, 0.25f, 0.29f, 1};
constexpr Color kLip{0.1f, 0.11f, 0.13f, 1};
// The look of art no team has tinted yet: the grey of the arena's own walls.
const ColourPalette kUnowned{Color(0.30f, 0.31f, 0.35f, 1), Color(0.62f, 0.64f, 0.70f, 1)};

// Drawing order within the default layer: plinths and slabs under bodies, wear and bars over them.
constexpr int kSlabOrder = -5, kPlinthOrder = -2, kBodyOrder = 0, kWearOrder = 1, kBarOrder = 3;

// The bar over the lower edge of a look, full until told otherwise.
SetHealthbar& AddHealthBar(GameObject& parent, Vector3 at, Vector3 size) {
    GameObject& bar = Part(parent, "HealthBar", at, size);
    auto* health = bar.AddComponent<SetHealthbar>();
    health->Ren = &Mesh(bar, "HealthBar", kBarOrder);
    health->SetHealth(1);
    return *health;
}

// Soot over the body and embers rising from it.
GameObject& AddWear(GameObject& parent) {
    GameObject& wear = Part(parent, "Wear", {0, 0, BlockArt::forwardZ}, {0.8f, 0.8f, 1});
    Sprite(wear, "Shadow", kSoot, kWearOrder);
    auto* embers = Part(wear, "Embers").AddComponent<engine::ParticleSystem>();
    embers->startColor = kEmber;
    embers->startSize = 0.08f;
    embers->startSpeed = 0.35f;
    embers->startLifetime = 0.6f;
    embers->emissionRate = 5;
    embers->sortingOrder = kWearOrder;
    return wear;
}

// What every block look shares: the body that shakes, its plinth, and the wear and health bar
// shown once the block is hit. Returns the body, where the kind's own parts go.
GameObject& AddBody(BlockArt& art) {
    GameObject& root = *art.gameObject();
    GameObject& body = Part(root, "Body");
    art.Shaker = body.AddComponent<Shake>();
    GameObject& plinth = Part(body, "Plinth");
    Sprite(plinth, "Square", kPlinth, kPlinthOrder).transform().SetLocalScale({0.98f, 0.98f, 1});
    art.GreyBase = &plinth;
    auto* wear = root.AddComponent<DamageMeshScaler>();
    GameObject& soot = AddWear(body);
    SetHealthbar& bar = AddHealthBar(body, {0, -0.4f, BlockArt::forwardZ}, {0.8f, 0.12f, 1});
    art.HealthBar = &bar;
    for (GameObject* shownWhenHit : {&soot, bar.gameObject()}) {
        shownWhenHit->SetActive(false);
        wear->DamageStuff.emplace_back(shownWhenHit);
    }
    art.DamageMesh = wear;
    return body;
}

template <class Art = BlockArt>
Art& NewArt(GameObject& root) {
    return *root.AddComponent<Art>();
}

// A look's factory: builds the parts, then greys them until a team tints them.
template <void (*Build)(GameObject&)>
void Untinted(GameObject& root) {
    Build(root);
    if (auto* art = root.GetComponent<BlockArt>()) art->SetColour(kUnowned);
}

void BuildWall(GameObject& root) {
    BlockArt& art = NewArt(root);
    Tinted(art, Part(AddBody(art), "Shape"), "Wall", kBodyOrder);
}

// A barrier: a smaller, crated wall.
void BuildInertBlock(GameObject& root) {
    BlockArt& art = NewArt(root);
    GameObject& shape = Part(AddBody(art), "Shape", {}, {0.8f, 0.8f, 1});
    Tinted(art, shape, "Wall", kBodyOrder);
    Sprite(Part(shape, "Crate"), "Frame", kCrate, kWearOrder);
}

// A super barrier: a wall in a steel frame with rivets at its corners.
void BuildSuperInertBlock(GameObject& root) {
    BlockArt& art = NewArt(root);
    GameObject& shape = Part(AddBody(art), "Shape");
    Tinted(art, shape, "Wall", kBodyOrder);
    Sprite(Part(shape, "Armour", {}, {0.96f, 0.96f, 1}), "Frame", kSteel, kWearOrder);
    for (float x : {-0.37f, 0.37f})
        for (float y : {-0.37f, 0.37f})
            Sprite(Part(shape, "Rivet", {x, y, 0}, {0.22f, 0.22f, 1}), "Dot", kSteel, kWearOrder);
}

void BuildReactor(GameObject& root) {
    BlockArtTemplates::AddReactorLook(NewArt(root));
}

// The plinth shows a ledge behind the turret: below it facing up, above it facing down, and on
// both sides facing left or right.
void AddTurretPlinth(BlockArt& art) {
    GameObject& plinth = *art.GreyBase.get();
    const auto ledge = [&](const char* name, Vector3 at, Vector3 size) {
        GameObject& part = Part(plinth, name, at, size);
        Sprite(part, "Square", kLedge, kPlinthOrder);
        part.SetActive(false);
        return &part;
    };
    art.GreyBaseUp = ledge("LedgeUp", {0, -0.44f, 0}, {0.7f, 0.12f, 1});
    art.GreyBaseDown = ledge("LedgeDown", {0, 0.44f, 0}, {0.7f, 0.12f, 1});
    art.GreyBaseLR = ledge("LedgeLeft", {-0.44f, 0, 0}, {0.12f, 0.7f, 1});
    art.GreyBaseLRMany.emplace_back(ledge("LedgeRight", {0.44f, 0, 0}, {0.12f, 0.7f, 1}));
}

// The housing every turret block keeps under the one-block and combined looks.
void BuildTurret(GameObject& root) {
    ZaptorArt& art = NewArt<ZaptorArt>(root);
    GameObject& body = AddBody(art);
    AddTurretPlinth(art);
    Tinted(art, Part(body, "Shape"), "Zaptor", kBodyOrder);
    ZaptorLooks::Add(art, body);
    art.SetFacing(Direction::Up);
}

void BuildIndieShop(GameObject& root) {
    IndieShopArt& art = NewArt<IndieShopArt>(root);
    GameObject& body = AddBody(art);
    GameObject& counter = Part(body, "Counter");
    Tinted(art, counter, "Shop", kBodyOrder);
    art.ShopPart = &counter;
    GameObject& lip = Part(body, "Lip", {0, -0.47f, BlockArt::forwardZ}, {0.9f, 0.06f, 1});
    Sprite(lip, "Square", kLip, kWearOrder);
    art.FacingDownShopPart = &lip;
    art.WarePos = &Part(body, "Ware", {0, 0.08f, BlockArt::forwardZ});
    art.HolesPos = &Part(body, "Holes", {0, -0.34f, BlockArt::forwardZ});
    art.SetFacing(Direction::Up);
}

engine::ParticleSystem& Burst(GameObject& parent, const char* name, float size, float speed, float lifetime,
                              int count) {
    auto* burst = Part(parent, name).AddComponent<engine::ParticleSystem>();
    burst->startSize = size;
    burst->startSpeed = speed;
    burst->startLifetime = lifetime;
    burst->loop = false;
    burst->duration = 0.1f;
    burst->emissionRate = float(count) / burst->duration;
    burst->sortingLayerName = "ontop";
    return *burst;
}

// Sparks in both team colours, base-coloured smoke, a bright core and embers between the base
// colour and white; the explosion's colourer takes the team's palette when it is made.
void BuildTeamExplosion(GameObject& root, float size) {
    auto* colourer = root.AddComponent<KruvParticleColourer>();
    root.AddComponent<DestroyAfterXTime>()->Time = 2;
    const auto add = [&](std::vector<engine::Handle<GameObject>>& group, const char* name, float particle,
                         float speed, float lifetime, int count) {
        group.emplace_back(Burst(root, name, particle * size, speed * size, lifetime, count).gameObject());
    };
    add(colourer->RandomBetween2Colours, "Sparks", 0.14f, 3.2f, 0.45f, 40);
    add(colourer->BaseColour, "Smoke", 0.55f, 0.8f, 0.9f, 12);
    add(colourer->HighLightColour, "Core", 0.3f, 1.6f, 0.3f, 15);
    add(colourer->RandomBetweenBaseColourAndWhite, "Embers", 0.08f, 2.0f, 0.8f, 20);
}

// A thin ring that spreads from the spot and thins away; VFX colours it with a player's palette.
void BuildLineRing(GameObject& root) {
    auto* blast = root.AddComponent<BlockExplosion>();
    auto* line = root.AddComponent<engine::LineRenderer>();
    line->useWorldSpace = false;
    line->loop = true;
    line->startWidth = line->endWidth = 0.12f;
    blast->Lren = line;
    root.AddComponent<ExpandingCircleLren>()->lren = line;
}

// A white-hot flash that swells and fades, with the blast's sound; size widens the swell.
void BuildPlainExplosion(GameObject& root, float size) {
    auto* flash = root.AddComponent<FlashFade>();
    flash->EndScale *= size;
    engine::SpriteRenderer& sprite = Sprite(root, "Explosion", Color(1, 0.86f, 0.62f, 1), 0);
    sprite.sortingLayerName = "ontop";
    flash->Sprite = &sprite;
    auto* sound = root.AddComponent<engine::AudioSource>();
    sound->clip = ArtSounds::Get("explosion");
    sound->volume = 0.6f;
    sound->outputGroup = engine::MixerGroup::Sfx;
    sound->mute = ArenaMatch().PlaybackSoundsOff();
    sound->playOnAwake = true;
    root.AddComponent<DestroyAfterXTime>()->Time = 1;
}

}  // namespace

BlockArt& BlockArtTemplates::AddBaseArt(GameObject& object) {
    BlockArt& art = NewArt(object);
    GameObject& body = Part(object, "Body");
    art.Shaker = body.AddComponent<Shake>();
    Tinted(art, Part(body, "Slab", {}, {3, 3, 1}), "Base", kSlabOrder);
    for (float y : {1.0f, 0.0f, -1.0f}) Tinted(art, Part(body, "Counter", {1, y, 0}), "Shop", kSlabOrder + 1);
    auto* wear = object.AddComponent<DamageMeshScaler>();
    SetHealthbar& bar = AddHealthBar(body, {0, 1.62f, BlockArt::forwardZ}, {2.6f, 0.16f, 1});
    bar.gameObject()->SetActive(false);
    wear->DamageStuff.emplace_back(bar.gameObject());
    art.HealthBar = &bar;
    art.DamageMesh = wear;
    return art;
}

GameObject& BlockArtTemplates::AddReactorLook(BlockArt& art) {
    GameObject& body = AddBody(art);
    Tinted(art, Part(body, "Shape"), "Reactor", kBodyOrder);
    art.SetColour(kUnowned);
    return body;
}

void BlockArtTemplates::Register() {
    const Prefabs names;
    if (!engine::Templates::Has(names.Colours)) DefaultPalettes::Register(names.Colours);
    engine::Templates::Register(names.BlockART_Wall, Untinted<BuildWall>);
    engine::Templates::Register(names.BlockART_InertBlock, Untinted<BuildInertBlock>);
    engine::Templates::Register(names.BlockART_SuperInertBlock, Untinted<BuildSuperInertBlock>);
    engine::Templates::Register(names.BlockART_Pgen, BuildReactor);
    ZaptorTemplates::Register();  // the pieces the turret's look copies, its beam and hit effect
    engine::Templates::Register(names.BlockART_Zaptor, Untinted<BuildTurret>);
    engine::Templates::Register(names.BlockART_IndieShop, Untinted<BuildIndieShop>);
    engine::Templates::Register(names.KruvBlockSplosion,
                                [](GameObject& root) { BuildTeamExplosion(root, 1); });
    engine::Templates::Register(names.KruvPlayerSplosion,
                                [](GameObject& root) { BuildTeamExplosion(root, 1.4f); });
    engine::Templates::Register(names.Splosion, [](GameObject& root) { BuildPlainExplosion(root, 1); });
    engine::Templates::Register(names.LineRing, BuildLineRing);
    VFX::AddToPersistentObject();
    // A character goes in a wider flash than a block.
    engine::Templates::Register(names.PlayerDeath, [](GameObject& root) { BuildPlainExplosion(root, 1.6f); });
}
