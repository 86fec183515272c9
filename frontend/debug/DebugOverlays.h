#pragma once
// Developer aids that stay in the game: a frame-rate counter (Left Shift + F), a snapshot of a
// team's energy grids (Left Shift + 0, 1 or 2: a marker on every element with its team, its grid's
// number and arrows where it may connect), the red-yellow-green ramp of the cost displays, and a
// two-colour shader test sprite.

#include <array>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Mathf.h"
#include "engine/Renderer.h"
#include "engine/UIElements.h"

class Block;

struct RedToGreen {
    RedToGreen() = delete;
    // Red at 0, yellow at 0.5, green at 1.
    static engine::Color Go(float ratio);
};

class FrameRate : public engine::Component {
public:
    engine::Handle<engine::Text> Tmesh;
    float timepassed = 0;
    int frames = 0;
    bool active = false;

    void Toggle();

protected:
    void Update() override;

private:
    engine::Routine Draw();
    engine::RoutineRef drawing_;
};

class EgridDebugBlock : public engine::Component {
public:
    // By Direction: up, down, left, right.
    std::array<engine::Handle<engine::GameObject>, 4> Arrows;
    engine::Handle<engine::TextMesh> TeamNum, EgridNum;

    void Init(const Block& blok, int teamnum, int egridnum);
};

class DebugEnergyGrids : public engine::Component {
public:
    std::vector<engine::Handle<engine::GameObject>> DebugBlocks;

    // The markers of that team's grids as they are now (the old ones go).
    void ButtonPressed(int team);

protected:
    void Update() override;
};

struct DebugOverlays {
    DebugOverlays() = delete;
    // The frame-rate counter (hidden until switched on) and, in the arena, the grid view.
    static void AddTo(engine::GameObject& parent, bool energyGrids);
};

class TestSprite : public engine::Component {
public:
    engine::Handle<engine::MeshRenderer> mrend;

protected:
    void Start() override;
    void Update() override;
};
