/*
 * Draws developer overlays on top of the running game. The frame counter adds up frames and game
 * time in Update, while a routine turns the sums into a rate and clears them, so both share the
 * same two fields. The grid view is a snapshot: a key press destroys the old markers and builds
 * new ones from the chosen team's grids, and nothing moves them afterwards. The remaining pieces
 * are a colour ramp and a sprite that cycles two shader colours.
 */
#include "frontend/debug/DebugOverlays.h"

#include <cstdio>

#include "arena/Block.h"
#include "arena/EnergyBlock.h"
#include "arena/EnergyGrids.h"
#include "arena/TeamInfrastructureManager.h"
#include "arena/energy/EnergyGrid.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Routine.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "match/ArenaRefs.h"

namespace {

// Shift has to be held, but the other key counts only in the frame it goes down, so holding the
// chord acts once.
bool ChordDown(engine::KeyCode key) {
    return engine::Input::GetKey(engine::KeyCode::LeftShift) && engine::Input::GetKeyDown(key);
}

const engine::Color Red(1, 0, 0, 1);
const engine::Color Yellow(1, 0.92f, 0.016f, 1);
const engine::Color Green(0, 1, 0, 1);

}  // namespace

engine::Color RedToGreen::Go(float ratio) {
    if (ratio < 0.5f) return engine::Color::Lerp(Red, Yellow, 2 * ratio);
    return engine::Color::Lerp(Yellow, Green, 2 * (ratio - 0.5f));
}

void FrameRate::Update() {
    // Read before the active check, or a hidden counter could never be switched on.
    if (ChordDown(engine::KeyCode::F)) Toggle();
    if (!active) return;
    ++frames;
    timepassed += engine::Time::deltaTime();
}

void FrameRate::Toggle() {
    active = !active;
    engine::Text* text = Tmesh.get();
    if (text) text->SetEnabled(active);
    if (!active) {
        // A loop left running would be joined by a second one at the next switch-on, both clearing
        // the same counters.
        StopRoutine(drawing_);
        return;
    }
    // Drops the unfinished second from the last time the counter was on.
    frames = 0;
    timepassed = 0;
    drawing_ = StartRoutine(Draw());
}

// Each second shows the average rate of the second of game time before it.
engine::Routine FrameRate::Draw() {
    co_await engine::WaitSeconds(1);
    while (true) {
        // 58 frames over 1.01 s show as 57.4. The check on timepassed avoids dividing by zero.
        if (engine::Text* text = Tmesh.get(); text && timepassed > 0) {
            char shown[32];
            std::snprintf(shown, sizeof shown, "%.1f", static_cast<float>(frames) / timepassed);
            text->text = shown;
        }
        frames = 0;
        timepassed = 0;
        co_await engine::WaitSeconds(1);
    }
}

void EgridDebugBlock::Init(const Block& blok, int teamnum, int egridnum) {
    transform().SetPosition(blok.transform().position() + engine::Vector3{0, 0, -5});
    if (engine::TextMesh* team = TeamNum.get()) team->text = std::to_string(teamnum);
    if (engine::TextMesh* grid = EgridNum.get()) grid->text = std::to_string(egridnum);
    // Arrows start out shown and are only ever hidden here, so a block without an EnergyBlock
    // keeps all four.
    const EnergyBlock* energon = blok.Energon.get();
    if (!energon) return;
    // The direction's value is the index into Arrows.
    for (Direction dir : energon->DontConnectInTheseDirections)
        if (engine::GameObject* arrow = Arrows[static_cast<std::size_t>(dir)].get()) arrow->SetActive(false);
}

void DebugEnergyGrids::Update() {
    // The position in this array is the team number passed on.
    const engine::KeyCode teams[] = {engine::KeyCode::Alpha0, engine::KeyCode::Alpha1, engine::KeyCode::Alpha2};
    for (int team = 0; team < 3; ++team)
        if (ChordDown(teams[team])) ButtonPressed(team);
}

