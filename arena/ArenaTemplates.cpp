#include "arena/ArenaTemplates.h"

#include <string>

#include "arena/Bank.h"
#include "arena/Block.h"
#include "arena/BlockArt.h"
#include "arena/Buyable.h"
#include "arena/EnergyBlock.h"
#include "arena/ExclusionZone.h"
#include "arena/IncomeGuage.h"
#include "arena/Infrastructure.h"
#include "arena/PowerNode.h"
#include "arena/Shop.h"
#include "arena/TriggerZone.h"
#include "arena/art/BlockArtTemplates.h"
#include "arena/art/Wobble.h"
#include "arena/build/BuildTemplates.h"
#include "arena/energy/EnergyTemplates.h"
#include "arena/energy/EnergyWell.h"
#include "arena/energy/Pipe.h"
#include "arena/receptacles/ReceptacleTemplates.h"
#include "arena/receptacles/Receptacles.h"
#include "core/Prefabs.h"
#include "engine/RendererEffects.h"
#include "engine/Templates.h"
#include "engine/World.h"
#include "maps/Corners.h"

namespace {

struct BlockRecipe {
    Things kind;
    BlockTypes role = BlockTypes::Solid;
    bool energy = false;
    bool rotateable = false;
};

Block& AddBlock(engine::GameObject& object, const BlockRecipe& recipe) {
    auto* block = object.AddComponent<Block>();
    block->WhatAmI = recipe.kind;
    block->BlockType = recipe.role;
    block->Rotateable = recipe.rotateable;
    if (recipe.energy) block->Energon = EnergyTemplates::AddRole(object, recipe.kind);
    return *block;
}

void RegisterBoughtBlock(const std::string& name, const BlockRecipe& recipe) {
    engine::Templates::Register(name, [recipe](engine::GameObject& root) {
        AddBlock(root, recipe);
        root.AddComponent<Buyable>()->WhatmAmI = recipe.kind;
    });
}

// The four corners of the cell an object stands on.
void AddCellCorners(engine::GameObject& object) {
    object.AddComponent<Corners>()->TheCorners = {
        {-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}};
}

engine::GameObject& AddPart(engine::GameObject& base, const std::string& name, engine::Vector3 at) {
    engine::GameObject* part = engine::CreateGameObject(name, &base.transform());
    part->transform().SetLocalPosition(at);
    return *part;
}

Block& AddBasePart(engine::GameObject& base, Infrastructure& infra, const std::string& name,
                   engine::Vector3 at, const BlockRecipe& recipe) {
    Block& block = AddBlock(AddPart(base, name, at), recipe);
    block.Infra = &infra;
    block.UnPickupable = true;
    return block;
}

// A look per power (only the normal one shown until the node's power is known), pulsing together,
// and a light.
void BuildFuelNode(engine::GameObject& root) {
    Block& block = AddBlock(root, {Things::PowerNode, BlockTypes::Power});
    auto* node = root.AddComponent<PowerNode>();
    node->blok = &block;
    engine::GameObject& pulse = AddPart(root, "Looks", {0, 0, 0});
    node->Wobbler = pulse.AddComponent<Wobble>();
    const std::pair<engine::Handle<engine::SpriteRenderer>*, const char*> looks[] = {
        {&node->Normal, "FuelNode"}, {&node->Super, "FuelNodeSuper"}, {&node->Ultra, "FuelNodeUltra"}};
    for (const auto& [look, sprite] : looks) {
        auto* renderer = AddPart(pulse, sprite, {0, 0, 0}).AddComponent<engine::SpriteRenderer>();
        renderer->sprite = sprite;
        renderer->SetEnabled(look == &node->Normal);
        *look = renderer;
    }
    node->Light = root.AddComponent<engine::Light>();
}

// The bank fills the middle column of the base (three cells tall) with seven rows of five holes; the
// bank object stands on the bottom row's first hole.
constexpr engine::Vector3 kBankFirstHole{-1.38f, -1.26f, 0};
constexpr engine::Vector3 kBankCentre{0.38f, 1.26f, 0};  // the column's middle, from the first hole
constexpr float kBankRowSpan = 2.52f, kBankHoleSpan = 0.76f;

Bank& AddBank(engine::GameObject& base) {
    engine::GameObject& object = AddPart(base, "Bank", kBankFirstHole);
    auto* bank = object.AddComponent<Bank>();
    bank->_Receptacles = object.AddComponent<Receptacles>();
    bank->TopofHoles = &AddPart(object, "TopofHoles", {0, kBankRowSpan, 0});
    bank->RightMostHole = &AddPart(object, "RightMostHole", {kBankHoleSpan, 0, 0});
    return *bank;
}

// The income circles make a row above the base, filled outward from its middle in turn to the right
// and to the left, so an even count is centred as laid and an odd count moves half a step left.
constexpr engine::Vector3 kGaugeCentre{-1, 1.8f, 0};
constexpr float kGaugeStep = 0.3f, kGaugeCircleSize = 0.22f;

IncomeGuage& AddIncomeGauge(engine::GameObject& base, Infrastructure& infra) {
    engine::GameObject& object = AddPart(base, "IncomeGauge", kGaugeCentre);
    auto* gauge = object.AddComponent<IncomeGuage>();
    gauge->Infra = &infra;
    engine::GameObject& border = AddPart(object, "Border", {0, 0, 0});
    border.transform().SetLocalScale({IncomeGuage::MaxCircles * kGaugeStep + 0.1f, 0.4f, 1});
    auto* frame = border.AddComponent<engine::MeshRenderer>();
    frame->mesh = "IncomeBorder";
    frame->sortingOrder = 5;
    frame->material.SetColor(IncomeGuage::ColourProperty, engine::Color(0.55f, 0.57f, 0.62f));
    gauge->Border = &border;
    border.SetActive(false);  // the parts show from the gauge's first frame (never in the editor)
    gauge->BallsParent = &AddPart(object, "BallsParent", {0, 0, 0});
    gauge->BallsParentDown = &AddPart(object, "BallsParentDown", {-kGaugeStep / 2, 0, 0});
    for (int i = 0; i < IncomeGuage::MaxCircles; ++i) {
        const float side = i % 2 == 0 ? 1.0f : -1.0f;
        engine::GameObject& circle =
            AddPart(*gauge->BallsParent, "Circle", {side * kGaugeStep * (0.5f + float(i / 2)), 0, 0});
        circle.transform().SetLocalScale({kGaugeCircleSize, kGaugeCircleSize, 1});
        auto* mesh = circle.AddComponent<engine::MeshRenderer>();
        mesh->mesh = "IncomeCircle";
        mesh->sortingOrder = 6;
        gauge->CircleMeshes.emplace_back(mesh);
        circle.SetActive(false);
    }
    return *gauge;
}

// The name plate under the base; it starts empty and takes the owner's name when given one.
engine::TextMesh& AddNamePlate(engine::GameObject& base) {
    auto* plate = AddPart(base, "NameText", {-1, -1.7f, 0}).AddComponent<engine::TextMesh>();
    plate->anchor = engine::TextAnchor::UpperCenter;
    plate->sortingOrder = 6;
    return *plate;
}

void BuildBase(engine::GameObject& root) {
    auto* infra = root.AddComponent<Infrastructure>();
    auto* corners = root.AddComponent<Corners>();
    corners->TheCorners = {{-2.5f, -1.5f, 0}, {0.5f, -1.5f, 0}, {0.5f, 1.5f, 0}, {-2.5f, 1.5f, 0}};
    infra->_Corners = corners;
    infra->_Bank = &AddBank(root);
    // Purchases' balls fly between the price slot and the middle of the bank, which also glows.
    engine::GameObject& bankCentre = AddPart(*infra->_Bank->gameObject(), "BankCentre", kBankCentre);
    bankCentre.transform().SetLocalScale({1, 3, 1});  // the glow covers the column
    infra->BaseArt = &BlockArtTemplates::AddBaseArt(AddPart(root, "BaseArt", {-1, 0, 0}));
    infra->_IncomeGauge = &AddIncomeGauge(root, *infra);
    infra->NameText = &AddNamePlate(root);

    const std::pair<Things, float> wares[] = {{Things::Pgen, 1}, {Things::Wall, 0}, {Things::Zaptor, -1}};
    for (const auto& [ware, y] : wares) {
        Block& block = AddBasePart(root, *infra, "Shop", {0, y, 0}, {Things::Shop, BlockTypes::Shop});
        block.SpawnArtOnAwake = false;  // a shop shows its ware's art
        auto* shop = block.gameObject()->AddComponent<Shop>();
        shop->WhatISell = ware;
        shop->_Block = &block;
        block._Shop = shop;
        BuildTemplates::AddPriceSlot(*shop, {0.32f, 0, 0}, &bankCentre);
        infra->Shops.emplace_back(&block);
    }
    BuildTemplates::AddNoMoneyGlow(*infra, bankCentre);
    for (float y : {1.0f, -1.0f}) {
        Block& entry = AddBasePart(root, *infra, "BankEntry", {-2, y, 0},
                                   {Things::BankEnergyConnection, BlockTypes::Solid, true});
        infra->EnergyConnectionBlocks.emplace_back(&entry);
        // The bank's pipe to the entry: units leave and arrive at the bank display's end.
        auto* pipe = AddPart(root, "BankPipe", {-1, 0, 0}).AddComponent<Pipe>();
        for (engine::Vector3 at : {engine::Vector3{0, 0, 0}, {-1, y, 0}})
            pipe->Path.emplace_back(&AddPart(*pipe->gameObject(), "PathPoint", at));
        auto* well = static_cast<EnergyWell*>(entry.Energon.get());
        well->Infra = infra;
        well->PathFromBank = pipe;
    }
    for (engine::Vector3 at : {engine::Vector3{-1, 1, 0}, {-1, 0, 0}, {-1, -1, 0}, {-2, 0, 0}}) {
        Block& wall = AddBasePart(root, *infra, "BaseWall", at, {Things::Wall});
        wall.SelfInit = true;
        infra->InvincoWalls.emplace_back(&wall);
    }
}

}  // namespace