namespace {

// A marker: the team number over the grid number, and an arrow on each side it may connect.
EgridDebugBlock& Marker() {
    engine::GameObject* object = engine::CreateGameObject("EgridDebugBlock");
    auto* marker = object->AddComponent<EgridDebugBlock>();
    auto text = [&](const char* name, float y) {
        engine::GameObject* child = engine::CreateGameObject(name, &object->transform());
        child->transform().SetLocalPosition({0, y, 0});
        auto* mesh = child->AddComponent<engine::TextMesh>();
        mesh->anchor = engine::TextAnchor::MiddleCenter;
        mesh->characterSize = 0.08f;
        mesh->fontSize = 40;
        mesh->sortingLayerName = "ultraontop";
        return mesh;
    };
    marker->TeamNum = text("TeamNum", 0.15f);
    marker->EgridNum = text("EgridNum", -0.15f);
    // Must keep the order of Direction (up, down, left, right), because Init picks arrows by that
    // index.
    const engine::Vector3 sides[] = {{0, 0.4f, 0}, {0, -0.4f, 0}, {-0.4f, 0, 0}, {0.4f, 0, 0}};
    for (std::size_t dir = 0; dir < 4; ++dir) {
        engine::GameObject* arrow = engine::CreateGameObject("Arrow", &object->transform());
        arrow->transform().SetLocalPosition(sides[dir]);
        arrow->transform().SetLocalScale({0.15f, 0.15f, 1});
        auto* sprite = arrow->AddComponent<engine::SpriteRenderer>();
        sprite->sprite = "Triangle";
        sprite->sortingLayerName = "ultraontop";
        marker->Arrows[dir] = arrow;
    }
    return *marker;
}

}  // namespace

void DebugEnergyGrids::ButtonPressed(int team) {
    // The old markers go before the lookups, so choosing a team without grids clears the view.
    // Handles are checked because a marker may already be gone.
    for (const auto& marker : DebugBlocks)
        if (engine::GameObject* object = marker.get()) engine::Destroy(object);
    DebugBlocks.clear();
    const ArenaRefs* arena = ArenaRefs::Instance.get();
    const TeamInfrastructureManager* infra = arena ? arena->TinfraMan.get() : nullptr;
    if (!infra) return;
    const auto found = infra->EnergyGrids.find(team);
    const EnergyGrids* grids = found != infra->EnergyGrids.end() ? found->second.get() : nullptr;
    if (!grids) return;
    int number = 0;
    for (const auto& grid : grids->TheGrids) {
        for (const auto& [cell, element] : grid->Elements) {
            if (const Block* blok = element.get()) {
                EgridDebugBlock& marker = Marker();
                marker.Init(*blok, team, number);
                DebugBlocks.emplace_back(marker.gameObject());
            }
        }
        // Counts grids without live elements too, so a marker's number is its grid's place in
        // TheGrids, from 0.
        ++number;
    }
}

void DebugOverlays::AddTo(engine::GameObject& parent, bool energyGrids) {
    engine::GameObject* counter = engine::CreateGameObject("FrameRate", &parent.transform());
    counter->transform().SetPosition({60, static_cast<float>(engine::Screen::height()) - 20, 0});
    counter->AddComponent<engine::UIRect>()->size = {100, 24};
    auto* text = counter->AddComponent<engine::Text>();
    text->fontSize = 18;
    text->raycastTarget = false;
    // Matches FrameRate's initial active = false; Toggle then changes both together.
    text->SetEnabled(false);
    counter->AddComponent<FrameRate>()->Tmesh = text;
    if (energyGrids) parent.AddComponent<DebugEnergyGrids>();
}

void TestSprite::Start() {
    if (engine::MeshRenderer* ren = mrend.get()) {
        ren->material.SetColor("_Color0", engine::Color::black());
        ren->material.SetColor("_Color1", Green);
    }
}

void TestSprite::Update() {
    engine::MeshRenderer* ren = mrend.get();
    if (!ren) return;
    const float t = engine::Time::timeSinceLevelLoad();
    // Repeat wraps the hue into one turn per second, and the second colour runs half a turn ahead:
    // at 1.25 s the hues are 0.25 and 0.75.
    ren->material.SetColor("_Color0", engine::Color::HSVToRGB(engine::Mathf::Repeat(t, 1), 1, 1));
    ren->material.SetColor("_Color1", engine::Color::HSVToRGB(engine::Mathf::Repeat(t + 0.5f, 1), 1, 1));
}