void ArenaTemplates::Register() {
    BlockArtTemplates::Register();
    EnergyTemplates::Register();
    BuildTemplates::Register();
    ReceptacleTemplates::Register();
    const Prefabs names;
    // Walls carry energy like pipes: a line of them connects a reactor or a turret to the pipes.
    RegisterBoughtBlock(names.Wall, {Things::Wall, BlockTypes::Solid, true});
    RegisterBoughtBlock(names.WeakWall, {Things::WeakWall});
    RegisterBoughtBlock(names.SuperWall, {Things::SuperWall});
    RegisterBoughtBlock(names.Pgen, {Things::Pgen, BlockTypes::Solid, true});
    RegisterBoughtBlock(names.Zaptor, {Things::Zaptor, BlockTypes::Solid, true, true});

    engine::Templates::Register(names.FuelNode, BuildFuelNode);
    engine::Templates::Register(names.IndieShop, [](engine::GameObject& root) {
        Block& block = AddBlock(root, {Things::IndieShop, BlockTypes::Shop, true, true});
        auto* shop = root.AddComponent<Shop>();
        shop->_Block = &block;
        block._Shop = shop;
        BuildTemplates::AddPriceSlot(*shop, {0, 0, 0});
    });
    engine::Templates::Register(names.EnergyPipe, [](engine::GameObject& root) {
        Block& block = AddBlock(root, {Things::PipeSegment, BlockTypes::Solid, true});
        block.SelfInit = true;  // the loader only sets it up
        // A plain look under everything on the floor; the loader picks its shape and colour.
        auto* look = AddPart(root, "Pipe", {0, 0, 0}).AddComponent<engine::SpriteRenderer>();
        look->sprite = "Pipe";
        look->sortingLayerName = "BG";
        block._Sprite = look;
        AddCellCorners(root);
    });
    engine::Templates::Register(names.BaseCore, BuildBase);
    engine::Templates::Register(names.ExclusionZone, [](engine::GameObject& root) {
        auto* zone = root.AddComponent<ExclusionZone>();
        zone->Lren = root.AddComponent<engine::LineRenderer>();
    });
    engine::Templates::Register(names.TriggerZone,
                                [](engine::GameObject& root) { root.AddComponent<TriggerZone>(); });
}
